#pragma once

#include <vector>

#include "server/core/Json.h"

namespace server {

/// What a hostile client would send an action as its data: nothing, values of the wrong type, numbers out of any range,
/// text that is long or hides its direction, and lists of junk, under every key that an action reads.
std::vector<Json> hostileData();

}  // namespace server
