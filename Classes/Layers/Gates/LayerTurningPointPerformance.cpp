#include "Layers/Gates/LayerTurningPointPerformance.h"

#include "engine/render/TextureCache.h"

bool LayerTurningPointPerformance::initWithArguments(VariantMap arguments, SceneMain* scene) {
    const Effect effect = getInt(arguments, "route_index") == 0 ? Effect::RouteA : Effect::RouteB;
    return initPerformance(std::move(arguments), scene, effect, [this] {
        engine::TextureCache::getInstance()->removeUnusedTextures();
        replaceLayerAsRootLayer(LayerType::TicketEnd, false);
    });
}
