/*
 * Sends the grant and loads the effect's pictures at the same time, and builds the flash when the
 * later of the two is done. The flash then plays the stamp effect over a full-screen blocker; a
 * tap on it opens the popup, whose box throws out the items one by one and calls back here to name
 * each. The button wakes only after the last item. The days left in days_ and the counter thrown_
 * tie each throw to its day, and isPushed_ decides which of two closing events the delegate gets.
 */
#include "Layers/Shared/LoginBonusFlash.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "layouts/home/my_page.h"

namespace {

constexpr int kZOrder = 3;
using Daily = popups::login_bonus::LoginBonusFlashDaily;
using ByItem = popups::login_bonus::LoginBonusFlashByItem;
// Code below looks parts up by the daily form's tags in both popups, which works only while these
// numbers agree.
static_assert(Daily::kContent == ByItem::kContent && Daily::kDay == ByItem::kDay && Daily::kItem == ByItem::kItem);
constexpr int kTomorrowTags[] = {Daily::kTomorrowPlate, Daily::kTomorrow, Daily::kTomorrowItem};

/// Null when the calendar has no such day, or the masters no such item.
BaseItemModel* rewardOf(const LoginBonusModel* bonus, int day) {
    // Days count from 1 and the list from 0, so day 1 reads index 0; day 0 and a day past the end
    // give null.
    if (!bonus || day < 1 || day > std::ssize(bonus->getItemInfoList())) return nullptr;
    const int presentId = bonus->getItemInfoList()[day - 1]->getPresentId();
    const PresentModel* present = ModelManager::getInstance()->getPresentModelManager()->getPresentById(presentId);
    return present ? present->getItem() : nullptr;
}

}  // namespace

void LoginBonusFlash::grant(BaseLayerMain* screen, LoginBonusFlashDelegate* delegate, std::vector<int> days,
                            bool byItem) {
    // The stamp's pictures are decoded on a worker thread while the grant is on its way, and the stamp shows once
    // both have come, so that the frame that shows it does not decode them.
    struct Stamp {
        // These references keep the decoded textures alive until the effect has been set up.
        std::vector<RefPtr<engine::Texture>> pictures;
        bool isDecoded = false;
        // Set only when the grant's answer comes before the pictures.
        std::function<void()> show;
    };
    const auto stamp = std::make_shared<Stamp>();
    const std::vector<std::string> paths = SSEffectManager::getInstance()->getPictures(effect::kLoginBonus);
    BaseSprite::prefetch(paths, [stamp, paths] {
        stamp->pictures = BaseSprite::cached(paths);
        stamp->isDecoded = true;
        // The callback holds the stamp that holds it, so it is moved out before it runs; this
        // breaks the cycle and keeps it from running twice.
        if (stamp->show) std::exchange(stamp->show, {})();
    });
    const auto show = [=] {
        // The flash hides the frame, which now belongs to another screen. The presents wait in the box.
        if (!screen->isCurrentScreen()) return;
        LoginBonusFlash* flash = create(days);
        flash->setDelegate(delegate);
        screen->addChild(flash, kZOrder);
        flash->showLoginBonusFlash(screen->getContentSize(), byItem);
        stamp->pictures.clear();
    };
    const auto didGrantLoginBonus = [stamp, show, screen] {
        if (stamp->isDecoded) return show();
        // The pictures may take longer than the screen lives, so the waiting callback is tied to
        // the screen.
        stamp->show = engine::guarded(screen, show);
    };
    VariantList requests;
    Request::append(requests, {action::kLoginstamp, action::kGrantLoginstamp, action::kGetPresent});
    sendBatch(screen, std::move(requests), {.done = didGrantLoginBonus, .overlay = false});
}

void LoginBonusFlash::tell(void (LoginBonusFlashDelegate::*event)()) {
    if (delegate_) return (delegate_->*event)();
    LOG("LoginBonusFlash: delegate is null");
}

