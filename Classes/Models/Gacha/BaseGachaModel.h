#pragma once

#include "Models/Gacha/GachaPanelModel.h"
#include "Models/Gacha/GachaRareItemModel.h"

/// What heart gachas and event gachas have in common.
class BaseGachaModel : public Ref {
public:
    /// An empty piece, which reads as not owned, when the gacha has none of that id.
    GachaPanelModel* getGachaPanelModelByPanelID(int panelId) const {
        GachaPanelModel* panel = findRecord(getGachaPanels(), &GachaPanelModel::getPanelId, panelId);
        return panel ? panel : engine::make<GachaPanelModel>();
    }

    void setDataFromMap(const VariantMap& entry) {
        setGachaID(getInt(entry, "gacha_id"));
        setGachaName(getString(entry, "gacha_name"));
        setDescription(getString(entry, "description"));
        setGachaImage(getString(entry, "gacha_image"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
        setGachaRareItems(recordsFrom<GachaRareItemModel>(getList(entry, "gacha_rare_items")));
    }

    PROPERTY(int, GachaID);
    PROPERTY(std::string, GachaName);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, GachaImage);
    PROPERTY(int, Start);
    PROPERTY(int, End);
    PROPERTY(RefList<GachaRareItemModel>, GachaRareItems);
    /// With the counts owned.
    PROPERTY(RefList<GachaPanelModel>, GachaPanels);
};
