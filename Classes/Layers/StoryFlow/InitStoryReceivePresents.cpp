#include "Layers/StoryFlow/InitStoryReceivePresents.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Presentbox.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/story_flow/story_flow.h"

using Layout = popups::MissionInitstoryReceivedPresents;

bool InitStoryReceivePresents::initWithItems(RefList<BaseItemModel> items) {
    constexpr char kTitle[] = "新しい恋応援アイテム獲得";
    if (!initByTemplate(templateHeight(Layout::kSize, kTitle), kTitle)) return false;
    hideCloseButton();
    addPart(UIGenerator::create(Layout::kPath));
    items_ = std::move(items);
    listItems();

    if (Node* background = findByTag(this, Layout::kContent)) {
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
    auto* label = findByTag<BaseLabel>(this, Layout::kItems);
    Node* plate = findByTag(this, Layout::kItemsPlate);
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
