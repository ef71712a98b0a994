/*
 * Makes a row as wide as the table and as high as the banner, with the banner centred in it; the
 * banner loads its own content once it is on show.
 */
#pragma once

#include "Layers/Promotion/Brennix.h"
#include "engine/ui/TableView.h"

/// A table row that holds the cross-promotion banner.
class BrennixCell final : public engine::TableViewCell {
public:
    static BrennixCell* create(const Rect& tableBounds, Navigator* scene) {
        return engine::make<BrennixCell>(tableBounds.size.width, scene);
    }

    BrennixCell(float width, Navigator* scene) {
        setContentSize({width, Brennix::kSize.height});
        auto* banner = Brennix::create(scene);
        banner->setPosition(getContentSize().center());
        addChild(banner);
    }
};
