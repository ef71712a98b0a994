#pragma once

#include "Debug/LayerDebugBase.h"

/// Types one story sentence twice at once, the second with pauses after its first characters, to compare the two.
class LayerDebugMarquet : public LayerDebugBase {
public:
    static constexpr char kPlainText[] = "顔を上げた瞬間、ある人と視線が重なり合う…――";
    static constexpr char kPausedText[] = "顔…を…上…げ…た…瞬間、ある人と視線が重なり合う…――";
    static constexpr int kTypingTag = 100;

    static LayerDebugMarquet* create() { return engine::make<LayerDebugMarquet>(); }

    bool init() override;
    void onEnter() override { LayerDebugBase::onEnter(); }
    void onEnterTransitionDidFinish() override {}
    void callbackTest() {}
};
