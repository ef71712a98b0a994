/*
 * Turns the spots of one layout into positions for the tutorial's character, balloon, arrows and
 * light on the home screen. Each spot is resolved against a frame that suits its step, such as the
 * content area, the character's position or a button's box. `open` places the character and then
 * calls `speak`, which measures the balloon from there. The functions keep no state of their own,
 * so the guide that `open` returns is passed back in for the later steps.
 */
#include "Layers/MyPage/MyPageGuide.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Batch.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/NavigationCharacter.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Character/CharacterModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"

namespace act = engine::act;
using engine::Node;
using Places = layout::mypage::MypageGuide;

namespace {

/// The arrow to the story bobs along its slant.
constexpr float kArrowTilt = -45, kBobSeconds = 0.3f;
// Equal amounts on both axes make a slant of 45 degrees, the same angle as `kArrowTilt`; change
// the two together.
const Vec2 kBob{20, -20};

/// A spot of the guide's layout, counted from `frame`.
Vec2 spotFrom(int tag, const Rect& frame) {
    // Only the position is used; a caller that needs a spot's size asks `spotRect` itself.
    return spotRect(Places::kPath, tag, frame).origin;
}

}  // namespace

TutorialBaseLayer* MyPageGuide::open(UserConfig::TutorialFirstAccessType type, int steps, Navigator* over,
                                     TutorialDelegate* delegate, const Rect& content) {
    TutorialBaseLayer* guide = TutorialBaseLayer::createWithType(type);
    guide->setDelegate(delegate);
    guide->setStepCount(steps);
    guide->show(over);
    // Has to come before `speak`, which reads this position back.
    guide->setCharacterPosition(spotFrom(Places::kCharacter, content));
    speak(guide);
    return guide;
}

void MyPageGuide::speak(TutorialBaseLayer* guide, Node* extra) {
    // The frame is a point without size at the character's position, so the balloon moves along
    // with the character.
    const Vec2 character = guide->getCharacter()->getPosition();
    guide->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right,
                                      spotFrom(Places::kBalloon, Rect{character, {}}),
                                      spotRect(Places::kPath, Places::kBalloon, {}).size.width, extra);
}

void MyPageGuide::pointAtBadge(TutorialBaseLayer* guide, KRTButton* story) {
    // The badge goes up first because its background gives the guide its rect. The arrow is then
    // placed from that rect, so these three calls cannot change places.
    story->showBatch(0, false);
    guide->setRectByNode(story->getBatch()->getBackground());
    guide->pointArrow(TutorialBaseLayer::arrowType::DownLeft, spotFrom(Places::kBadgeArrow, guide->getEffectRect()));
}

Node* MyPageGuide::ticketClock() {
    Node* clock = UIGenerator::create(layout::mypage::MypageTicketClock::kPath);
    if (clock) clock->setAnchorPoint(anchor::kMiddle);
    return clock;
}

void MyPageGuide::flyTicketLight(Node* screen, const Rect& side, std::function<void()> done) {
    Node* light = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::AvatarChanged);
    screen->addChild(light);
    light->runAction(
        CommonAction::animationRecoveryTicket(spotFrom(Places::kTicketGoal, side), [light, done = std::move(done)] {
            light->setVisible(false);
            done();
        }));
}

void MyPageGuide::pointAtStory(Node* strip, KRTButton* story) {
    // The button's box is in its parent's coordinates, so `strip` has to be the node that holds
    // `story`.
    Node* arrow = place(strip, BaseSprite::create("tutorial/tutorial_arrow.png"),
                        spotFrom(Places::kStoryArrow, story->getBoundingBox()));
    arrow->setRotation(kArrowTilt);
    // The two moves cancel out, (20, -20) and then (-20, 20), so the arrow does not drift however
    // long it repeats. One round takes 0.6 seconds.
    arrow->runAction(
        act::repeatForever(act::sequence({act::moveBy(kBobSeconds, kBob), act::moveBy(kBobSeconds, -kBob)})));
    place(strip,
          NavigationCharacter::createWithSerif("この調子で『お相手選択』まで読み進めろよ。あと少しだな",
                                               CharacterModel::kNarrator),
          spotFrom(Places::kNarrator, Rect{story->getPosition(), {}}), anchor::kTop);
}
