#pragma once

#include "Layers/Shared/TutorialBaseLayer.h"
#include "UtilClasses/Prelude.h"

class KRTButton;
class Navigator;
class TutorialDelegate;

/// How My Page's first-use guides show themselves: where the character stands and speaks, what the guide on tickets
/// points at and shows, the light that brings the tickets, and the arrow to the story that stays until the tutorial
/// ends. The places come from the guide's layout; the screen says which guide runs and what its steps do.
class MyPageGuide {
public:
    /// Opens the guide over the scene `over`, its character standing in `content`, the area between the bars.
    static TutorialBaseLayer* open(UserConfig::TutorialFirstAccessType type, int steps, Navigator* over,
                                   TutorialDelegate* delegate, const Rect& content);
    /// The guide's words, in a balloon left of its character, with `extra` under them.
    static void speak(TutorialBaseLayer* guide, engine::Node* extra = nullptr);
    /// Lights the story button's badge, empty, and points at it.
    static void pointAtBadge(TutorialBaseLayer* guide, KRTButton* story);
    /// What the guide shows under its words on tickets: time gives five of them.
    static engine::Node* ticketClock();
    /// The light that flies from `screen` to the tickets under the avatar's `side`; then `done`.
    static void flyTicketLight(engine::Node* screen, const Rect& side, std::function<void()> done);
    /// The arrow and the narrator's words that point at the story button in its `strip`.
    static void pointAtStory(engine::Node* strip, KRTButton* story);
};
