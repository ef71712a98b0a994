#pragma once

#include <functional>

#include "UtilClasses/Prelude.h"

class KRTButton;
class Popup;
namespace engine {
class Node;
}

/// The story screen's buttons in its top right corner, the settings and auto play, placed by the layout
/// `layout::story::Controls` within the height that the scenes are drawn for, which names their pictures.
class StoryControls {
public:
    StoryControls() = default;
    /// Adds both to `parent` at `zOrder`, within `frame`.
    StoryControls(engine::Node* parent, const Rect& frame, int zOrder, std::function<void()> openSettings,
                  std::function<void()> switchAutoPlay);

    /// Auto play's button shows whether it plays, or is hidden where the player has turned it off.
    void showAutoPlay(bool isPlaying, bool isShown);
    /// A copy of the settings button over `popup`'s veil that does `action`, with an arrow at it.
    void pointAtSettings(Popup* popup, std::function<void()> action) const;

private:
    KRTButton* settings_ = nullptr;
    KRTButton* autoPlay_ = nullptr;
};
