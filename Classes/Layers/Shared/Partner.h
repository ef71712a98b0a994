#pragma once

#include <string>

/// The name of the player's partner; empty when the character master lacks them.
std::string getPartnerName();
