#pragma once

#include "server/core/Rules.h"

namespace server {

/// The news and the banners.
void addNoticeRules(Rules& rules);

}  // namespace server
