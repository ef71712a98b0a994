#pragma once

#include "Models/Banner/BannerModel.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

class Banner;
class BaseLabel;
class BaseSprite;

/// One banner: its picture with what lies over it and, in a strip on a tall screen, a header or a count-down.
class LayerBanner final : public engine::Layer {
public:
    static LayerBanner* createWithBannerModel(BannerModel* model, Banner* strip, float scale) {
        return engine::makeWith<LayerBanner>(&LayerBanner::initWithBannerModel, model, strip, scale);
    }
    /// A page that stands alone.
    static LayerBanner* createWithBannerModel(BannerModel* model, float scale) {
        return createWithBannerModel(model, nullptr, scale);
    }
    static float widthAt(float scale);
    /// The pictures that the banners show, for decoding them ahead.
    static std::vector<std::string> picturesOf(const RefList<BannerModel>& banners);

    LayerBanner* clone() const;

private:
    bool initWithBannerModel(BannerModel* model, Banner* strip, float scale);
    BaseLabel* makeHeader();
    Node* makePicture();
    static BaseSprite* getAnimationBanner(const BannerAnimationImageInfoModel& info);
    void onTouchBanner() const;

    bool isStartCountDown() const;
    int getCountDownTime() const;
    std::string convertCountDownTimeToStringFormat() const;
    void countDown(float);

    RefPtr<BannerModel> model_;
    /// Owns this page; null for one that stands alone.
    Banner* strip_ = nullptr;
    float pictureScale_ = 1;
    BaseLabel* header_ = nullptr;
    int secondsLeft_ = 0;
};
