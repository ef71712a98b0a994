#pragma once

#include "Layers/Banner/BannerPageView.h"
#include "Models/Banner/BannerModelManager.h"

class PageControl;

/// A looping row of banners over its page dots. It also keeps the clock that their count-downs read.
class Banner final : public engine::Layer, public BannerPageViewDelegate {
public:
    /// `scale` is that of the pictures, and the fraction of the screen's width that the strip takes.
    static Banner* createWithBannerType(BannerModelManager::BannerType type, float scale);
    static Banner* createWithBannerList(const RefList<BannerModel>& models, float scale) {
        return engine::makeWith<Banner>(&Banner::initWithBannerList, models, scale);
    }

    /// The pictures that a strip of these banners shows: theirs, and the arrows and dots of several.
    static std::vector<std::string> picturesOf(const RefList<BannerModel>& models);

    int getTimeFromBannerDisplayElapsedTime() const { return clock_; }
    /// Follows a banner's link on the scene that shows `banner`.
    static void handleURL(const std::string& url, const engine::Node* banner);
    void bannerPageViewDidTurning(BannerPageView* view) override;

private:
    bool initWithBannerList(const RefList<BannerModel>& models, float scale);
    void updateTimeFromBannerDisplayElapsedTime(float) { ++clock_; }

    PageControl* dots_ = nullptr;
    int clock_ = 0;
};
