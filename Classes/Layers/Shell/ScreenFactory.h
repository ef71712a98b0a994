#pragma once

#include "Layers/Shell/LayerType.h"
#include "UtilClasses/Prelude.h"

class BaseLayerMain;
class SceneMain;

/// The one place where screens are made.
class ScreenFactory {
public:
    /// Whether the game has a screen of this type.
    static bool has(LayerType type);
    /// Null when it has none.
    static BaseLayerMain* create(LayerType type, const VariantMap& arguments, SceneMain* scene);
};
