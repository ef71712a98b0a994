/*
 * Adds two swaying arrows that scroll a view sideways by one page. A touch pauses the sway of
 * both; when it ends they go on and the view turns, while a cancelled touch just lets them go on.
 * The view's offset runs from 0 at the strip's start down to a negative value at its end, which is
 * why the left arrow has direction 1 and the right one -1.
 */
#include "BaseClasses/PagingArrows.h"

#include <algorithm>

#include "BaseClasses/TouchableSprite.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace act = engine::act;

namespace {

constexpr float kPage = 640;
constexpr float kPageSeconds = 0.3f;
constexpr float kSwaySeconds = 0.75f;

}  // namespace

void PagingArrows::add(engine::Node* parent, engine::ScrollView* view, float stripWidth) {
    // Set before the arrows are made, because addArrow reads the view's position.
    view_ = view;
    stripWidth_ = stripWidth;
    arrows_ = {addArrow(parent, "common/page_control/common_page_control_arrow_left.png", 60, 30, 1),
               addArrow(parent, "common/page_control/common_page_control_arrow_right.png", 580, 610, -1)};
}

TouchableSprite* PagingArrows::addArrow(engine::Node* parent, const char* image, float x, float outerX, int direction) {
    const float y = view_->getPosition().y - 50;
    auto* arrow = TouchableSprite::create(image);
    arrow->setPosition(x, y);
    arrow->setTouchBeganCallback([this](engine::Node*) {
        SoundManager::getInstance()->playEffect(sound::kOk);
        setPaused(true);
    });
    arrow->setTouchCancelCallback([this](engine::Node*) { setPaused(false); });
    arrow->setTouchEndCallback([this, direction](engine::Node*) {
        setPaused(false);
        turn(direction);
    });
    const auto swingTo = [y](float toX) { return act::easeInOut(act::moveTo(kSwaySeconds, {toX, y}), 2); };
    arrow->runAction(act::repeatForever(act::sequence({swingTo(outerX), swingTo(x)})));
    parent->addChild(arrow);
    return arrow;
}

void PagingArrows::setPaused(bool isPaused) const {
    // Only their actions: a paused node would not hear the touch end.
    for (const engine::Node* arrow : arrows_) {
        if (arrow) engine::Director::getInstance()->getActionManager()->setPaused(arrow, isPaused);
    }
}

void PagingArrows::turn(int direction) const {
    const float offset = view_->getContentOffset().x;
    // With a strip of 1600 at offset -640, back has 640 left and on has 320, so the right arrow
    // moves to -960 in 0.15 seconds.
    const float room = direction > 0 ? -offset : offset + stripWidth_ - kPage;
    // A turn begun during another would take its distance from an offset in mid-motion and stop
    // between pages.
    if (room <= 0 || view_->isDragging() || view_->getContainer()->getNumberOfRunningActions() > 0) return;
    const float distance = std::min(room, kPage);
    view_->stopDeceleration();
    view_->setContentOffsetInDuration({offset + direction * distance, 0}, distance / kPage * kPageSeconds);
}
