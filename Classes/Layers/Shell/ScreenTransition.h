#pragma once

#include "Layers/Shell/BaseLayerMain.h"

/// One swap of screens on the main scene, with its animation and the screens' hooks. Its actions, which keep it alive,
/// run on the scene, so that no screen can stop a change halfway.
class ScreenTransition final : public Ref {
public:
    /// `outgoing` is null for a scene's first screen.
    ScreenTransition(SceneMain* scene, BaseLayerMain* outgoing, BaseLayerMain* incoming)
        : scene_(scene), outgoing_(outgoing), incoming_(incoming) {}

    void run(TransitionAnimationType animation);

private:
    using Step = void (ScreenTransition::*)();
    /// Shows the share of the screen that is left, from 1 to 0.
    using Fade = void (*)(BaseLayerMain* screen, float left);

    void swapAtOnce();
    void coverOutgoing();
    void uncoverIncoming();
    void reveal(Fade fade);
    void didReveal();
    void grow();
    void didGrow();
    void hideBehindOverlay();
    void swapBehindOverlay();
    void finish();
    void arrive();

    void moveFrame(bool showPhase);
    void removeOutgoing();
    void startIncoming();
    engine::Node* addCover(BaseLayerMain* screen);
    /// `action`, and then the step.
    engine::Action* then(engine::Action* action, Step step);

    SceneMain* scene_;
    RefPtr<BaseLayerMain> outgoing_;
    RefPtr<BaseLayerMain> incoming_;
    WeakPtr<engine::Node> backdrop_;
    WeakPtr<engine::Node> cover_;
};
