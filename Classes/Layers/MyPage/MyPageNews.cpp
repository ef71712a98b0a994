/*
 * Fills the room under the home screen's buttons with banners, in two strips when the room is
 * higher than 280 and in one otherwise. The frame's final height depends on that choice, so the
 * frame and the background below it are placed last; on a short screen, or where the frame does
 * not fit, the strip stands alone. `banners` feeds both the picture list and the strips, so the
 * two name the same banners.
 */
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

using Places = layout::mypage::NewsPlaces;
/// The least room that takes two strips; a screen no taller than this shows its one strip without a frame.
constexpr float kTwoStripsRoom = 280, kShortScreen = 960;

}  // namespace

RefList<BannerModel> MyPageNews::banners() {
    return ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
        BannerModelManager::BannerType::MyPageAll);
}

std::vector<std::string> MyPageNews::pictures() {
    std::vector<std::string> pictures = Banner::picturesOf(banners());
    std::ranges::move(UIGenerator::picturesNamedIn(Places::kPath), std::back_inserter(pictures));
    return pictures;
}

void MyPageNews::build(Node* screen, float top, const Rect& content) {
    // The room reaches from the content's foot up to `top`: with `top` at 500 and the foot at 100,
    // the layout's area is taken from a height of 400.
    const Rect area =
        spotRect(Places::kPath, Places::kArea, {{0, content.minY()}, {content.size.width, top - content.minY()}});
    const float height = area.size.height;
    const float width = area.size.width;
    const auto addStrip = [&](Banner* strip, float belowTop) { place(screen, strip, {width / 2, top - belowTop}); };
    const auto addStripAt = [&](Banner* strip, int spot) {
        place(screen, strip, spotRect(Places::kPath, spot, area).origin);
    };
    auto* frame = engine::NinePatch::create(partPicture(Places::kPath, Places::kFrame));
    // Without the frame's picture nothing is built, not even the strips.
    if (!frame) return;

    auto all = banners();
    if (height > kTwoStripsRoom) {
        // `!all.empty()` adds 0 or 1, so the iterator never passes the end of an empty list. Of
        // four banners the upper strip takes one and the lower three; a single banner leaves the
        // lower strip's list empty.
        const auto second = all.begin() + !all.empty();
        addStripAt(Banner::createWithBannerList({all.begin(), second}, 1), Places::kUpper);
        addStripAt(Banner::createWithBannerList({second, all.end()}, 1), Places::kLower);
        frame->setContentSize({width, height});
    } else {
        Banner* strip = Banner::createWithBannerList(all, 1);
        // The height that a frame needs to hold the strip and its margin. Without a frame the
        // strip is still placed as if one of this height were around it.
        const float framed = strip->getContentSize().height + spotRect(Places::kPath, Places::kMargin, {}).size.height;
        if (screen->getContentSize().height <= kShortScreen || frame->getContentSize().height > height)
            return addStrip(strip, framed / 2);
        // The frame only ever grows: at a needed height of 180, one of 150 is stretched to 180 and
        // one of 200 stays. The strip is then centred on whichever height results.
        if (frame->getContentSize().height < framed) frame->setContentSize({width, framed});
        addStrip(strip, frame->getContentSize().height / 2);
    }
    // Follows the sizing above, and the background's top edge is set at the foot of the finished
    // frame.
    arrange(Places::kPath, {{Places::kFrame, place(screen, frame, {})}}, area);
    place(screen, BaseSprite::create(partPicture(Places::kPath, Places::kBackground)),
          {0, top - frame->getContentSize().height}, anchor::kTopLeft);
}
