/*
 * Builds the popup that shows presents from the partner, in three layouts that share one opening
 * routine. Present ids are first turned into items by itemsOf, and the list then goes to one of
 * the openers, which makes the caption and picks the layout and extra height. The shared template
 * hangs the message, the box and the hint, starts the animations and returns the popup, so that
 * the caller can hang the rest below.
 */
#include "Layers/StoryFlow/PartnerPresentPopup.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Arrangement.h"
#include "Layers/Shared/Partner.h"
#include "Layers/StoryFlow/ColumnPopup.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "layouts/story_flow/story_flow.h"

using Present = layout::story_flow::Present;
using Narrated = layout::story_flow::PresentNarrated;
using Several = layout::story_flow::Presents;
using Spots = layout::story_flow::PresentSpots;
// The openers hang and close the three alike.
static_assert(Narrated::kMessage == Present::kMessage && Narrated::kBox == Present::kBox &&
              Narrated::kHint == Present::kHint && Narrated::kOk == Present::kOk);
static_assert(Several::kMessage == Present::kMessage && Several::kBox == Present::kBox &&
              Several::kHint == Present::kHint && Several::kOk == Present::kOk);

namespace {

std::string quotedName(const BaseItemModel* item) {
    return "「" + item->getName() + "」";
}

/// All but what stands under the present box's hint. The layout has room for one name and what hangs under the hint.
template <class Layout>
ColumnPopup* open(int extraHeight, const RefList<BaseItemModel>& items, const std::string& names) {
    auto* box = Presentbox::create(0.8f);
    box->startAnimation();
    auto* popup = ColumnPopup::open<Layout>("彼からの贈り物", {getPartnerName(), names}, extraHeight);
    popup->hang(Present::kMessage)->hangAt(Present::kBox, box)->hang(Present::kHint);
    box->startEffect();
    box->startItemAnimation(items);
    return popup;
}

}  // namespace

// Keeps the order of the ids, and repeats too. Ids without a present or an item are skipped, so
// the result may be shorter than the input, or empty; check it before calling openForOne or
// openNarrated.
RefList<BaseItemModel> PartnerPresentPopup::itemsOf(const std::vector<int>& presentIds) {
    RefList<BaseItemModel> items;
    for (const int id : presentIds) {
        const PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(id);
        if (present && present->getItem()) items.emplace_back(present->getItem());
    }
    return items;
}

// The list must not be empty, because the caption reads its first item. Further items would reach
// the box animation but not the caption.
ColumnPopup* PartnerPresentPopup::openForOne(const RefList<BaseItemModel>& items) {
    return open<Present>(0, items, quotedName(items.front()));
}

ColumnPopup* PartnerPresentPopup::openNarrated(const RefList<BaseItemModel>& items) {
    return open<Narrated>(0, items, quotedName(items.front()));
}

ColumnPopup* PartnerPresentPopup::openForMany(const RefList<BaseItemModel>& items) {
    std::string names = "\n";
    // The last item is recognised by address, so an equal item earlier in the list is not mistaken
    // for it; this needs the loop variable to stay a reference. Items A and B give
    // "\n「A」と\n「B」\n".
    for (const auto& item : items) names += quotedName(item) + (&item == &items.back() ? "\n" : "と\n");
    // The column grows by a line for each name.
    const float line = spotRect(Spots::kPath, Spots::kNameLine, {}).size.height;
    // The line height is truncated before it is multiplied: 30.6 with three items adds 90, not 91.
    return open<Several>(static_cast<int>(line) * static_cast<int>(items.size()), items, names);
}
