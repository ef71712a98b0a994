#pragma once

#include "Models/Gacha/GachaRareItemRarity.h"
#include "Models/Store/Record.h"

/// One piece (a heart) of a gacha.
class GachaPanelModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setPanelId(getInt(entry, "panel_id"));
        setGachaId(getInt(entry, "gacha_id"));
        setDescription(getString(entry, "description"));
        setPanelThumbnailImage(getString(entry, "panel_thumbnail_name"));
        setPanelNo(getInt(entry, "panel_no"));
        setPanelType(static_cast<GachaRareItemRarity>(getInt(entry, "panel_type")));
        setPoint(getInt(entry, "point"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, PanelId);
    PROPERTY(int, GachaId);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, PanelThumbnailImage);
    PROPERTY(int, PanelNo);
    PROPERTY(GachaRareItemRarity, PanelType);
    /// What selling one brings.
    PROPERTY(int, Point);
    PROPERTY(int, Start);
    PROPERTY(int, End);
    /// How many the player owns; in a draw's result, how many it gave.
    PROPERTY(int, PanelCount);
};
