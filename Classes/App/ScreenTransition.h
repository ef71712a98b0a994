#pragma once

#include "ScreenKit/BaseLayerMain.h"

class SceneMain;

/// One swap of screens on the main scene, with its animation and the screens' hooks. Its actions, which keep it alive,
/// run on the scene, so that no screen can stop a change halfway.
class ScreenTransition final : public Ref {
public:
    using Frame = BaseLayerMain::CommonLayerConfigType;

    /// `outgoing` is null for a scene's first screen; `incoming` is null for a cover that comes in before it is built.
    ScreenTransition(SceneMain* scene, BaseLayerMain* outgoing, BaseLayerMain* incoming)
        : scene_(scene), outgoing_(outgoing), incoming_(incoming) {}

    void run(TransitionAnimationType animation);
    /// A cross-cover that comes in over the outgoing screen before the incoming one is built, while the frame starts
    /// to make way for the incoming screen's `frame`. It stays once it is in until `uncover` brings the screen.
    void coverFor(Frame frame);
    /// The screen built under the cover, uncovered once the cover is in. Null when none could be built: the outgoing
    /// screen then stays, with its frame.
    void uncover(BaseLayerMain* incoming);

private:
    using Step = void (ScreenTransition::*)();
    /// Shows the share of the screen that is left, from 1 to 0.
    using Fade = void (*)(BaseLayerMain* screen, float left);

    void swapAtOnce();
    void addBackdrop();
    void coverOutgoing();
    void addUnderCover();
    void coverIsIn();
    void stayOnOutgoing();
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
    /// The parts of the common frame that the incoming screen shows.
    Frame frame_ = Frame::All;
    bool isCoverIn_ = false;
};
