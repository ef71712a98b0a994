/*
 * Shows the verdict of a make-up in two stages. First a partner is drawn by lot and his pictures
 * are decoded; the id handed to the callback is the one to create the layer with, as another would
 * need pictures that were not prepared. Then the layer is put together from that id and the
 * result, and a tap on the partner asks the parent screen for the result board, once the sign has
 * come in and the screen's touch gate is open.
 */
#include "Layers/ScenarioEvent/Shop/LayerMiniGameResultLayer.h"

#include <cstdlib>

#include "Animations/CommonAction.h"
#include "Animations/CommonParticle.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGame.h"
#include "Layers/ScenarioEvent/Shop/UtilityMiniGame.h"
#include "UtilClasses/Display.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "layouts/event/places.h"

namespace {

using Result = ScenarioEventMiniGameResultModel::ResultType;
using Verdict = layout::event::MinigameVerdict;

// These ids become part of the picture names. Each needs four pictures, a background and a label
// for Good and for Excellent, so a new id needs its four as well.
constexpr int kPartners[] = {1, 4, 7};
constexpr char kBackground[] = "scenario_event/minigame/scenario_event_minigame_result_background.png";
constexpr char kTapButton[] = "common/button/common_button_tap.png";

// The last number tells the verdict, 2 for Excellent and 1 for Good: "label" with partner 4 and
// Excellent ends in "label_4_2.png".
std::string picture(const char* kind, int charaId, bool excellent) {
    return engine::format("scenario_event/minigame/scenario_event_minigame_result_production_%s_%d_%d.png", kind,
                          charaId, excellent ? 2 : 1);
}

/// Any other value than Excellent is shown as Good.
bool isExcellent(const ScenarioEventMiniGameResultModel* result) {
    return result && result->getResult() == Result::Excellent;
}

}  // namespace

int LayerMiniGameResultLayer::getRandomCharaID() {
    // lrand48 gives no negative numbers, so the remainder is a valid index, here 0 to 2.
    return kPartners[lrand48() % std::size(kPartners)];
}

void LayerMiniGameResultLayer::prepare(const ScenarioEventMiniGameResultModel* result,
                                       std::function<void(int charaId)> done) {
    const int charaId = getRandomCharaID();
    // Judged by the same function as in initWithArguments, so the names prepared here match those
    // drawn later.
    const bool excellent = isExcellent(result);
    // The plain background is left out, since it is drawn only when the partner's picture is
    // missing.
    BaseSprite::prefetch({picture("background", charaId, excellent), picture("label", charaId, excellent),
                          UtilityMiniGame::goodOrExcellentPicture(excellent), kTapButton},
                         [charaId, done = std::move(done)] { done(charaId); });
}

bool LayerMiniGameResultLayer::initWithArguments(ScenarioEventMiniGameResultModel* result, int charaId) {
    if (!Layer::init()) return false;
    setResult(result);
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // The frame's adjustment is taken off on both sides: a visible width of 800 with an adjustment
    // of 40 leaves 720. The height stays whole.
    size_ = {visible.width - 2.f * static_cast<float>(Display::_adjustFrameWidth), visible.height};
    setContentSize(size_);
    const bool excellent = isExcellent(result);
    // The partner's scene fills the screen; the plain background stands in only where it is missing.
    if (!drawBoyfriend(charaId, excellent)) drawBackground();
    resultIcon_ = UtilityMiniGame::create()->drawGoodOrExcellent(
        excellent, spotRect(Verdict::kPath, Verdict::kMark, {{}, size_}).origin);
    if (resultIcon_) {
        // The gate opens only when the slide has ended. The parent is looked up at that time,
        // since the layer is not yet in the screen during init.
        resultIcon_->runAction(engine::act::sequence({CommonAction::slideInFromRight(1), engine::act::call([this] {
                                                          if (LayerScenarioEventMiniGame* parent = screen())
                                                              parent->setTouchEnable(true);
                                                      })}));
        addChild(resultIcon_);
    }
    drawSerif(charaId, excellent);
    drawParticleEffect(excellent);
    drawTapButton();
    return true;
}

LayerScenarioEventMiniGame* LayerMiniGameResultLayer::screen() const {
    return dynamic_cast<LayerScenarioEventMiniGame*>(getParent());
}

void LayerMiniGameResultLayer::drawBackground() {
    place(this, BaseSprite::create(kBackground, true), size_.center() + Vec2(offset_.width, offset_.height));
}

// The sprite is added even without a texture; the return value only tells the caller whether the
// plain background has to be drawn.
bool LayerMiniGameResultLayer::drawBoyfriend(int charaId, bool excellent) {
    auto* partner = TouchableSprite::create(picture("background", charaId, excellent), 0);
    partner->setTouchEndCallback([this](engine::Node* sender) { didTapButton(sender); });
    place(this, partner, size_.center() + Vec2(offset_.width, offset_.height));
    return partner->getTexture() != nullptr;
}

void LayerMiniGameResultLayer::drawSerif(int charaId, bool excellent) {
    BaseSprite* words = BaseSprite::create(picture("label", charaId, excellent), true);
    arrange(Verdict::kPath, {{Verdict::kWords, place(this, words, {})}}, {{}, size_});
}

void LayerMiniGameResultLayer::drawParticleEffect(bool excellent) {
    CommonParticle::shiningParticle(this, size_.center(), excellent ? 8 : 4,
                                    ParticleEffectManager::EffectType::Shining);
}

void LayerMiniGameResultLayer::drawTapButton() {
    BaseSprite* tap = BaseSprite::create(kTapButton, true);
    if (!tap) return;
    arrange(Verdict::kPath, {{Verdict::kTap, place(this, tap, {})}}, {{}, size_});
    // It starts invisible and the blinking action brings it up. It is only a picture: the tap
    // callback sits on the partner's sprite.
    tap->setOpacity(0);
    tap->runAction(CommonAction::animationBlinkingButton(0.3f, 0.3f, 0.5f));
}

void LayerMiniGameResultLayer::didTapButton(engine::Node* sender) {
    LayerScenarioEventMiniGame* parent = screen();
    // Besides the gate, the sign's own actions are checked, so a tap during the slide does nothing
    // even if the gate is open. Without a sign the gate alone decides.
    if (!parent || !parent->getTouchEnable() || (resultIcon_ && resultIcon_->getNumberOfRunningActions() > 0)) return;
    // Gate and sprite are both shut before the switch, so a second tap cannot ask for the board
    // again. The board opens the gate once its own sign has slid in.
    parent->setTouchEnable(false);
    if (auto* partner = dynamic_cast<TouchableSprite*>(sender)) partner->setTouchEnable(false);
    parent->switchLayer(LayerScenarioEventMiniGame::enumScenarioEventSwitchLayer::DetailResult);
}
