/*
 * Opens the popups of the login bonus screen: its notice, the gifts of the month, the sale of
 * login stamps and the reward of a single day. They fill a layout with a list of values in the
 * order of its placeholders, and those with items then add thumbnails to the open popup. The sale
 * goes on to the purchase popup with the screen as its delegate, so that the use of a stamp comes
 * back to `didUseItem`.
 */
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/PurchasingQuantityPopup.h"
#include "Layers/LoginBonus/LayerLoginBonus.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/home/calendar.h"

using engine::Node;

namespace {

using namespace popups::login_bonus;

/// On the node that holds a layout's parts, `Layout::kContent`, from its bottom left.
template <class Layout>
BaseSprite* addThumbnail(Popup* popup, const BaseItemModel& item, Vec2 position) {
    BaseSprite* thumbnail = item.getThumbnailImage();
    // Makes `position` the left edge, which lets `showGiftsPopup` step along the row by the
    // widths. Without a content node the thumbnail is returned unattached.
    thumbnail->setAnchorPoint(anchor::kBottomLeft);
    thumbnail->setPosition(position);
    if (Node* base = findByTag(popup, Layout::kContent)) base->addChild(thumbnail);
    return thumbnail;
}

}  // namespace

void LayerLoginBonus::showNoticePopup() {
    Popup::open<LoginBonusNotice>("", {getLoginBonusModel()->getNoticeText()});
}

void LayerLoginBonus::showGiftsPopup() {
    std::vector<std::pair<int, const BaseItemModel*>> gifts;
    VariantList placeholders{getLoginBonusModel()->getGiftThumbnailImagePath()};
    for (const auto& gift : getLoginBonusModel()->getGiftItemInfoList()) {
        const auto* present =
            ModelManager::getInstance()->getPresentModelManager()->getPresentById(gift->getPresentId());
        const BaseItemModel* item = present ? present->getItem() : nullptr;
        // The cast gives null both for a missing item and for one that is no avatar; either way
        // the charm text stays empty.
        const auto* avatar = dynamic_cast<const AvatarItemModel*>(item);
        // Three values for each gift, after the one picture path: two gifts make seven. A gift
        // without an item still takes its three places, or the later gifts would slip into the
        // wrong ones.
        placeholders.insert(placeholders.end(), {gift->getDay(), item ? item->getName() : "",
                                                 avatar ? engine::format("魅力%dUP", avatar->getCharm()) : ""});
        // Only gifts with an item get a thumbnail, so this list can be shorter than the model's.
        if (item) gifts.emplace_back(gift->getDay(), item);
    }

    Popup* popup = Popup::open<LoginBonusAvatarSample>("今月もらえる限定アバター", placeholders);
    using Gifts = layout::login_bonus::LoginBonusGifts;
    const Vec2 first = spotRect(Gifts::kPath, Gifts::kFirst, {}).origin;
    // Only the left edge of this spot counts, and it is read as a distance, not as a place.
    const float gap = spotRect(Gifts::kPath, Gifts::kGap, {}).minX();
    float x = first.x;
    for (const auto& [day, item] : gifts) {
        BaseSprite* thumbnail = addThumbnail<LoginBonusAvatarSample>(popup, *item, {x, first.y});
        const Size size = thumbnail->getContentSize();
        auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(26, FontUtils::FontType::Bold),
                                               engine::format("%d日目", day));
        label->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        label->enableOutline(engine::color::kWhite, 3);
        thumbnail->addChild(label);
        arrange(Gifts::kPath, {{Gifts::kDay, label}});
        // Starting at 20, with thumbnails 100 wide and a gap of 10, the row runs 20, 130, 240.
        x += size.width + gap;
    }
}

void LayerLoginBonus::showStampSalePopup() {
    // The sale may have ended while the screen was open.
    const RefPtr<ShopItemBaseModel> stamp = getLoginBonusModel()->getLoginStampItemModel();
    if (!stamp) return;
    const std::string end = CommonUtility::getDateFromTimestamp(getLoginBonusModel()->getPurchaseLoginStampEnd(),
                                                                CommonUtility::DateFormat::MonthDay);
    Popup* popup =
        Popup::open<LoginBonusBuyLoginStamp>("【期間限定】ログインスタンプ販売", {end, stamp->getPointPrice()});
    popup->getTitleLabel()->setTTFConfig(FontUtils::getConfig(24, FontUtils::FontType::Bold));
    putInPlace(popup, LoginBonusBuyLoginStamp::kThumbnail, stamp->getThumbnailImage());
    popup->closeOnTap(LoginBonusBuyLoginStamp::kBuy, engine::guarded(this, [this, stamp] {
                          auto* purchase =
                              PurchasingQuantityPopup::createWithItemModel(stamp, PurchaseItemPopupType::Other);
                          // Makes the screen hear of the use of the stamp, which is what starts
                          // the flash for the newly stamped days.
                          purchase->setUseItemPopupDelegate(this);
                          purchase->show();
                      }));
}

void LayerLoginBonus::showDayPopup(int day, const PresentModel& present) {
    // The present must have an item, as it is used here without a check; `addDay` sets the tap
    // only for such days. `day` counts from 1.
    Popup* popup = Popup::open<LoginBonusCalendarSample>(engine::format("ログインボーナス %d日目 特典", day),
                                                         {present.getItem()->getName(), present.getItemDescription()});
    putInPlace(popup, LoginBonusCalendarSample::kThumbnail, present.getItem()->getThumbnailImage());
}
