/*
 * Builds the frame and the figures once in init, then rewrites the figures and swaps the bar at
 * each refreshStamina; until its first call the gauge reads "0/100" and has no bar.
 */
#include "Layers/ScenarioEvent/Shop/NodeStamina.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/event/places.h"

namespace {

using Places = layout::event::Stamina;

constexpr int kScale = 100;
constexpr int kBarTag = 12345;

}  // namespace

bool NodeStamina::init() {
    if (!Node::init()) return false;
    setAnchorPoint(anchor::kMiddle);
    frame_ = place(this, BaseSprite::create("minigame/minigame_frame_status.png", true), {0, 0}, anchor::kBottomLeft);
    label_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "0/100");
    if (label_) {
        label_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        arrange(Places::kPath, {{Places::kFigures, place(this, label_, {})}});
    }
    // The size is the sum of frame and label in both directions, with the label measured as
    // "0/100"; refreshStamina leaves it as it is.
    const Size frame = frame_ ? frame_->getContentSize() : Size{};
    const Size label = label_ ? label_->getContentSize() : Size{};
    setContentSize({frame.width + label.width, frame.height + label.height});
    return true;
}

void NodeStamina::refreshStamina(int stamina) {
    if (label_) label_->setString(engine::format("%d/%d", stamina, kScale));
    if (!frame_) return;
    if (bar_) bar_->removeFromParent();
    // The bar is made anew for each value, so the old one has to leave the frame first. A stamina
    // of 130 writes "130/100" but gives the bar 100.
    bar_ = StaminaBar::create(std::min(stamina, kScale));
    if (!bar_) return;
    bar_->setTag(kBarTag);
    bar_->setOpacity(255);
    arrange(Places::kPath, {{Places::kBar, place(frame_, bar_, {})}});
}
