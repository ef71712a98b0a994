#include "Layers/MiniGame/HistoryList.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomScrollView.h"
#include "BaseClasses/Placement.h"

namespace history_list {
namespace {

constexpr char kPartition[] = "common/background/common_background_partition.png";
constexpr Size kPlateSize{500, 50};
constexpr float kFirstY = 30, kGap = 20;

engine::Node* heading(float y, float width, const std::string& text, FontUtils::FontColor color) {
    auto* outer = BaseSprite::create(kPartition, true);
    if (!outer) return nullptr;
    outer->setAnchorPoint(anchor::kBottomLeft);
    outer->setPosition(33, y);
    place(outer, BaseSprite::create(kPartition, true), {0, 130}, anchor::kBottomLeft);
    BaseLabel* caption = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Bold), text,
                                                  engine::TextHAlignment::Center);
    if (caption) {
        caption->setTextColor(FontUtils::getFontColor(color));
        // A light rim, so that the heading also reads over the event's ballroom behind its history.
        caption->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
        place(outer, caption, {width / 2 - 33, 80});
    }
    return outer;
}

}  // namespace

engine::NinePatch* plate(const char* picture) {
    engine::NinePatch* made = engine::NinePatch::create(picture);
    if (made) made->setContentSize(kPlateSize);
    return made;
}

BaseLabel* addLabel(engine::Node* parent, const std::string& text, int size, FontUtils::FontColor color,
                    Vec2 position) {
    BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text);
    if (!label) return nullptr;
    label->setTextColor(FontUtils::getFontColor(color));
    return place(parent, label, position, anchor::kLeft);
}

void addTitle(engine::Node* plate, const std::string& text) {
    if (BaseLabel* label = addLabel(plate, text, 26, FontUtils::FontColor::White, {20, 25}))
        label->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::Pink), 2);
}

CustomScrollView* create(const Rect& area, const std::vector<engine::Node*>& cards, const std::string& text,
                         FontUtils::FontColor headingColor) {
    auto* content = engine::make<engine::Layer>();
    float y = kFirstY;
    // From the oldest up, so that the newest ends at the top.
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        (*card)->setPosition(320, y);
        content->addChild(*card);
        y = static_cast<float>(static_cast<int>(y + (*card)->getContentSize().height + kGap));
    }
    if (engine::Node* caption = heading(y, area.size.width, text, headingColor)) content->addChild(caption);
    content->setContentSize({area.size.width, y + 180});

    auto* scroll = CustomScrollView::create(area.size, content->getContentSize(), content, false);
    if (!scroll) return nullptr;
    scroll->addGradient(CustomScrollView::gradientType::Vertical);
    scroll->setIgnoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(anchor::kBottomLeft);
    scroll->setPosition(area.origin);
    scroll->setCascadeOpacityEnabled(true);
    scroll->getScrollowView()->setContentOffset({0, area.size.height - y - 200}, false);
    return scroll;
}

}  // namespace history_list
