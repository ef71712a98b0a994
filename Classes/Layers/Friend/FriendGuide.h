#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/UserConfig.h"
#include "engine/scene/Node.h"

class TutorialBaseLayer;
class TutorialDelegate;

/// The first-visit guides of the friends' screens: the butler on the right, his words in a balloon to the left.
namespace friend_guide {

/// Null once the guide has been seen. The overlay is shown on the running scene.
TutorialBaseLayer* start(UserConfig::TutorialFirstAccessType type, TutorialDelegate* delegate, int steps,
                         Vec2 character, float balloonShift = 255, float balloonWidth = 380);
/// The current step's words in the same place.
void speak(TutorialBaseLayer* guide, Vec2 character, float balloonShift = 255, float balloonWidth = 380,
           engine::Node* extra = nullptr);
/// What a greeting brings: a greeting button beside the gacha points it earns.
engine::Node* greetingReward();

}  // namespace friend_guide
