#include "server/features/Features.h"

#include "server/features/Profile.h"
#include "server/features/Social.h"

namespace server {

Rules gameRules() {
    // Hooks and additions run in this order, so a feature comes after those it builds on.
    Rules rules;
    addProfileRules(rules);
    addSocialRules(rules);
    return rules;
}

}  // namespace server