void LoginBonusFlash::showLoginBonusFlash(Size size, bool byItem) {
    tell(&LoginBonusFlashDelegate::startLoginBonusFlash);
    // It covers the whole screen under the effect and takes the taps that miss it. The effect is
    // its child, so removing it ends both.
    auto* blocker = place(this, TouchableSprite::create(), {}, anchor::kBottomLeft);
    blocker->setContentSize(size);
    blocker->setTouchEndCallback([](Node*) { LOG("ブロック"); });

    SSEffect* stamp = SSEffectManager::getInstance()->getEffect(effect::kLoginBonus, true);
    stamp->setPosition(size.center());
    stamp->setButtonTouchEndCallback([this, blocker, byItem] {
        tell(&LoginBonusFlashDelegate::finishLoginBonusFlash);
        showPopup(byItem);
        // Comes last, since it also takes away the effect whose callback is running.
        blocker->removeFromParent();
    });
    blocker->addChild(stamp);
    stamp->play();
}

void LoginBonusFlash::showPopup(bool byItem) {
    LoginBonusModelManager* bonuses = ModelManager::getInstance()->getLoginBonusModelManager();
    const LoginBonusModel* bonus = bonuses->getLoginBonusModel();
    // The day after the current login count: with a count of 3 this is day 4. After the calendar's
    // last day it is null, and the name below becomes empty.
    const BaseItemModel* tomorrow = rewardOf(bonus, bonuses->getLoginCount() + 1);
    const VariantList placeholders{bonus ? bonus->getPopupImagePath() : "", tomorrow ? tomorrow->getName() : ""};
    popup_ = byItem ? Popup::open<ByItem>("", placeholders) : Popup::open<Daily>("", placeholders);
    popup_->setDelegate(this);
    Node* base = findByTag(popup_, Daily::kContent);
    // Without the content node the popup stays without a button and box, and button_ stays null.
    if (!base) return;
    // The form by item is then left by its OK button, which works once the items are out.
    if (byItem) popup_->hideCloseButton();
    for (const int tag : kTomorrowTags) {
        // Only the daily form has these parts; they are hidden when there is nothing to announce
        // for tomorrow.
        if (!byItem) setShown(base, tag, tomorrow != nullptr);
    }

    const char* picture = byItem ? "common/button/common_button_ok.png" : "login_bonus/login_bonus_button_login.png";
    button_ = putInPlace(base, Daily::kButton, KRTButton::create(picture));
    // Kept off until didFinishItemAnimation, so that the popup is not left by it while items are
    // still being thrown.
    button_->setTouchEnable(false);
    onTap(button_, engine::guarded(this, [this, byItem] {
              // Must be set before hide, as popupRemoved reads it to tell this way out from the
              // others.
              isPushed_ = !byItem;
              if (isPushed_ && delegate_) delegate_->didPushLayerLoginBonus();
              popup_->hide();
          }));

    // Days without a known reward are dropped here too, so that days_ and the items match index by
    // index. If day 4 of {3, 4, 5} has none, {3, 5} remains and the second throw is labelled day
    // 5.
    std::erase_if(days_, [bonus](int day) { return !rewardOf(bonus, day); });
    RefList<BaseItemModel> items;
    for (const int day : days_) items.emplace_back(rewardOf(bonus, day));
    auto* box = putInPlace(base, Daily::kBox, Presentbox::create(0.7f));
    box->setDelegate(this);
    box->startItemAnimation(items);
}

void LoginBonusFlash::startItemAnimation(BaseItemModel* item) {
    // Each throw takes the next day; at() throws if the box were to report more items than there
    // are days.
    setText(popup_, Daily::kDay, engine::format("%d日目ログインボーナス特典", days_.at(thrown_++)));
    setText(popup_, Daily::kItem, item->getName());
}

void LoginBonusFlash::didFinishItemAnimation() {
    if (button_) button_->setTouchEnable(true);
}

void LoginBonusFlash::popupRemoved(Popup*) {
    // The OK button of the form by item also ends here, since it leaves isPushed_ false.
    if (!isPushed_ && delegate_) delegate_->didRemoveLoginBonusPopup();
}
