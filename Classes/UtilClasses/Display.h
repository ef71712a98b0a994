#pragma once

#include "UtilClasses/Prelude.h"

/// What the launch hook has settled about the screen. `GameApplication` derives from this and sets it; everything
/// below the application reads it here.
class Display {
public:
    /// A resource tier: the screen that its pictures are drawn for, and their folder.
    struct tagResource {
        Size size;
        std::string directory;
    };

    static constexpr Size kDesignSize{640, 960};

    /// The area in which screens lay themselves out: 640 x 960 on wide screens, taller on tall ones.
    static Size _appVisibleSize;
    /// True on wide screens, where scenes add a band on either side.
    static bool _adjustFlag;
    /// The width of one side band, in design points.
    static int _adjustFrameWidth;
    static tagResource _resource;
};
