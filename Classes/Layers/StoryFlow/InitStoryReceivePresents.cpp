#include "Layers/StoryFlow/InitStoryReceivePresents.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Presentbox.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/StrUtils.h"

namespace {
enum Tag { kItemsLabel = 101, kItemsPlate = 1002 };
}

bool InitStoryReceivePresents::initWithItems(RefList<BaseItemModel> items) {
    if (!initByTemplate(750, "新しい恋応援アイテム獲得")) return false;
    hideCloseButton();
    addPart(UIGenerator::create("popups/mission_initstory_received_presents.json"));
    items_ = std::move(items);
    listItems();

    if (Node* background = findByTag(this, UIGenerator::kBackgroundTag)) {
        presentBox_ = Presentbox::create(0.8f);
        presentBox_->setPosition(287, background->getContentSize().height / 2 + 20);
        presentBox_->startAnimation();
        presentBox_->startEffect();
        background->addChild(presentBox_);
    }
    return true;
}

void InitStoryReceivePresents::listItems() {
    constexpr float kShortListHeight = 125, kLongListY = 500, kPlateWidth = 488;
    auto* label = findByTag<BaseLabel>(this, kItemsLabel);
    Node* plate = findByTag(this, kItemsPlate);
    if (!label || !plate) return;

    std::string names;
    for (const BaseItemModel* item : items_) names += "「" + item->getName() + "」\n";
    std::string text = label->getString();
    StrUtils::ReplaceStringInPlace(text, "$items$", names);
    label->setString(text);

    const float height = label->getContentSize().height;
    if (height <= kShortListHeight) return;
    plate->setContentSize({kPlateWidth, height + 20});
    plate->setPositionY(kLongListY);
    label->setPositionY(kLongListY);
}

void InitStoryReceivePresents::animateOpening() {
    Popup::animateOpening();
    if (presentBox_) presentBox_->startItemAnimation(items_);
}
