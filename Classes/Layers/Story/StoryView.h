#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layers/Story/StoryChoiceLayer.h"
#include "Layers/Story/StoryControls.h"
#include "UtilClasses/Prelude.h"

class StoryModelManager;
class StorySceneModel;
class StoryStage;
class StoryTextWindow;
namespace engine {
class Node;
}

/// What the story screen shows of a ticket, in one node that goes with it: the stage, the text window and the corner
/// buttons, with the panels that a scene ends with over them; or, while no scene is on the stage, the backdrop alone,
/// under a mission's question or the question where to resume.
class StoryView {
public:
    /// What the parts call back.
    struct Actions {
        std::function<void()> didFinishTyping;
        std::function<void()> openSettings;
        std::function<void()> switchAutoPlay;
    };
    /// What lies over the scene: a choice or what a scene ends with, and the back-log over all.
    enum ZOrder { kPanelZOrder = 90, kHistoryZOrder = 99 };

    /// What every scene shows, for decoding before the first.
    static std::vector<std::string> pictures();
    /// The backdrop's pictures, for decoding before it shows.
    static std::vector<std::string> backdropPictures();
    // Each decodes its pictures on a worker thread, and then calls `then`.
    static void prefetchBackdrop(std::function<void()> then = {});
    /// What those scenes of the ticket show.
    static void prefetchScenes(const StoryModelManager& script, const std::vector<int>& sceneIds,
                               std::function<void()> then = {});
    /// What a tap may show next, while the current scene is read.
    static void prefetchAhead(const StoryModelManager& script);

    /// Shows a stage, a text window and the buttons over the screen's `size`, in place of what it showed. The music of
    /// a stage that `remembersMusic` is kept for a later resume of its ticket.
    void build(engine::Node* screen, Size size, bool remembersMusic, Actions actions);
    /// Shows the backdrop alone over the screen's `size`, in place of what it showed.
    void showBackdrop(engine::Node* screen, Size size);
    void remove();
    void add(engine::Node* node, ZOrder zOrder) const;
    /// Offers the answers that a scene ends with; `confirmed` is told the one that the player confirms.
    void offerChoices(const RefList<ChoiceModel>& choices, StoryChoiceLayer::Callback confirmed);
    /// Takes the answers away, once the server has the one chosen. False when none are offered any longer.
    bool closeChoices() const;
    /// Brings the answers back, to be chosen again.
    void declineChoice() const;
    /// The node that goes with the ticket.
    engine::Node* getParts() const { return parts_; }

    // Once built.
    void showScene(const StorySceneModel& scene) const;
    bool isPageFinished() const;
    /// The text moves on from its page, and the characters that wait for their delays start.
    void endPage() const;
    /// A popup or the back-log lies over the story, which waits meanwhile.
    void pauseTyping();
    void resumeTyping();
    bool isPaused() const { return isPaused_; }
    void setTapIconVisible(bool isVisible) const;
    void setWindowOpacity(int opacity) const;
    /// What the scenes shown so far have left playing, or `sound::kNone`.
    int getMusic() const;
    StoryControls& getControls() { return controls_; }

private:
    Size size_;
    engine::Node* parts_ = nullptr;
    StoryStage* stage_ = nullptr;
    StoryTextWindow* textWindow_ = nullptr;
    StoryControls controls_;
    WeakPtr<StoryChoiceLayer> choices_;
    bool isPaused_ = false;
};
