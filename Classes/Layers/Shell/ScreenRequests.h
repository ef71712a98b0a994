#pragma once

#include "Layers/Shell/LayerType.h"
#include "UtilClasses/Prelude.h"

/// The batches that the shell sends on the screens' behalf.
class ScreenRequests {
public:
    /// The "top" entry, which tells whether the tutorial is over and which resources are current.
    static Variant top();
    /// What must be stored before the first screen after the splash.
    static VariantList startUp();
    /// What a screen reads when it is built.
    static VariantList prefetch(LayerType type);
    /// The large pictures that a screen opened with these arguments shows as soon as it is built, effects included,
    /// decoded while its answers are on their way.
    static std::vector<std::string> pictures(LayerType type, const VariantMap& arguments);
    /// The badges and notices that are kept fresh while the player plays.
    static VariantList backgroundRefresh();
};
