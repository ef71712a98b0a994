#include "Layers/MiniGame/StaminaBar.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "engine/scene/NinePatch.h"
#include "layouts/minigame/minigame.h"

namespace {

using Bar = layout::minigame::StaminaBar;

constexpr char kMiddle[] = "minigame/minigame_status_bar.png";
constexpr char kLeftEnd[] = "minigame/minigame_status_bar_radius_left.png";
constexpr char kRightEnd[] = "minigame/minigame_status_bar_radius_right.png";

}  // namespace

std::vector<std::string> StaminaBar::pictures() {
    return {kMiddle, kLeftEnd, kRightEnd};
}

bool StaminaBar::initWithValue(int value) {
    Node* middle = engine::NinePatch::create(kMiddle);
    leftEnd_ = addAtSpot(this, Bar::kPath, Bar::kLeftEnd, BaseSprite::create(kLeftEnd));
    middle_ = addAtSpot(this, Bar::kPath, Bar::kBar, middle ? middle : Node::create());
    rightEnd_ = addAtSpot(this, Bar::kPath, Bar::kRightEnd, BaseSprite::create(kRightEnd));
    fullBar_ = middle_->getContentSize();
    updateLayout(value);
    return true;
}

void StaminaBar::updateLayout(int value) {
    // The bar runs between the ends, which take the first two and the last points of the scale.
    constexpr int kInEnds = 2;
    leftEnd_->setVisible(value > 0);
    middle_->setVisible(value > kInEnds);
    middle_->setContentSize({std::max(value - kInEnds, 0) * fullBar_.width / (kFull - kInEnds), fullBar_.height});
    rightEnd_->setVisible(value == kFull);
}
