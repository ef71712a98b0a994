/*
 * Supplies what the gate screens have in common: a white ground, the choice of common frame, the
 * data for completing a mission, borders and guarded taps. `initGate` stores the arguments first,
 * and the mission id is later read from them.
 */
#include "Layers/Gates/GateScreen.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/EventControl.h"
#include "Layers/Gates/GateParts.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Mission/MissionRequests.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "engine/input/EventDispatcher.h"

using Borders = layout::gates::BorderSpots;

bool GateScreen::initGate(VariantMap arguments, Navigator* scene, Frame frame) {
    if (!initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(frame);
    setColor({255, 255, 255});
    return true;
}

void GateScreen::onEnter() {
    BaseLayerMain::onEnter();
    if (getCommonLayerConfigType() == CommonLayerConfigType::None) hideAllCommons(false);
}

VariantList GateScreen::makeCompletion(VariantMap extra) const {
    // Written after the caller's entries, so the screen's own mission id wins over one in `extra`.
    extra[requests::kMissionId] = getMissionId();
    return MissionModelManager::makeMissionCompleteApiArgument(std::move(extra));
}

void GateScreen::continueStory() {
    StoryController::getInstance()->loadStoryFromServer();
}

std::function<void()> GateScreen::unlessLeaving(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // Both conditions are tested when the action is called, not when it is wrapped, so one
        // wrapped callback can serve for the screen's whole life. Without a parent scene the
        // action is dropped.
        const Navigator* scene = getParentScene();
        if (EventControl::touchEnabled && scene && !scene->isChanging()) action();
    };
}

void GateScreen::addBorders(int topSpot, int zOrder) {
    Node* top = gate::addPicture(this, "common/background/common_background_frame_top.png", {});
    Node* bottom = gate::addPicture(this, "common/background/common_background_frame_bottom.png", {});
    top->setLocalZOrder(zOrder);
    bottom->setLocalZOrder(zOrder);
    arrange(Borders::kPath, {{topSpot, top}, {Borders::kBottom, bottom}}, getContentRect());
}

void GateScreen::onTapAnywhere(std::function<void()> action) {
    auto* listener = engine::TouchListener::create(true);
    // Every touch is accepted, so that its end is reported here as well. The guard around `action`
    // then decides whether that end counts.
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [action = unlessLeaving(std::move(action))](const engine::Touch&) { action(); };
    getEventDispatcher()->addListener(listener, this);
}
