#pragma once

/// The game's clock: the time of the server's last answer.
int serverTime();

/// Whether that time lies in the period. Both ends count, and an end of 0 never comes.
bool isAvailableNow(int start, int end);
