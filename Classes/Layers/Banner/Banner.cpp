/*
 * Puts a page view of banners above a row of dots and keeps the two in step. The view reports each
 * turn to this class as its delegate, and the dots then take over its index. A timer counts the
 * clock on from the server time read at the start.
 */
#include "Layers/Banner/Banner.h"

#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/PageControl.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "layouts/home/my_page.h"

Banner* Banner::createWithBannerType(BannerModelManager::BannerType type, float scale) {
    return createWithBannerList(ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(type),
                                scale);
}

std::vector<std::string> Banner::picturesOf(const RefList<BannerModel>& models) {
    std::vector<std::string> pictures = LayerBanner::picturesOf(models);
    // A lone banner has nothing to turn to, so no arrows or dots are needed.
    if (models.size() < 2) return pictures;
    for (const char* layout : {layout::banner::PagingArrows::kPath, layout::banner::PageControl::kPath})
        std::ranges::move(UIGenerator::picturesNamedIn(layout), std::back_inserter(pictures));
    return pictures;
}

bool Banner::initWithBannerList(const RefList<BannerModel>& models, float scale) {
    if (!Layer::init()) return false;
    // Set before the pages are made, as they are given this object to read the time from.
    clock_ = ModelManager::getInstance()->getUserModel()->getServerTime();
    schedule("clock", 1, [this](float seconds) { updateTimeFromBannerDisplayElapsedTime(seconds); });

    RefList<LayerBanner> pages;
    Size size(LayerBanner::widthAt(scale), 0);
    for (const auto& model : models) {
        pages.emplace_back(LayerBanner::createWithBannerModel(model, this, scale));
        // The strip is as tall as its tallest banner.
        size.height = std::max(size.height, pages.back()->getContentSize().height);
    }
    auto* view = BannerPageView::createWithBannerLayers(pages, size);
    view->setDelegate(this);

    dots_ = PageControl::create();
    dots_->setNumberOfPages(static_cast<int>(pages.size()));
    // The view got its delegate only after its own setup, so the first dot is chosen here.
    dots_->setCurrentPage(view->getCurrentBannerLayerIndex());
    const Size dots = dots_->getContentSize();

    setContentSize({size.width, size.height + dots.height});
    view->setPosition(0, dots.height);
    // Centred under the strip: dots 100 wide under 600 start at 250.
    dots_->setPosition((size.width - dots.width) / 2, 0);
    addChild(view);
    addChild(dots_);
    return true;
}

void Banner::handleURL(const std::string& url, const engine::Node* banner) {
    LOG("url=%s", url.c_str());
    ApplicationFunctionHandler::handleURL(url, Navigator::of(banner));
}

void Banner::bannerPageViewDidTurning(BannerPageView* view) {
    dots_->setCurrentPage(view->getCurrentBannerLayerIndex());
}
