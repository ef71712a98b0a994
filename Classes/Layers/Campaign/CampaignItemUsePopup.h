#pragma once

#include "BaseClasses/Popup.h"

/// Says that a campaign item has been used, and leads to the campaign's page.
class CampaignItemUsePopup final : public Popup {
public:
    static CampaignItemUsePopup* create(const std::string& url, const std::string& itemName) {
        return engine::makeWith<CampaignItemUsePopup>(&CampaignItemUsePopup::initWithItem, url, itemName);
    }

private:
    bool initWithItem(const std::string& url, const std::string& itemName);
};
