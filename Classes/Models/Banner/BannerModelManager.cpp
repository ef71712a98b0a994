/*
 * Joins the banner master, kept in memory after the first query, with the server's list of live
 * banners, which is saved in a table when its answer arrives. A query walks the master records of
 * one place, drops those without a row in the table, writes the server's values into the rest and
 * sorts them. The records are shared, so a later query also changes the banners that an earlier
 * one returned.
 */
#include "Models/Banner/BannerModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

namespace {

/// In the order of `BannerType`.
constexpr const char* kPlaceKeys[] = {"mypage_all",   "mypage_upper",        "mypage_lower", "shop_top",
                                      "friend_top",   "friend_search",       "gacha_top",    "presentbox",
                                      "ticketend",    "information",         "event_top",    "event_shop_top",
                                      "event_ending", "event_partner_select"};

Table liveBanners() {
    return Model::table(Model::TableType::BannerList);
}

void saveBannerList(const VariantMap& data) {
    liveBanners().rewriteFromFirstChange(
        getList(data, out::kBannerList),
        {{"banner_id", out::kBannerId}, Column::text("url", out::kUrl), {"start", out::kStart}, {"end", out::kEnd}});
}

}  // namespace

BannerModelManager::BannerModelManager() {
    stores(action::kBannerList, saveBannerList);
}

RefList<BannerModel> BannerModelManager::getBannerModelsByBannerType(BannerType type) {
    const auto place = static_cast<std::size_t>(type);
    if (master_.empty()) loadMaster();
    // The type is an index into kPlaceKeys, so the enum and the array must change together:
    // MyPageUpper is 1 and gives "mypage_upper". A negative type becomes a huge number in the cast
    // and is refused here too.
    if (place >= std::size(kPlaceKeys) || !master_.contains(kPlaceKeys[place])) return {};

    RefList<BannerModel> banners;
    for (BannerModel* banner : master_.at(kPlaceKeys[place])) {
        // Where a banner has several rows, the one with the highest rowid counts.
        const VariantMap row = liveBanners().row("where banner_id = ? order by rowid desc", {banner->getBannerID()});
        if (row.empty()) continue;
        if (const std::string url = getString(row, "url"); !url.empty()) banner->setLinkURL(url);
        banner->setStart(getInt(row, "start"));
        banner->setEnd(getInt(row, "end"));
        banners.emplace_back(banner);
    }
    // Orders 2, 1, 1 become 1, 1, 2, with the two equal banners still in the master's order.
    std::ranges::stable_sort(banners, {}, [](const BannerModel* banner) { return banner->getOrder(); });
    return banners;
}

void BannerModelManager::loadMaster() {
    for (const auto& [place, entries] : JsonUtils::getMapFromFilePath("banner/json/banner.json"))
        master_[place] = recordsFrom<BannerModel>(entries.asList());
}
