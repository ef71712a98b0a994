#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// What tables, pagers and scroll views draw along their edges.
namespace scroll_decoration {

/// The shading strip, stretched to `length` and turned clockwise from the bottom edge by `rotation` degrees.
engine::Sprite* makeEdgeGradient(float length, float rotation);
/// Sways an arrow for ever between `rest` and `distance` points to the right of it.
engine::Action* makeSway(Vec2 rest, float distance, float secondsEachWay);

}  // namespace scroll_decoration
