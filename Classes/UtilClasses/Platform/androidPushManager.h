#pragma once

#include "platform/Host.h"

/// The player's consent to push notifications.
class androidPushManager {
public:
    /// The device asks, and then starts the game through `HostEntries::startGameMain`.
    static void showPushAgreementDialog() { platform::Host::current().showPushAgreementDialog(); }
};
