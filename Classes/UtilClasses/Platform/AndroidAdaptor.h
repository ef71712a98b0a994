#pragma once

#include "UtilClasses/Prelude.h"
#include "platform/Host.h"

using AdaptedSize = platform::ViewFrame;

/// Prepares the game's values for the device's native views.
class AndroidAdaptor {
public:
    /// Turns design points into pixels, cutting fractions off.
    static AdaptedSize adaptSize(const Rect& rect);
    /// The same for a rectangle that has been cut to whole points first.
    static AdaptedSize adaptSize(int width, int height, int x, int y) { return adaptSize(Rect(x, y, width, height)); }
    /// A key that no other native view has.
    static platform::ViewId nextViewId();
};
