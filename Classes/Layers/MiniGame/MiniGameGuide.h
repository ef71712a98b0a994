#pragma once

#include "Layers/Shared/TutorialBaseLayer.h"
#include "UtilClasses/Prelude.h"

class KRTButton;
class Navigator;
class TutorialDelegate;

/// How the queen training's first-use guides show themselves: the hole on the button they lead to, which stays shut
/// and grey until their last step, the character beside it and its balloon, and at the end the arrow. The places come
/// from the guides' layout; the screen says which guide runs and when.
class MiniGameGuide {
public:
    /// Over a screen of `size` on the scene `over`, its character at the spot `place` of the guides' layout, raised or
    /// lowered; the character's place goes in `character`.
    static TutorialBaseLayer* open(UserConfig::TutorialFirstAccessType type, Navigator* over,
                                   TutorialDelegate* delegate, KRTButton* button, Size size, int place, int steps,
                                   Vec2& character);
    /// The guide's words, beside its `character`.
    static void speak(TutorialBaseLayer* guide, Vec2 character);
    /// Points at `button` and opens it; with `forceTouch` a touch in the hole reaches the button whatever covers it.
    static void pointAt(TutorialBaseLayer* guide, KRTButton* button, TutorialBaseLayer::arrowType arrow,
                        bool forceTouch);
};
