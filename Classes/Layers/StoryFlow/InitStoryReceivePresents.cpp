/*
 * Fills a popup with the names of received items and opens it with a present box that plays them.
 * Setup keeps the items first, since both the list and the opening animation read them, then fits
 * the layout to the length of the list and adds the box.
 */
#include "Layers/StoryFlow/InitStoryReceivePresents.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/StrUtils.h"
#include "layouts/story_flow/story_flow.h"

using Layout = popups::MissionInitstoryReceivedPresents;
using Spots = layout::story_flow::InitStoryPresentsSpots;

bool InitStoryReceivePresents::initWithItems(RefList<BaseItemModel> items) {
    constexpr char kTitle[] = "新しい恋応援アイテム獲得";
    if (!initByTemplate(templateHeight(Layout::kSize, kTitle), kTitle)) return false;
    hideCloseButton();
    addPart(UIGenerator::create(Layout::kPath));
    items_ = std::move(items);
    listItems();

    if (Node* background = findByTag(this, Layout::kContent)) {
        presentBox_ = Presentbox::create(0.8f);
        presentBox_->startAnimation();
        presentBox_->startEffect();
        background->addChild(presentBox_);
        arrange(Spots::kPath, {{Spots::kPresentBox, presentBox_}});
    }
    return true;
}

void InitStoryReceivePresents::listItems() {
    constexpr float kShortListHeight = 125;
    auto* label = findByTag<BaseLabel>(this, Layout::kItems);
    Node* plate = findByTag(this, Layout::kItemsPlate);
    if (!label || !plate) return;

    std::string names;
    // Every name takes a line of its own, so the label grows with the number of items.
    for (const BaseItemModel* item : items_) names += "「" + item->getName() + "」\n";
    std::string text = label->getString();
    StrUtils::ReplaceStringInPlace(text, "$items$", names);
    label->setString(text);

    const float height = label->getContentSize().height;
    // Up to a height of 125 the layout's own places hold; a label of 126 is moved and its plate
    // refitted.
    if (height <= kShortListHeight) return;
    arrange(Spots::kPath, {{Spots::kLongList, label}});
    // The plate is placed from the label's box, so the label has to be in its final place by now.
    arrange(Spots::kPath, {{Spots::kListPlate, plate}}, label->getBoundingBox());
}

void InitStoryReceivePresents::animateOpening() {
    Popup::animateOpening();
    // The box is missing if setup found no content node to hang it on.
    if (presentBox_) presentBox_->startItemAnimation(items_);
}
