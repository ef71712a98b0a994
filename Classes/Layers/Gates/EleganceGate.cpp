#include "Layers/Gates/EleganceGate.h"

#include "BaseClasses/BaseLabel.h"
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

using engine::Node;

namespace {

using Pan = layout::gates::BalancePan;

constexpr const char* kBackground = "story/para_check/story_para_check_background.png";

const ParameterCheckModel* findCheck(int missionId) {
    return ModelManager::getInstance()->getMissionModelManager()->getParameterCheckModelByID(missionId);
}

}  // namespace

std::vector<std::string> EleganceGate::picturesAtOpen() {
    // The panel's and the pans' come from their layouts (`screen=ParaCheck`, `screen=ParaCheckClear`).
    return {kBackground};
}

Node* EleganceGate::addScene(const std::string& panelLayout, const Balance& balance) {
    const Vec2 middle = getContentRect().center() + Vec2(0, 20);
    place(this, AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, false), middle + Vec2(0, 100));
    gate::addPicture(this, kBackground, getContentRect().center());
    Node* panel = gate::addLayout(this, panelLayout, {}, middle - Vec2(0, 280));
    ownPan_ = addPan("あなたのエレガンス", getElegance(), middle + Vec2(-180, balance.lift - 80), balance.textColor);
    requiredPan_ = addPan("必要エレガンス", getRequiredElegance(), middle + Vec2(180, -80), balance.textColor);
    if (isTall()) addBorders();
    return panel;
}

Node* EleganceGate::addPan(const std::string& caption, int value, Vec2 position, Color3B textColor) {
    Node* pan = gate::addLayout(this, Pan::kPath, {caption, value}, position, anchor::kBottom);
    for (const int tag : {Pan::kCaption, Pan::kValue})
        if (auto* label = findByTag<BaseLabel>(pan, tag)) label->setTextColor(textColor);
    Node* sparkles = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::ParameterCheck);
    sparkles->setPosition(pan->getContentSize().width / 2, 364);
    pan->addChild(sparkles);
    return pan;
}

int EleganceGate::getElegance() {
    return gate::user()->getMiniGamePoint();
}

int EleganceGate::getRequiredElegance() const {
    return findCheck(getMissionId())->getParameter();
}

void EleganceGate::refreshOwnValue() {
    setText(ownPan_, Pan::kValue, std::to_string(getElegance()));
}

Node* EleganceGate::getRequiredBalloon() const {
    return findByTag(requiredPan_, Pan::kBalloon);
}

void EleganceGate::completeMission() {
    if (std::exchange(isSent_, true)) return;
    send(makeCompletion(), {.done = [this] { onRequest(); }, .cancelled = [this] { isSent_ = false; }});
}

void EleganceGate::onRequest() {
    replaceLayer(LayerType::ParaCheckClearPerformance,
                 {{"present_id", findCheck(getMissionId())->getPresentItemID()},
                  {"chara_message", ModelManager::getInstance()->getStoryAPIModel()->getCompleteMessage()}},
                 false);
}
