/*
 * Builds a two-sided gauge from pictures and fills it from two values of the user record, each
 * capped at 100. The number shown on each side is the shared state: the labels, the bars and the
 * heart are drawn from it, not from the record. A plain update copies the record into that state
 * and redraws; an animated one starts a timer that moves it a point per tick until it matches.
 */
#include "BaseClasses/FavorableStatusBar.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"

using engine::Node;

namespace {

constexpr int kFull = 100;
constexpr char kCountTimer[] = "FavorableStatusBar.count";
constexpr float kCountSeconds = 0.05f;
constexpr Color3B kFullTextColor{244, 192, 54};

// Distances from the nearer side of the frame.
constexpr float kOuterCapX = 17;
constexpr float kBarOriginX = 236;
constexpr float kLabelX = 33;
constexpr float kBarY = 13;
constexpr float kBarWidth = 216;
constexpr float kLabelDrop = 14;
constexpr float kHeartDecorationY = 35;
constexpr float kQueenLabelRise = 37;

Node* addPicture(Node* parent, const std::string& name, Vec2 anchorPoint, Vec2 position) {
    auto* sprite = BaseSprite::create("common/favorable_status_bar/common_favorable_status_bar_" + name + ".png");
    sprite->setAnchorPoint(anchorPoint);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

BaseLabel* addNumber(Node* parent, int fontSize, Vec2 anchorPoint, Vec2 position) {
    auto* label = engine::make<BaseLabel>();
    label->setTTFConfig(FontUtils::getConfig(fontSize, FontUtils::FontType::Bold));
    label->setAnchorPoint(anchorPoint);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// With a full value of 100, 99 gives "99" and 100 gives "MAX".
std::string textOf(int value, int full) {
    return value >= full ? "MAX" : std::to_string(value);
}

// Side A comes first, side B second. The cap lets the counting end at full: a record of 130 yields
// 100.
std::pair<int, int> targets() {
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    return {std::min(user->getLovePA(), kFull), std::min(user->getLovePB(), kFull)};
}

}  // namespace

// The sides and the heart must exist before the update, which writes to their labels and bars.
// That update also sets the starting point for later counting.
bool FavorableStatusBar::init() {
    Node* frame = addPicture(this, "frame", anchor::kBottomLeft, {});
    setContentSize(frame->getContentSize());
    a_ = makeSide(frame, true);
    b_ = makeSide(frame, false);
    addHeart(frame);
    update(false);
    return LayerColor::init();
}

FavorableStatusBar::Side FavorableStatusBar::makeSide(Node* frame, bool isLeft) {
    const Size size = frame->getContentSize();
    // Measures x from the side's own edge, so one set of distances serves both halves: in a frame
    // of width W, 236 stays 236 on the left and becomes W - 236 on the right.
    const auto at = [&](float x, float y) { return Vec2(isLeft ? x : size.width - x, y); };
    const float outerAnchorX = isLeft ? 0 : 1;
    Side side;
    side.outerCap =
        addPicture(frame, isLeft ? "a_radius_left" : "b_radius_right", {outerAnchorX, 0}, at(kOuterCapX, kBarY));
    side.innerCap =
        addPicture(frame, isLeft ? "a_radius_right" : "b_radius_left", {outerAnchorX, 0}, at(kBarOriginX, kBarY));
    // Anchored at its inner edge, so that scaling stretches it outward. The full left bar runs
    // from 236 down to 20.
    side.bar = addPicture(frame, isLeft ? "a" : "b", {1 - outerAnchorX, 0}, at(kBarOriginX, kBarY));
    side.label = addNumber(frame, 20, {outerAnchorX, 1}, at(kLabelX, size.height - kLabelDrop));
    side.label->enableOutline(engine::color::kBlack);
    return side;
}

void FavorableStatusBar::addHeart(Node* frame) {
    Node* heart = addPicture(frame, "heart_1", anchor::kBottom, {frame->getContentSize().width / 2, 0});
    const Vec2 middle = heart->getContentSize().center();
    // The bottom anchor keeps the heart's tip in place while it is scaled.
    innerHeart_ = addPicture(heart, "heart_2", anchor::kBottom, {middle.x, 0});
    addPicture(heart, "heart_3", anchor::kMiddle, {middle.x, kHeartDecorationY});
    totalLabel_ = addNumber(heart, 22, anchor::kMiddle, middle);
}

void FavorableStatusBar::addQueenLabel() {
    const Size size = getContentSize();
    addPicture(this, "label_queen", anchor::kTop, {size.width / 2, size.height + kQueenLabelRise});
}

void FavorableStatusBar::update(bool animated) {
    // Nothing changes until the first tick. Since a plain update leaves the timer alone, one that
    // is still counting finds the values equal at its next tick and stops itself.
    if (animated) return schedule(kCountTimer, kCountSeconds, [this](float) { animate(); });
    std::tie(a_.shown, b_.shown) = targets();
    updateLabel();
    updateBar();
}

void FavorableStatusBar::animate() {
    // Read anew on each tick, so a record that changes midway is followed. From 40 to 43 takes
    // three ticks, and a side that has arrived steps by 0 while the other goes on.
    const auto [a, b] = targets();
    a_.shown += std::clamp(a - a_.shown, -1, 1);
    b_.shown += std::clamp(b - b_.shown, -1, 1);
    updateLabel();
    updateBar();
    if (a_.shown == a && b_.shown == b) unschedule(kCountTimer);
}

void FavorableStatusBar::updateLabel() {
    for (const Side* side : {&a_, &b_}) {
        side->label->setString(textOf(side->shown, kFull));
        if (side->shown < kFull) continue;
        side->label->setTextColor(kFullTextColor);
        side->label->enableOutline(engine::color::kWhite);
    }
    totalLabel_->setString(textOf(a_.shown + b_.shown, 2 * kFull));
}

void FavorableStatusBar::updateBar() {
    for (const Side* side : {&a_, &b_}) {
        const float width = side->bar->getContentSize().width;
        // The scale is relative to the picture's own width: one 8 wide at 50 points gets 216 / 8 *
        // 50 / 100 = 13.5 and so covers 108. A picture without width would divide by zero.
        side->bar->setScaleX(width > 0 ? kBarWidth / width * side->shown / kFull : 0);
        side->innerCap->setVisible(side->shown > 0);
        side->outerCap->setVisible(side->shown >= kFull);
    }
    // Points of 100 and 50 give 150 / 200 = 0.75. The float factor prevents an integer division,
    // which would give 0 for any sum from 0 to 199.
    innerHeart_->setScale(isAllowHeartAnimate_ ? (a_.shown + b_.shown) / (2.0f * kFull) : 1);
}

void FavorableStatusBar::setIsAllowHeartAnimate(bool isAllowed) {
    isAllowHeartAnimate_ = isAllowed;
    // Redraws at once, so the heart takes its new size without waiting for an update.
    updateBar();
}
