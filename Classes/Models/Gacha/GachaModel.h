#pragma once

#include <algorithm>
#include <map>

#include "Models/Gacha/BaseGachaModel.h"

/// A character's heart gacha, which is drawn with gacha points.
class GachaModel final : public BaseGachaModel {
public:
    enum class GachaStatus { Locked = 0, Open = 1 };
    using RarityImages = std::map<GachaRareItemRarity, std::string>;

    void setDataFromMap(const VariantMap& entry) {
        setCharacterID(getInt(entry, "character_id"));
        setGachaUnlockText(getString(entry, "gacha_unlock_text"));
        setGachaPoint(getInt(entry, "gacha_point"));
        setGachaTicketCount(getInt(entry, "gacha_ticket_count"));
        BaseGachaModel::setDataFromMap(entry);
        RarityImages images;
        // Of two images of one rarity, the later counts.
        for (const Variant& image : getList(entry, "gacha_rare_item_images")) {
            if (!image.isMap()) continue;
            images[static_cast<GachaRareItemRarity>(getInt(image.asMap(), "rare"))] =
                getString(image.asMap(), "item_image");
        }
        setGachaRareItemImages(std::move(images));
    }

    /// How many draws `points` pay for, at most ten; none while the price is unknown.
    int affordableDraws(int points) const {
        constexpr int kMostDraws = 10;
        return getGachaPoint() <= 0 || points <= 0 ? 0 : std::min(points / getGachaPoint(), kMostDraws);
    }

    PROPERTY(int, CharacterID);
    PROPERTY(std::string, GachaUnlockText);
    /// The cost of one draw.
    PROPERTY(int, GachaPoint);
    PROPERTY(int, GachaTicketCount);
    PROPERTY(GachaStatus, GachaStatus);
    PROPERTY(RarityImages, GachaRareItemImages);
};
