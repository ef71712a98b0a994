#pragma once

#include "BaseClasses/Popup.h"

class Navigator;

/// Announces one of a campaign's login presents.
class CampaignItemGetPopup final : public Popup {
public:
    /// Null for a present that the masters do not know.
    /// `scene` is the navigator of the screen that greets with it, whose present box its button opens.
    static CampaignItemGetPopup* create(int presentId, const std::string& imagePath, Navigator* scene) {
        return engine::makeWith<CampaignItemGetPopup>(&CampaignItemGetPopup::initWithPresent, presentId, imagePath,
                                                      scene);
    }

private:
    bool initWithPresent(int presentId, const std::string& imagePath, Navigator* scene);

    WeakPtr<Navigator> scene_;
};
