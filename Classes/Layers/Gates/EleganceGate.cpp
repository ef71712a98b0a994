/*
 * Builds a balance with the avatar, a panel and two pans, one holding the player's mini game
 * points and the other the value that the mission's check demands. The scene keeps both pans, so
 * that later calls can rewrite the player's number or find the balloon on the other. Completing
 * sends the mission's request and, when that is done, gives way to the clear performance.
 */
#include "Layers/Gates/EleganceGate.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gates/GateParts.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/gates/gates.h"

using engine::Node;

namespace {

using Pan = layout::gates::BalancePan;
using Scene = layout::gates::EleganceScene;
using Backdrop = layout::gates::EleganceBackdrop;

const ParameterCheckModel* findCheck(int missionId) {
    return ModelManager::getInstance()->getMissionModelManager()->getParameterCheckModelByID(missionId);
}

}  // namespace

Node* EleganceGate::addScene(const std::string& panelLayout, const Balance& balance) {
    Node* avatar = place(this, AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, false), {});
    addLayoutIn(this, Backdrop::kPath, getContentRect());
    Node* panel = gate::addLayout(this, panelLayout, {}, {});
    ownPan_ = addPan("あなたのエレガンス", getElegance(), balance.textColor);
    requiredPan_ = addPan("必要エレガンス", getRequiredElegance(), balance.textColor);
    // The parts were added without positions and get their spots here, together. Only the player's
    // pan has a spot chosen by the caller, which is what tilts the balance.
    arrange(Scene::kPath,
            {{Scene::kAvatar, avatar},
             {Scene::kPanel, panel},
             {balance.ownPan, ownPan_},
             {Scene::kRequiredPan, requiredPan_}},
            getContentRect());
    if (isTall()) addBorders();
    return panel;
}

Node* EleganceGate::addPan(const std::string& caption, int value, Color3B textColor) {
    Node* pan = gate::addLayout(this, Pan::kPath, {caption, value}, {}, anchor::kBottom);
    for (const int tag : {Pan::kCaption, Pan::kValue})
        if (auto* label = findByTag<BaseLabel>(pan, tag)) label->setTextColor(textColor);
    Node* sparkles = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::ParameterCheck);
    pan->addChild(sparkles);
    arrange(Pan::kPath, {{Pan::kSparkles, sparkles}});
    return pan;
}

int EleganceGate::getElegance() {
    return gate::user()->getMiniGamePoint();
}

int EleganceGate::getRequiredElegance() const {
    // The check is used directly, so the mission must be one that has a parameter check.
    return findCheck(getMissionId())->getParameter();
}

void EleganceGate::refreshOwnValue() {
    // Reads the points anew but changes the label alone: the pan keeps its height, even when the
    // new value reaches the required one.
    setText(ownPan_, Pan::kValue, std::to_string(getElegance()));
}

Node* EleganceGate::getRequiredBalloon() const {
    return findByTag(requiredPan_, Pan::kBalloon);
}

void EleganceGate::completeMission() {
    if (std::exchange(isSent_, true)) return;
    // Cancelling clears the flag, so the player can try again. After `done` it stays set, since
    // the screen is then being replaced.
    send(makeCompletion(), {.done = [this] { onRequest(); }, .cancelled = [this] { isSent_ = false; }});
}

void EleganceGate::onRequest() {
    // Runs from `done`, so the present and the message are looked up after the request has
    // finished, not at the tap.
    replaceLayer(LayerType::ParaCheckClearPerformance,
                 {{"present_id", findCheck(getMissionId())->getPresentItemID()},
                  {"chara_message", ModelManager::getInstance()->getStoryAPIModel()->getCompleteMessage()}},
                 false);
}
