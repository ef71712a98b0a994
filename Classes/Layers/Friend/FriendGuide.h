#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/UserConfig.h"
#include "engine/scene/Node.h"

class TutorialBaseLayer;
class Navigator;
class TutorialDelegate;

/// The first-visit guides of the friends' screens: the butler on the right, his words in a balloon to the left.
namespace friend_guide {

/// The current step's words in `balloon`, a spot of the screen's guide layout: its left middle and its width.
void speak(TutorialBaseLayer* guide, const Rect& balloon, engine::Node* extra = nullptr);
/// Starts a first-visit guide of `steps` steps over the scene `over`, with the butler at `speaker` and his words in
/// `balloon`.
TutorialBaseLayer* start(UserConfig::TutorialFirstAccessType type, Navigator* over, TutorialDelegate* delegate,
                         int steps, Vec2 speaker, const Rect& balloon);
/// What a greeting brings: a greeting button beside the gacha points it earns.
engine::Node* greetingReward();

}  // namespace friend_guide
