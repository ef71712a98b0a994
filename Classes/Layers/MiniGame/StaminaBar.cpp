/*
 * Draws the gauge from three pictures: a left end, a stretchable middle and a right end. Creation
 * records the middle's full size, and each later value only shows, hides or resizes these parts.
 */
#include "Layers/MiniGame/StaminaBar.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "engine/scene/NinePatch.h"
#include "layouts/minigame/minigame.h"

namespace {

using Bar = layout::minigame::StaminaBar;

}  // namespace

bool StaminaBar::initWithValue(int value) {
    Node* middle = engine::NinePatch::create(partPicture(Bar::kPath, Bar::kBar));
    leftEnd_ = addAtSpot(this, Bar::kPath, Bar::kLeftEnd, BaseSprite::create(partPicture(Bar::kPath, Bar::kLeftEnd)));
    middle_ = addAtSpot(this, Bar::kPath, Bar::kBar, middle ? middle : Node::create());
    rightEnd_ =
        addAtSpot(this, Bar::kPath, Bar::kRightEnd, BaseSprite::create(partPicture(Bar::kPath, Bar::kRightEnd)));
    // Must be read before the first updateLayout(), which shrinks the middle; later widths are
    // fractions of this size.
    fullBar_ = middle_->getContentSize();
    updateLayout(value);
    return true;
}

void StaminaBar::updateLayout(int value) {
    // The bar runs between the ends, which take the first two and the last points of the scale.
    constexpr int kInEnds = 2;
    leftEnd_->setVisible(value > 0);
    middle_->setVisible(value > kInEnds);
    // At 51 the width is 49/98, half the bar; at 2 or less it is zero.
    middle_->setContentSize({std::max(value - kInEnds, 0) * fullBar_.width / (kFull - kInEnds), fullBar_.height});
    rightEnd_->setVisible(value == kFull);
}
