/*
 * Shows the scales of a player with enough elegance, and completes the mission from the challenge
 * button.
 */
#include "Layers/Gates/LayerParaCheckClear.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/FontUtils.h"

#include "layouts/gates/gates.h"

using Panel = layout::gates::EleganceMet;

bool LayerParaCheckClear::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    using Scene = layout::gates::EleganceScene;
    // The own pan drops when there is more than required; an exact match uses the plain pan. With
    // 500 required, 500 gives kOwnPan and 501 gives kHeavierOwnPan.
    const int ownPan = getElegance() > getRequiredElegance() ? Scene::kHeavierOwnPan : Scene::kOwnPan;
    Node* panel = addScene(Panel::kPath, {ownPan, FontUtils::getFontColor3B(FontUtils::FontColor::Pink)});
    if (auto* button = findByTag<KRTButton>(panel, Panel::kChallenge))
        button->setTouchBeganCallback([this](Node*) { completeMission(); });
    return true;
}
