/*
 * Supplies the shared pieces of a history: plates and labels for the cards, and the scroll view
 * that stacks the finished cards. create works from the bottom of the content upwards, with a
 * running height y that places the cards, then the heading, and in the end gives the content's
 * height and the first scroll offset. The spots and gaps come from the list's layout, so distances
 * are changed there.
 */
#include "Layers/MiniGame/HistoryList.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"
#include "layouts/minigame/minigame.h"

namespace history_list {
namespace {

constexpr char kPartition[] = "common/background/common_background_partition.png";
using List = layout::minigame::HistoryList;

/// A spot of the list's layout, counted from the bottom left of `size`.
Vec2 spotIn(int tag, Size size = {}) {
    return spotRect(List::kPath, tag, {{}, size}).origin;
}

// Puts a second partition picture and the caption on the first one. A caption that cannot be made
// still leaves the partitions, while null means that the outer picture is missing.
engine::Node* heading(float y, float width, const std::string& text, FontUtils::FontColor color) {
    auto* outer = BaseSprite::create(kPartition, true);
    if (!outer) return nullptr;
    outer->setAnchorPoint(anchor::kBottomLeft);
    outer->setPosition(spotIn(List::kHeading).x, y);
    addAtSpot(outer, List::kPath, List::kPartition, BaseSprite::create(kPartition, true));
    BaseLabel* caption = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), text,
                                                  engine::TextHAlignment::Center);
    if (caption) {
        caption->setTextColor(FontUtils::getFontColor(color));
        // A light rim, so that the heading also reads over the event's ballroom behind its history.
        caption->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
        // The caption's spot is looked up in the width of the list, not in the size of the
        // picture.
        place(outer, caption, spotIn(List::kCaption, {width, 0}));
    }
    return outer;
}

}  // namespace

engine::NinePatch* plate(const char* picture) {
    engine::NinePatch* made = engine::NinePatch::create(picture);
    if (made) made->setContentSize(spotRect(List::kPath, List::kPlate, {}).size);
    return made;
}

// The left anchor lets a caller find the end of the text by adding the label's width to its
// position, as the cards do for their gains.
BaseLabel* addLabel(engine::Node* parent, const std::string& text, int size, FontUtils::FontColor color,
                    Vec2 position) {
    BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text);
    if (!label) return nullptr;
    label->setTextColor(FontUtils::getFontColor(color));
    return place(parent, label, position, anchor::kLeft);
}

void addTitle(engine::Node* plate, const std::string& text) {
    if (BaseLabel* label = addLabel(plate, text, 26, FontUtils::FontColor::White, spotIn(List::kTitle)))
        label->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::Pink), 2);
}

// Expects the newest card first and no null among the cards, since each one is dereferenced. An
// empty list still gets its heading.
CustomScrollView* create(const Rect& area, const std::vector<engine::Node*>& cards, const std::string& text,
                         FontUtils::FontColor headingColor) {
    auto* content = engine::make<engine::Layer>();
    const Vec2 first = spotIn(List::kCard);
    const float gap = spotIn(List::kGap).y;
    float y = first.y;
    // From the oldest up, so that the newest ends at the top.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        (*card)->setPosition(first.x, y);
        content->addChild(*card);
        // Drops the fraction so that the next piece starts at a whole position: 20 + 230.5 + 10
        // gives 260, not 260.5.
        y = static_cast<float>(static_cast<int>(y + (*card)->getContentSize().height + gap));
    }
    if (engine::Node* caption = heading(y, area.size.width, text, headingColor)) content->addChild(caption);
    content->setContentSize({area.size.width, y + spotIn(List::kEnd).y});

    auto* scroll = CustomScrollView::create(area.size, content->getContentSize(), content, false);
    if (!scroll) return nullptr;
    scroll->addGradient(CustomScrollView::gradientType::Vertical);
    // Makes the position count from the anchor, so that area.origin is the view's bottom left
    // corner.
    scroll->setIgnoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(anchor::kBottomLeft);
    scroll->setPosition(area.origin);
    scroll->setCascadeOpacityEnabled(true);
    // Opens the list at its top end instead of at the oldest card. With an area 800 high, y at
    // 2000 and kShown at 50, the offset is -1250, which brings the heading's height of 2000 down
    // to 750 in the view.
    scroll->getScrollowView()->setContentOffset({0, area.size.height - y - spotIn(List::kShown).y}, false);
    return scroll;
}

}  // namespace history_list
