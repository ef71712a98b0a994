/*
 * Compares each full list with a copy taken before its quads are dropped, and reuses the hidden
 * indices while list and scale match.
 */
#include "engine/render/HiddenQuads.h"

#include "engine/render/Damage.h"

namespace engine {

void HiddenQuads::dropFrom(DrawList& list, float pixelScale) {
    if (pixelScale != pixelScale_ || !(list == last_)) {
        last_ = list;
        pixelScale_ = pixelScale;
        hidden_ = Damage::findHidden(list, pixelScale);
    }
    list.dropQuads(hidden_);
}

}  // namespace engine
