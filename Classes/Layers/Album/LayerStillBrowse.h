#pragma once

#include "BaseClasses/BaseLayer.h"
#include "Models/Album/StillModel.h"

class BaseSprite;

/// One still over the whole screen, with its description on a band along the bottom. The first tap takes the band
/// away and the next closes the viewer.
class LayerStillBrowse final : public BaseLayer {
public:
    static LayerStillBrowse* createWithStillModel(StillModel* still) {
        return engine::makeWith<LayerStillBrowse>(&LayerStillBrowse::initWithStillModel, still);
    }

    StillModel* getStillModel() const { return still_.get(); }
    void setStillModel(StillModel* still) {
        if (still != still_.get()) still_ = still;
    }

    void onEnterTransitionDidFinish() override;

private:
    bool initWithStillModel(StillModel* still);
    void didTap();

    RefPtr<StillModel> still_;
    BaseSprite* image_ = nullptr;
    engine::Node* band_ = nullptr;
    /// Where the band stands while its description shows, and where it sinks to once tapped away.
    Vec2 bandPlace_;
    Vec2 bandAway_;
    bool isBandShown_ = true;
};
