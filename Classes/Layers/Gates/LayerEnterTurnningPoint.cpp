/*
 * Plays the turning point effect, then opens the turning point screen with the same arguments.
 */
#include "Layers/Gates/LayerEnterTurnningPoint.h"

bool LayerEnterTurnningPoint::initWithArguments(VariantMap arguments, Navigator* scene) {
    return initPerformance(std::move(arguments), scene, Effect::TurningPoint,
                           [this] { replaceLayer(LayerType::TurningPoint, getArguments()); });
}
