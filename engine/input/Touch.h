#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger on the screen. Locations are world coordinates, in design points.
class Touch {
public:
    /// `locationInView` is the same point with y counted down from the top of the screen.
    Touch(int id, Vec2 location, Vec2 locationInView)
        : id_(id), start_(location), previous_(location), location_(location), inView_(locationInView) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getLocationInView() const { return inView_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
        inView_ += Vec2(getDelta().x, -getDelta().y);
    }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
    Vec2 inView_;
};

}  // namespace engine
