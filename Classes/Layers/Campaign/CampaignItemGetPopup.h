#pragma once

#include "BaseClasses/Popup.h"

/// Announces one of a campaign's login presents.
class CampaignItemGetPopup final : public Popup {
public:
    /// Null for a present that the masters do not know.
    static CampaignItemGetPopup* create(int presentId, const std::string& imagePath) {
        return engine::makeWith<CampaignItemGetPopup>(&CampaignItemGetPopup::initWithPresent, presentId, imagePath);
    }

private:
    bool initWithPresent(int presentId, const std::string& imagePath);
};
