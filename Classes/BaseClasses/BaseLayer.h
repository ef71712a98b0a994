#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/LayerColor.h"

/// The base of every full-size layer: opaque black, and as large as the part of the screen between the side bands.
/// Derived classes call `init` first; those that are to be seen through set their opacity afterwards.
class BaseLayer : public engine::LayerColor {
public:
    static BaseLayer* create() { return engine::make<BaseLayer>(); }

    bool init() override;
    /// The main scene calls this on its current screen.
    virtual void onBackReleased();

    void adjustVisibleSize();
    /// The size that a layer made now gets.
    static Size sizeOnScreen();
    /// The size that the layer got in `init`, whatever its content size has become since.
    Size getLayerSize() const { return layerSize_; }

private:
    Size layerSize_;
};
