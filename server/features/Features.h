#pragma once

#include "server/core/Rules.h"

namespace server {

/// The rules of the whole game.
Rules gameRules();

}  // namespace server
