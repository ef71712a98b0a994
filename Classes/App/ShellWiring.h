#pragma once

/// Connects the lower levels to the screens: every call that goes up passes through here.
class ShellWiring {
public:
    static void install();
};
