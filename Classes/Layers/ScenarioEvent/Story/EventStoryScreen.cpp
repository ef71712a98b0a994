/*
 * Lays out the screens between an event's tickets and carries out the moves they share. A subclass
 * first calls initStoryScreen, which runs the base init, builds the layout and wires the help
 * button, and then connects its own buttons to the didTap methods. Moves to help, the make-up game
 * and the shop just change the layer, while going home and reporting a mission first send a batch
 * of requests for the current event.
 */
#include "Layers/ScenarioEvent/Story/EventStoryScreen.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "layouts/event/places.h"
#include "layouts/event/story.h"

engine::Node* EventStoryScreen::initStoryScreen(VariantMap arguments, Navigator* scene, const std::string& layout,
                                                VariantList placeholders) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return nullptr;
    setCommonLayerConfig(kCommonFrame);
    addFrames();
    // The title takes the first slot and shifts the rest, so {a, b} from a subclass reaches the
    // layout as {title, a, b}. It is read only after the base init has succeeded.
    placeholders.insert(placeholders.begin(), commonModel->getTitle1());
    engine::Node* root = addCentredLayout(layout, std::move(placeholders));
    if (!root) return nullptr;
    // A layout without the title tag, or a screen without a period label, still opens, just
    // without the period.
    if (auto* title = findByTag<engine::Node>(root, kTitleTag); title) {
        if (BaseLabel* period = getTitleLabelOverScene())
            arrange(layout::event::EventParts::kPath,
                    {{layout::event::EventParts::kUnderTitle, place(title, period, {})}});
    }
    onTap(root, kHelpTag, [this] { didTapHelpBtn(); });
    return root;
}

void EventStoryScreen::addSparkles(engine::Node* picture, std::initializer_list<int> spots) {
    if (!picture) return;
    for (const int spot : spots) {
        addAtSpot(picture, layout::scenario_event::story::Sparkles::kPath, spot,
                  ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::RouteEnd));
    }
}

float EventStoryScreen::wayBackBelow(int spot) {
    return spotRect(layout::scenario_event::story::WayBack::kPath, spot, {}).minY();
}

std::string EventStoryScreen::partnerName() {
    const int partner = ScenarioEventModelManager::getInstance()
                            ->getScenarioEventUserModelManager()
                            ->getScenarioEventUserModel()
                            ->getCharacterID();
    return ModelManager::getInstance()->getCharacterDataManager()->getCharaNameByID(partner);
}

void EventStoryScreen::didTapBackToMyPage() {
    VariantList batch;
    requests::appendInEvent(batch, {action::kEventStatus, action::kEventStoryStatus, action::kEventMypage},
                            scenarioEventID);
    // The same step serves success and giving up, and no error dialog is asked for, so a failed
    // refresh does not hold the player here.
    const auto home = [this] { replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments()); };
    send(std::move(batch), {.done = home, .cancelled = home, .dialog = ErrorDialog::None});
}

void EventStoryScreen::didTapHelpBtn() {
    replaceLayer(LayerType::ScenarioEventHelp, eventArguments());
}

void EventStoryScreen::didTapMakeUpBtn() {
    replaceLayer(LayerType::ScenarioEventMiniGame, eventArguments());
}

void EventStoryScreen::didTapEventShopBtn() {
    replaceLayer(LayerType::ScenarioEventShop, eventArguments());
}

void EventStoryScreen::completeMission(VariantMap extra, std::function<void()> done) {
    // This overwrites a mission id already in extra, so the report is about the mission in the
    // screen's own arguments.
    extra[requests::kMissionId] = getMissionId();
    // The report stands first in the batch, ahead of the three refreshes of the event's data.
    VariantList batch = {requests::inEvent(action::kEventCompletemission, scenarioEventID, std::move(extra))};
    requests::appendInEvent(batch, {action::kEventStatus, action::kEventStoryStatus, action::kEventMypage},
                            scenarioEventID);
    send(std::move(batch), {.done = std::move(done)});
}
