#pragma once

#include "tools/content/Pictures.h"

namespace content {

/// Adds the avatar items' masters, thumbnails and sprite sheets (docs/content.md, "Avatars").
void addAvatars(Catalogue& catalogue, Pictures& pictures, const Source& source);

}  // namespace content
