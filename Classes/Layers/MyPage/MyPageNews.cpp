#include "Layers/MyPage/MyPageNews.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Banner/Banner.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/ModelManager.h"
#include "engine/scene/NinePatch.h"
#include "layouts/home/my_page.h"

using engine::Node;

namespace {

using Pictures = layout::mypage::MypageNews;
/// The room kept free above the foot of the content area, and the least room that takes two strips.
constexpr float kFootGap = 16, kTwoStripsRoom = 280;
/// A frame's margin around its one strip; a screen no taller than this shows that strip without a frame.
constexpr float kFrameMargin = 20, kShortScreen = 960;

}  // namespace

RefList<BannerModel> MyPageNews::banners() {
    return ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
        BannerModelManager::BannerType::MyPageAll);
}

std::vector<std::string> MyPageNews::pictures() {
    std::vector<std::string> pictures = Banner::picturesOf(banners());
    std::ranges::move(UIGenerator::picturesNamedIn(Pictures::kPath), std::back_inserter(pictures));
    return pictures;
}

void MyPageNews::build(Node* screen, float top, const Rect& content) {
    const float height = top - content.minY() - kFootGap;
    const float width = content.size.width;
    const auto addStrip = [&](Banner* strip, float belowTop) { place(screen, strip, {width / 2, top - belowTop}); };
    auto* frame = engine::NinePatch::create(partPicture(Pictures::kPath, Pictures::kFrame), {310, 65, 20, 20});
    if (!frame) return;

    auto all = banners();
    if (height > kTwoStripsRoom) {
        const auto second = all.begin() + !all.empty();
        addStrip(Banner::createWithBannerList({all.begin(), second}, 1), height / 4);
        addStrip(Banner::createWithBannerList({second, all.end()}, 1), height * 3 / 4);
        frame->setContentSize({width, height});
    } else {
        Banner* strip = Banner::createWithBannerList(all, 1);
        const float framed = strip->getContentSize().height + kFrameMargin;
        if (screen->getContentSize().height <= kShortScreen || frame->getContentSize().height > height)
            return addStrip(strip, framed / 2);
        if (frame->getContentSize().height < framed) frame->setContentSize({width, framed});
        addStrip(strip, frame->getContentSize().height / 2);
    }
    place(screen, frame, {0, top}, anchor::kTopLeft);
    place(screen, BaseSprite::create(partPicture(Pictures::kPath, Pictures::kBackground)),
          {0, top - frame->getContentSize().height}, anchor::kTopLeft);
}
