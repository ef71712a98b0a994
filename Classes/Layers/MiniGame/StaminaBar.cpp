#include "Layers/MiniGame/StaminaBar.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "engine/scene/NinePatch.h"

namespace {

constexpr char kMiddle[] = "minigame/minigame_status_bar.png";
constexpr char kLeftEnd[] = "minigame/minigame_status_bar_radius_left.png";
constexpr char kRightEnd[] = "minigame/minigame_status_bar_radius_right.png";

}  // namespace

std::vector<std::string> StaminaBar::pictures() {
    return {kMiddle, kLeftEnd, kRightEnd};
}

bool StaminaBar::initWithValue(int value) {
    Node* middle = engine::NinePatch::create(kMiddle);
    leftEnd_ = place(this, BaseSprite::create(kLeftEnd), {16, 3}, anchor::kBottomLeft);
    middle_ = place(this, middle ? middle : Node::create(), {24, 3}, anchor::kBottomLeft);
    rightEnd_ = place(this, BaseSprite::create(kRightEnd), {190, 3}, anchor::kBottomLeft);
    updateLayout(value);
    return true;
}

void StaminaBar::updateLayout(int value) {
    leftEnd_->setVisible(value > 0);
    middle_->setVisible(value > 2);
    middle_->setContentSize({std::max(value - 2, 0) * 166.f / 98, 16});
    rightEnd_->setVisible(value == 100);
}
