/*
 * Plays the normal ending of the current route, then reports the mission as completed and shows
 * the still that was won, if there is one. The isCompleted_ flag splits the performance's callback
 * in two: the first run sends the completion, a run after the answer moves the story on.
 */
#include "Layers/Gates/LayerEnterNormalEnd.h"

#include "Layers/Gates/GateParts.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

GatePerformance::Effect LayerEnterNormalEnd::currentEffect() {
    return gate::currentRoute() == gate::Route::A ? Effect::NormalEndA : Effect::NormalEndB;
}

bool LayerEnterNormalEnd::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initPerformance(std::move(arguments), scene, currentEffect(), [this] {
        // Without this, a tap after the still's popup would send the completion a second time.
        if (isCompleted_) return continueStory();
        send(makeCompletion(), {.done = [this] { missionCompletedOnRequest(); }});
    });
}

void LayerEnterNormalEnd::missionCompletedOnRequest() {
    isCompleted_ = true;
    const VariantMap rewards =
        ModelManager::getInstance()->getStoryAPIModel()->getTicketEndModel()->getTickEndPopupValueMap();
    if (!has(rewards, out::kStillMstId)) return continueStory();
    missionPopups_->showStillReceivedPopup(getInt(rewards, out::kStillMstId), true);
}
