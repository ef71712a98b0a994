#pragma once

#include <string>
#include <vector>

#include "UtilClasses/Prelude.h"

class BaseSprite;
namespace engine {
class ClippingNode;
class LayerColor;
class NinePatch;
class Node;
}  // namespace engine

/// The veil of a first-visit guide, and the hole in it over what the guide explains: a rectangle in a frame that
/// flashes while stars twinkle on it, or a circle in a ring, whose pictures the guide's layout of places names. The
/// overlay that it is added to holds its nodes.
class GuideSpotlight {
public:
    /// Adds the veil, with no hole yet, and the ring of a round hole, unseen, to `overlay`.
    void addTo(engine::Node* overlay);
    /// Clears the veil, or gives it back lighter than it starts.
    void makeTransparent(bool isTransparent);
    /// A hole a little larger than `rect` on every side, in a flashing frame; the frame is made once.
    void lightRect(const Rect& rect);
    /// A round hole about `rect`, in a ring.
    void lightCircle(const Rect& rect);
    void stopFlashing();

private:
    void startFlashing();

    engine::Node* overlay_ = nullptr;
    engine::LayerColor* mask_ = nullptr;
    engine::ClippingNode* clipping_ = nullptr;
    BaseSprite* circleRing_ = nullptr;
    engine::NinePatch* frame_ = nullptr;
    engine::NinePatch* stars_[2] = {};
};
