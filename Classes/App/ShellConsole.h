#pragma once

#include "UtilClasses/Prelude.h"

/// The console commands that know about screens.
class ShellConsole {
public:
    /// `describeDialog` gives the host's open dialog, or null.
    static void install(std::function<Variant()> describeDialog);
};
