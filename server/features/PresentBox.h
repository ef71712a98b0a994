#pragma once

#include "server/core/Rules.h"

namespace server {

/// The presents that wait for the player, and those received; both oldest first.
struct PresentBox {
    static constexpr char kSection[] = "presents";

    struct Present {
        /// The player's own number for it.
        int serial = 0;
        int presentId = 0;
        Time addedAt = 0;
        Time receivedAt = 0;
        JSON_FIELDS(Present, serial, presentId, addedAt, receivedAt)
    };

    /// The waiting ones by serial; the received ones are a history.
    static constexpr RowList<Present> kWaiting{kSection, "waiting", &Present::serial};
    static constexpr RowList<Present> kReceived{kSection, "received"};
    int lastSerial = 0;
    JSON_FIELDS(PresentBox, lastSerial)
};

Rows<PresentBox::Present>& waitingPresents(Call& call);
Rows<PresentBox::Present>& receivedPresents(Call& call);
/// Whether a present of this master id waits in the box.
bool isWaiting(Call& call, int presentId);

/// Puts a present of the master into the box.
void sendPresent(Call& call, int presentId);
/// Fails the batch unless the present and what it holds are in the masters, as granting it needs.
void checkPresent(Call& call, int presentId);
/// Gives what the present holds, past the box and whatever the storage limit.
void grantPresent(Call& call, int presentId);

void addPresentBoxRules(Rules& rules);

}  // namespace server
