#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Scene.h"

class BaseLayer;
class TouchableSprite;

/// The base of every scene. On a wide screen it fills the spare width with two bands and keeps its layers between them.
class BaseScene : public engine::Scene {
public:
    static constexpr int kBandZOrder = 20000;

    static BaseScene* create() { return engine::make<BaseScene>(); }
    /// The debug tools, which lie above this class, say here how their scene is made.
    static void setDebugSceneFactory(std::function<Scene*()> factory);

    bool init() override;
    /// Adds a full-size layer between the bands, with the z-order it has.
    virtual void addBaseLayer(BaseLayer* layer);

    void onFrameTouched(Ref* sender);
    /// Replaces the running scene with the developer scene.
    void menuCloseCallback(Ref* sender);

private:
    TouchableSprite* addBand(float width, Vec2 anchorPoint, Vec2 position);

    int offset_ = 0;
};
