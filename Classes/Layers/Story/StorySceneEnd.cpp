/*
 * Decides what follows once a scene's text is done. `follow` looks at the ended scene and sends it
 * to one handler, which shows a node or popup or passes control straight back to the story layer.
 * The layer learns of the outcome through calls such as `missionFinished`, made at once or when a
 * popup closes. An ending that cannot be handled is logged and passed over, so the story does not
 * stall on it.
 */
#include "Layers/Story/StorySceneEnd.h"

#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Gates/PopupConfirmPrinceSelection.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/Story/TutorialDefaultAvatarsReceived.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Layers/Tutorial/PopupRegisterUser.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/Story/StorySceneModel.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/Print.h"
#include "layouts/story/player.h"

StorySceneEnd::StorySceneEnd(LayerStoryV2* story)
    : story_(story), missionPopupManager_(MissionPopupManager::create()) {}

StorySceneEnd::~StorySceneEnd() = default;

// The order of the checks is a ranking, and the first match is the only one that runs. A scene
// with both a button and a mission shows the button, and its mission is not started from here.
void StorySceneEnd::follow(const StorySceneModel& ended, engine::Node* parts, float midX, int zOrder) {
    if (ended.getButton()) return showSceneButton(ended, parts, midX, zOrder);
    if (ended.getPopup()) return showScenePopup(ended);
    if (ended.getPopupType() == StorySceneModel::PopupType::PartnerChoice) return confirmPartner();
    // The partner's choice has returned by now, so whatever is left besides `None` is a type
    // without a handler.
    if (ended.getPopupType() != StorySceneModel::PopupType::None) return skipUnknownEnding();
    if (ended.getTutorialMissionID() != StorySceneModel::kNoMission) {
        return runSceneMission(ended.getTutorialMissionID(), parts, zOrder);
    }
    story_->missionFinished();
}

void StorySceneEnd::showSceneButton(const StorySceneModel& ended, engine::Node* parts, float midX, int zOrder) {
    const ButtonModel* model = ended.getButton();
    using SceneButton = layout::story::SceneButton;
    engine::Node* button = UIGenerator::create(SceneButton::kPath, withPlaceholders({model->getText()}));
    // Without its button the scene would offer no way on, so the story continues instead.
    if (!button) return story_->missionFinished();
    place(parts, button, {midX, static_cast<float>(model->getMarginBottom())}, anchor::kMiddle, zOrder);
    // The handler captures the layer's pointer rather than `this`, so it does not reach back into
    // this object when tapped.
    onTap(button, SceneButton::kButton, [story = story_] { story->replaceLayer(LayerType::MyPage, false); });
}

void StorySceneEnd::showScenePopup(const StorySceneModel& ended) {
    constexpr int kPresentPopup = 1;
    if (static_cast<int>(ended.getPopup()->getType()) != kPresentPopup) return skipUnknownEnding();
    // The present comes from the API model, not from the scene. Only the first entry is shown;
    // with an empty list the story goes to its root end.
    const VariantList& presents = ModelManager::getInstance()->getStoryAPIModel()->getCharacterPresents();
    if (presents.empty()) return story_->goToRootEnd();
    missionPopupManager_->showCharaPresent(getInt(presents.front().asMap(), out::kPresentItemId), story_);
}

void StorySceneEnd::runSceneMission(int missionId, engine::Node* parts, int zOrder) {
    switch (missionId) {
        case StorySceneModel::kNameRegistrationMission: return askName(missionId);
        case StorySceneModel::kDefaultAvatarsMission: return showDefaultAvatars(missionId, parts, zOrder);
        default: skipUnknownEnding();
    }
}

void StorySceneEnd::askName(int missionId) {
    // The exchange sets the flag and returns its old value in one step: the first call gets false
    // and asks, later calls get true and move on without a second popup.
    if (std::exchange(hasAskedName_, true)) return story_->missionFinished();
    auto* popup = PopupRegisterUser::create(missionId);
    if (!popup) return story_->showUnreadableError();
    popup->onClosed(story_, [story = story_] { story->missionFinished(); });
    popup->show();
}

void StorySceneEnd::showDefaultAvatars(int missionId, engine::Node* parts, int zOrder) {
    auto* panel = TutorialDefaultAvatarsReceived::create(missionId);
    if (!panel) return story_->showUnreadableError();
    // No closing callback is set here, unlike for the name popup; the panel receives the layer
    // itself, before it joins the scene.
    panel->setLayerStory(story_);
    parts->addChild(panel, zOrder);
}

void StorySceneEnd::confirmPartner() {
    auto* popup = PopupConfirmPrinceSelection::create();
    // The popup is captured because its answer is read only at closing: rethinking pops the story
    // layer, anything else continues the story with the chosen partner.
    popup->onClosed(story_, [story = story_, popup] {
        popup->getWillRethink() ? story->popLayer()
                                : StoryController::getInstance()->continueStoryAfterSelectedPrince();
    });
    popup->show();
}

void StorySceneEnd::skipUnknownEnding() {
    Print::error("予想外の値");
    story_->missionFinished();
}
