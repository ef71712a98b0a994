#pragma once

#include <functional>

/// A part of a screen whose pictures can go while another screen covers it and come back before it is uncovered,
/// beside the pictures that the texture cache loads again by their names: an avatar of another player, whose pieces
/// are cut from their sheets again.
class CoveredPictures {
public:
    virtual ~CoveredPictures() = default;

    /// Off the scene under another screen: lets go of what it can have again.
    virtual void letPicturesGoWhileCovered() = 0;
    /// Has them again, and calls `done` once all are there, at once when nothing went.
    virtual void takePicturesBack(std::function<void()> done) = 0;
};
