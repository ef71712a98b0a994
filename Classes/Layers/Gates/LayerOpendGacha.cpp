/*
 * Shows the gacha picture and waits for a tap, which sends the mission's completion; when that is
 * done, the ticket end screen becomes the root.
 */
#include "Layers/Gates/LayerOpendGacha.h"

#include "Layers/Gates/GateParts.h"

bool LayerOpendGacha::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initGate(std::move(arguments), scene, kCommonFrame)) return false;
    gate::addPicture(this, "gacha/temp/gacha_open_production.png", getLayerSize().center());
    onTapAnywhere(
        [this] { send(makeCompletion(), {.done = [this] { replaceLayerAsRootLayer(LayerType::TicketEnd, false); }}); });
    return true;
}
