#pragma once

#include "Models/Store/Record.h"

/// A promotion with a daily present, and items whose use leads to its web page.
class CampaignModel final : public Ref {
public:
    bool isHeldNow() const;
    bool isExistLoginBonus() const { return !getTodayGetPresentFlg(); }
    void addRoundCampaignStatusRequest(VariantList& requests) const;
    void addCampaignLoginRequest(VariantList& requests) const;

    void setDataFromMap(const VariantMap& entry);

    PROPERTY(int, CampaignId, -1);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    PROPERTY(std::string, PopupImagePath);
    PROPERTY(std::vector<int>, ItemIdList);
    /// What the last claim brought.
    PROPERTY(std::vector<int>, PresentIdList);
    PROPERTY(std::string, LinkUrl);
    PROPERTY(bool, TodayGetPresentFlg, true);
};
