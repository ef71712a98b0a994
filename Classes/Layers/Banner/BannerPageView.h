#pragma once

#include "Layers/Banner/LayerBanner.h"
#include "engine/ui/PageView.h"

class BannerPageView;

class BannerPageViewDelegate {
public:
    virtual void bannerPageViewDidTurning(BannerPageView*) {}

protected:
    ~BannerPageViewDelegate() = default;
};

/// Five pages that hold the banners around the current one, and are refilled after each turn so that the row never
/// ends. It turns on a drag, a flick, an arrow, and by itself every six seconds.
class BannerPageView final : public engine::PageView {
public:
    enum class PagingButtonType { Back = 0, Forward = 1 };

    static BannerPageView* createWithBannerLayers(const RefList<LayerBanner>& layers, Size size) {
        return engine::makeWith<BannerPageView>(&BannerPageView::initWithBannerLayers, layers, size);
    }

    int getCurrentBannerLayerIndex() const { return current_; }
    void setDelegate(BannerPageViewDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

    // A drag is a flick when it is quicker than the time and at least as long as the distance.
    PROPERTY(double, TimeThresholdForFlick, 0.25);
    PROPERTY(float, DistanceThresholdForFlick, 60);

private:
    bool initWithBannerLayers(const RefList<LayerBanner>& layers, Size size);
    void initPages();
    void initPagingButton();
    /// A page with a fresh copy of the banner so many places from the current one.
    Node* makePage(int offset) const;
    int indexAt(int offset) const;
    void onPushPagingButton(PagingButtonType type);
    void startAutoScroll();
    void autoScroll(float);
    void handleReleaseLogic() override;
    void pageViewDidTurning();

    RefList<LayerBanner> layers_;
    BannerPageViewDelegate* delegate_ = nullptr;
    int current_ = 0;
    /// 0 until the finger moves.
    double moveStart_ = 0;
};
