#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/UserConfig.h"
#include "engine/scene/Node.h"

class TutorialBaseLayer;
class TutorialDelegate;

/// The first-visit guides of the friends' screens: the butler on the right, his words in a balloon to the left.
namespace friend_guide {

/// The current step's words in the place where `TutorialBaseLayer::startFirstVisit` put the first.
void speak(TutorialBaseLayer* guide, Vec2 character, float balloonShift = 255, float balloonWidth = 380,
           engine::Node* extra = nullptr);
/// What a greeting brings: a greeting button beside the gacha points it earns.
engine::Node* greetingReward();

}  // namespace friend_guide
