/*
 * Plays the gate-cleared effect, then shows the present popup, which leads to the ticket end.
 */
#include "Layers/Gates/LayerParaCheckClearPerformance.h"

bool LayerParaCheckClearPerformance::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initPerformance(std::move(arguments), scene, Effect::GateCleared, [this] { didTapTapkBtn(); });
}

void LayerParaCheckClearPerformance::didTapTapkBtn() {
    // Set before the popup is shown, so its button already has somewhere to lead. The present and
    // the partner's message come from this screen's arguments.
    missionPopups_->setBtnCallback([this] { replaceLayer(LayerType::TicketEnd, false); });
    missionPopups_->showParameterClearPresentReceivePopup(getInt(getArguments(), "present_id"),
                                                          getString(getArguments(), "chara_message"));
}
