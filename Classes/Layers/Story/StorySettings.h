#pragma once

#include <functional>

class LayerStoryV2;
class StoryControls;

/// The story screen's settings as the player meets them: auto play and its button, the settings popup and what its
/// closing asks for, and the first visit's explanation of both buttons. Each stores what the player sets at once.
class StorySettings {
public:
    /// What the screen does for its settings.
    struct Ways {
        /// The words stop typing while something lies over them, and go on after.
        std::function<void()> pause;
        std::function<void()> resume;
        std::function<void()> leave;
        std::function<void()> showHistory;
        std::function<void()> openSettings;
    };

    StorySettings(LayerStoryV2* story, Ways ways) : story_(story), ways_(std::move(ways)) {}

    /// Until the player has seen the explanation of both buttons, or the tutorial is over.
    static bool isFirstVisit();
    /// The music of a ticket read halfway, as it was, where the player wants the story's music.
    static void replayMusic();
    /// Auto play is off wherever its button is hidden.
    static void showAutoPlay(StoryControls& controls);
    static void switchAutoPlay(StoryControls& controls);
    /// The popup opens over the stopped words, and its closing says what follows.
    void open() const;
    /// Explains both buttons, with a copy of the settings button that opens them.
    void explainAutoPlay(const StoryControls& controls) const;

private:
    LayerStoryV2* story_;
    Ways ways_;
};
