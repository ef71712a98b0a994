#include "Layers/Gates/LayerParaCheckClear.h"

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "UtilClasses/FontUtils.h"

namespace {
constexpr int kChallengeButton = 301;
}  // namespace

bool LayerParaCheckClear::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!initGate(std::move(arguments), scene, Frame::StatusAndNavigation)) return false;
    const float lift = getElegance() > getRequiredElegance() ? -60 : 0;
    Node* panel = addScene("elegance_met", {lift, FontUtils::getFontColor3B(FontUtils::FontColor::Pink)});
    if (auto* button = findByTag<KRTButton>(panel, kChallengeButton))
        button->setTouchBeganCallback([this](Node*) { completeMission(); });
    return true;
}
