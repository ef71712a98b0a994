#pragma once

#include <optional>

#include "engine/render/Damage.h"

namespace engine::graphics {

/// The covers of the list drawn last, so that those of the next are weighed again only where it differs.
class LastCovers {
public:
    const Damage::Covers& next(const DrawList& list, float pixelScale) {
        covers_ = covers_ ? Damage::Covers(list, pixelScale, *covers_, list_) : Damage::Covers(list, pixelScale);
        list_ = list;
        return *covers_;
    }

private:
    DrawList list_;
    std::optional<Damage::Covers> covers_;
};

}  // namespace engine::graphics
