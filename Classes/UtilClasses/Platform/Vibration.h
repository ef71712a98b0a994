#pragma once

#include "platform/Host.h"

/// The short shake of the device that some story scenes ask for.
class Vibration {
public:
    static void vibrate() { platform::Host::current().vibrate(kMilliseconds); }

private:
    static constexpr int kMilliseconds = 450;
};
