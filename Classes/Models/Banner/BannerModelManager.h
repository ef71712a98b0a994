#pragma once

#include "Models/Banner/BannerModel.h"
#include "Models/Store/AnswerStore.h"

/// The banners of each place. One is live for as long as the server lists it.
class BannerModelManager final : public AnswerStore {
public:
    enum class BannerType {
        MyPageAll,
        MyPageUpper,
        MyPageLower,
        ShopTop,
        FriendTop,
        FriendSearch,
        GachaTop,
        PresentBox,
        TicketEnd,
        Information,
        EventTop,
        EventShopTop,
        EventEnding,
        EventPartnerSelect,
    };

    BannerModelManager();

    /// The live ones in display order: the master's own records, with the server's link and period written in.
    RefList<BannerModel> getBannerModelsByBannerType(BannerType type);

private:
    void loadMaster();

    std::map<std::string, RefList<BannerModel>> master_;
};
