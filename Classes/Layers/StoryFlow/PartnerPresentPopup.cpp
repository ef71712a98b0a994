#include "Layers/StoryFlow/PartnerPresentPopup.h"

#include "Animations/Presentbox.h"
#include "Layers/Shared/Partner.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "layouts/story_flow/story_flow.h"

using Present = layout::story_flow::Present;

namespace {

std::string quotedName(const BaseItemModel* item) {
    return "「" + item->getName() + "」";
}

}  // namespace

RefList<BaseItemModel> PartnerPresentPopup::itemsOf(const std::vector<int>& presentIds) {
    RefList<BaseItemModel> items;
    for (const int id : presentIds) {
        const PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(id);
        if (present && present->getItem()) items.emplace_back(present->getItem());
    }
    return items;
}

ColumnPopup* PartnerPresentPopup::openForOne(const RefList<BaseItemModel>& items, int extraHeight) {
    constexpr float kBoxGap = 40;
    return open(extraHeight, items, quotedName(items.front()), kBoxGap);
}

ColumnPopup* PartnerPresentPopup::openForMany(const RefList<BaseItemModel>& items) {
    std::string names = "\n";
    for (const auto& item : items) names += quotedName(item) + (&item == &items.back() ? "\n" : "と\n");
    // A line for each name, on a column that starts shorter than the single present's, whose box has a wider gap.
    constexpr int kNameHeight = 20, kShorterStart = 15;
    constexpr float kBoxGap = 20;
    return open(kNameHeight * static_cast<int>(items.size()) - kShorterStart, items, names, kBoxGap);
}

/// All but what stands under the present box's caption. The layout has room for one name and the OK button.
ColumnPopup* PartnerPresentPopup::open(int extraHeight, const RefList<BaseItemModel>& items, const std::string& names,
                                       float boxGap) {
    auto* box = Presentbox::create(0.8f);
    box->startAnimation();
    auto* popup = ColumnPopup::open<Present>("彼からの贈り物", {getPartnerName(), names}, extraHeight);
    popup->hang(Present::kMessage)->hang(box, boxGap)->hang(Present::kHint);
    box->startEffect();
    box->startItemAnimation(items);
    return popup;
}
