/*
 * Plays the cleared effect and turns its taps into the reward popups and then the request for the
 * story. The first tap builds the chain, later taps do nothing until it has ended, and from then
 * on a tap repeats the request.
 */
#include "Layers/ScenarioEvent/Story/EventGateClear.h"

#include "Layers/StoryFlow/EventStoryController.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"

bool EventGateClear::initClear(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setColor({255, 255, 255});
    effect_ = SSEffectManager::getInstance()->getEffect(effect::kGateCleared, true);
    effect_->setPosition(getLayerSize().center());
    effect_->setButtonTouchEndCallback([this] { didTapTapkBtn(); });
    addChild(effect_);
    return true;
}

void EventGateClear::onEnter() {
    BaseLayerScenarioEvent::onEnter();
    hideAllCommons(false);
    if (effect_) effect_->play();
}

void EventGateClear::didTapTapkBtn() {
    if (chain_) {
        if (chain_->hasEnded()) continueStory();
        return;
    }
    const EventStoryAPIModel* story = ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
    // The chain is stored before it starts, because with no popup to show it runs its end inside
    // popupsContol, and later taps need it to see that it has ended.
    chain_ = EventRewardChain::create(scenarioEventID, story->getEventStoryCompleteMissionSpecialItemList(),
                                      [this] { continueStory(); });
    chain_->popupsContol();
}

void EventGateClear::continueStory() {
    EventStoryController::getInstance()->loadEventStoryFromServer(scenarioEventID);
}
