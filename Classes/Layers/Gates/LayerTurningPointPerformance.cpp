/*
 * Plays the celebration of the route given by route_index, 0 for route A and any other value for
 * route B, with a callback that drops unused textures and opens the TicketEnd layer.
 */
#include "Layers/Gates/LayerTurningPointPerformance.h"

#include "engine/render/TextureCache.h"

GatePerformance::Effect LayerTurningPointPerformance::effectFor(const VariantMap& arguments) {
    return getInt(arguments, "route_index") == 0 ? Effect::RouteA : Effect::RouteB;
}

bool LayerTurningPointPerformance::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Worked out first, because the next statement moves the arguments away.
    const Effect effect = effectFor(arguments);
    return initPerformance(std::move(arguments), scene, effect, [this] {
        engine::TextureCache::getInstance()->removeUnusedTextures();
        replaceLayerAsRootLayer(LayerType::TicketEnd, false);
    });
}
