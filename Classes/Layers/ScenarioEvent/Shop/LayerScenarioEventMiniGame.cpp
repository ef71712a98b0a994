#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGame.h"

#include "BaseClasses/Placement.h"
#include "Layers/ScenarioEvent/Shop/LayerMiniGameDetailResultLayer.h"
#include "Layers/ScenarioEvent/Shop/LayerMiniGameResultLayer.h"
#include "Layers/ScenarioEvent/Shop/LayerMiniGameTopLayer.h"
#include "Layers/ScenarioEvent/Shop/UtilityMiniGame.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "engine/actions/Actions.h"

namespace {

using Switch = LayerScenarioEventMiniGame::enumScenarioEventSwitchLayer;

/// A panel fades out in this time, and the next waits for it before it fades in.
constexpr float kFadeOutSeconds = 0.4f;
constexpr float kFadeInSeconds = 0.52f;
/// Enough frames after a fade for the pictures that only the faded panel showed to have gone.
constexpr float kLetGoSeconds = 0.1f;

}  // namespace

bool LayerScenarioEventMiniGame::initWithArguments(VariantMap arguments, Navigator* scene) {
    arguments_ = arguments;
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    initWithView();
    showLoadingLayer(false, LoadingType::Normal);
    return true;
}

ScenarioEventMiniGameResultModel* LayerScenarioEventMiniGame::getScenarioEventMiniGameResult() {
    return ScenarioEventModelManager::getInstance()
        ->getScenarioEventMiniGameModelManager()
        ->getScenarioEventMiniGameResultModel();
}

void LayerScenarioEventMiniGame::initWithView() {
    adaptResolution();
    drawTopLayer();
}

void LayerScenarioEventMiniGame::adaptResolution() {
    contentArea_ = getContentRect();
    if (!hasFrames()) return;
    UtilityMiniGame::create()->drawTopBottomDecoration(this, contentArea_);
    contentArea_.size.height -= 176;
    contentArea_.origin.y += 72;
}

void LayerScenarioEventMiniGame::transitionLayerAnimationWillStart(bool incoming) {
    // Also when the history closes over it: the rivals and the history are fetched again.
    if (incoming) getScenarioEventMiniGame();
}

void LayerScenarioEventMiniGame::getScenarioEventMiniGame() {
    VariantList batch;
    requests::appendInEvent(batch, {action::kEventMinigame, action::kEventMinigameHistory}, scenarioEventID);
    // Without a rival there is nothing to do here, so the dialog only retries.
    send(std::move(batch),
         {.done = [this] { onResponseEventMiniGame(); }, .dialog = ErrorDialog::RetryOnly, .overlay = false});
}

void LayerScenarioEventMiniGame::onResponseEventMiniGame() {
    hideLoadingLayer(false, LoadingType::Normal);
    if (topLayer_) topLayer_->drawRivals();
}

void LayerScenarioEventMiniGame::postPlayMiniGame(const std::string& friendSearchCode) {
    send({requests::inEvent(action::kEventSetMinigame, scenarioEventID,
                            {{requests::kFriendSearchCode, friendSearchCode}}),
          Request::getRequestParam(action::kStatus), requests::inEvent(action::kEventMinigame, scenarioEventID),
          requests::inEvent(action::kEventMinigameHistory, scenarioEventID),
          requests::inEvent(action::kEventStatus, scenarioEventID)},
         {.done = [this] { onResponseEventSetMiniGame(); }, .cancelled = [this] { setTouchEnable(true); }});
}

void LayerScenarioEventMiniGame::onResponseEventSetMiniGame() {
    setMiniGameResult(getScenarioEventMiniGameResult());
    LayerMiniGameResultLayer::prepare(getMiniGameResult(),
                                      engine::guarded(this, [this](int charaId) { drawResultLayer(charaId); }));
}

void LayerScenarioEventMiniGame::switchLayer(enumScenarioEventSwitchLayer change) {
    switch (change) {
        case Switch::BackToEventTop:
            return replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments(), true, Animation::CrossCover);
        case Switch::Play:
            // The top panel asks only with a rival, but a refreshed list may have lost it meanwhile.
            if (!selectedRival_) return setTouchEnable(true);
            return postPlayMiniGame(selectedRival_->getFriendSearchCode());
        case Switch::DetailResult: return drawDetailResultLayer();
        case Switch::History:
            return pushLayer(LayerType::ScenarioEventMiniGameHistory, arguments_, true, Animation::CrossCover);
        case Switch::TopAgain:
            fadeOutLayer(detailLayer_);
            detailLayer_ = nullptr;
            return afterFadingOut([this] {
                drawTopLayer();
                if (!topLayer_) return;
                topLayer_->drawRivals();
                topLayer_->refreshLabels();
            });
    }
}

void LayerScenarioEventMiniGame::afterFadingOut(std::function<void()> next) {
    // The panel that fades out goes with the pictures that only it showed a few frames after, and the next is made
    // only then, rather than beside them, since it shows only once the other has faded.
    scheduleOnce("afterFadingOut", kFadeOutSeconds + kLetGoSeconds, [next = std::move(next)](float) { next(); });
}

void LayerScenarioEventMiniGame::drawTopLayer() {
    topLayer_ = LayerMiniGameTopLayer::createWithRect(contentArea_, scenarioEventID);
    if (topLayer_) place(this, topLayer_, contentArea_.origin, anchor::kBottomLeft);
    setTouchEnable(true);
}

void LayerScenarioEventMiniGame::drawResultLayer(int charaId) {
    fadeOutLayer(topLayer_);
    topLayer_ = nullptr;
    hideTitleBar(true);
    hideGlobalNavigation(true);
    resultLayer_ = LayerMiniGameResultLayer::createWithArguments(getMiniGameResult(), charaId);
    if (!resultLayer_) return;
    resultLayer_->setAnchorPoint(anchor::kBottomLeft);
    resultLayer_->setPosition(0, 0);
    fadeInLayer(resultLayer_, kFadeOutSeconds);
}

void LayerScenarioEventMiniGame::drawDetailResultLayer() {
    fadeOutLayer(resultLayer_);
    resultLayer_ = nullptr;
    showGlobalNavigation(true);
    afterFadingOut([this] {
        detailLayer_ = LayerMiniGameDetailResultLayer::createWithArguments(
            getMiniGameResult(), commonModel->getEventID(), contentArea_, getParentScene());
        if (detailLayer_) fadeInLayer(detailLayer_, 0);
    });
}

void LayerScenarioEventMiniGame::fadeInLayer(engine::Node* layer, float delay) {
    layer->setOpacity(1);
    recursiveSetOpacity(layer);
    layer->runAction(engine::act::sequence({engine::act::delay(delay), engine::act::fadeIn(kFadeInSeconds),
                                            engine::act::call([this] { setTouchEnable(true); })}));
    addChild(layer, 0);
}

void LayerScenarioEventMiniGame::fadeOutLayer(engine::Node* layer) {
    setTouchEnable(false);
    if (!layer) return;
    layer->setOpacity(255);
    recursiveSetOpacity(layer);
    // A result's full-screen pictures go once it has faded, rather than one of each partner staying for each play.
    layer->runAction(
        engine::act::sequence({engine::act::fadeOut(kFadeOutSeconds),
                               engine::act::call([this] { letViewsPutAwayGo(); }), engine::act::removeSelf()}));
}

void LayerScenarioEventMiniGame::recursiveSetOpacity(engine::Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren()) recursiveSetOpacity(child);
}

void LayerScenarioEventMiniGame::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerScenarioEvent::onPushTitleBarBackButton(sender);
    replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments(), true, Animation::CrossCover);
}
