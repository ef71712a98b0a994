/*
 * Runs the common steps of a first-use guide around one button. A caller opens the guide, which
 * shuts the button and speaks for the first time, speaks again with the same character place for
 * later words, and ends with pointAt, which opens the button.
 */
#include "Layers/MiniGame/MiniGameGuide.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "engine/actions/Actions.h"
#include "layouts/minigame/minigame.h"

namespace {

using Places = layout::minigame::GuidePlaces;
constexpr float kLightUpSeconds = 0.5f;

/// A spot of the guides' layout, counted from `frame`.
Vec2 spotFrom(int tag, const Rect& frame) {
    return spotRect(Places::kPath, tag, frame).origin;
}

}  // namespace

TutorialBaseLayer* MiniGameGuide::open(UserConfig::TutorialFirstAccessType type, Navigator* over,
                                       TutorialDelegate* delegate, KRTButton* button, Size size, int place, int steps,
                                       Vec2& character) {
    // Disabled, it shows grey until its last step.
    button->setTouchEnable(false);
    TutorialBaseLayer* guide = TutorialBaseLayer::createWithType(type);
    if (!guide) return nullptr;
    guide->setDelegate(delegate);
    guide->setRectByNode(button);
    // The spot is counted from the whole screen, while the balloon is counted from the character's
    // point, so moving the character takes the balloon along.
    character = spotFrom(place, {{}, size});
    guide->setCharacterPosition(character);
    speak(guide, character);
    guide->setStepCount(steps);
    guide->show(over, TutorialBaseLayer::kZOrder);
    return guide;
}

void MiniGameGuide::speak(TutorialBaseLayer* guide, Vec2 character) {
    guide->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right,
                                      spotFrom(Places::kBalloon, {character, {}}),
                                      spotRect(Places::kPath, Places::kBalloon, {}).size.width);
}

void MiniGameGuide::pointAt(TutorialBaseLayer* guide, KRTButton* button, TutorialBaseLayer::arrowType arrow,
                            bool forceTouch) {
    if (forceTouch) guide->setForceTouchInEffectiveRect(true);
    guide->setArrowType(arrow);
    // Arrows other than DownLeft use the upward spot. Both spots are counted from the hole, which
    // open has set from the button.
    const bool pointsDown = arrow == TutorialBaseLayer::arrowType::DownLeft;
    guide->setArrowPosition(spotFrom(pointsDown ? Places::kArrowDown : Places::kArrowUp, guide->getEffectRect()));
    guide->playArrowAnimation(true);
    // Touch opens only after the half second of lightening, so the button is not live while still
    // grey. The action runs on the button itself, so the pointer in the callback is the node
    // running it.
    button->runAction(engine::act::sequence({engine::act::tintTo(kLightUpSeconds, engine::color::kWhite),
                                             engine::act::call([button] { button->setTouchEnable(true); })}));
}
