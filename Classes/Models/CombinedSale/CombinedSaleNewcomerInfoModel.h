/*
 * Reads the offer to new players from an entry of the sale master's header, naming its sale and
 * item by id and resolving its two pictures in that sale's folder.
 */
#pragma once

#include "Models/Store/Record.h"

/// The set that new players are offered on My Page.
class CombinedSaleNewcomerInfoModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCombinedSaleId(getInt(entry, "combined_sale_id"));
        setItemId(getInt(entry, "item_id"));
        setTitle(getString(entry, "title"));
        // Uses the id set above, so that line has to come first.
        const std::string folder = "combinedsale/thumbnail/" + std::to_string(getCombinedSaleId());
        setDetailPath(pathFrom(entry, "detail_bg_image", folder));
        setBannerPath(pathFrom(entry, "banner_image", folder));
    }

    PROPERTY(int, CombinedSaleId, -1);
    PROPERTY(int, ItemId);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, DetailPath);
    PROPERTY(std::string, BannerPath);
};
