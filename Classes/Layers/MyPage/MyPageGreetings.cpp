/*
 * Decides which notices greet the player on the home screen and starts them one at a time. A step
 * asks the model managers whether it is due; it returns false when there is nothing to show, and
 * otherwise opens a popup or sends a batch. `attach` has to come first, because it stores the
 * screen and the continuation that the popups run as they close. Two steps also depend on earlier
 * state: the news on a flag that `checkNews` raises beforehand, and the newcomers' offer on the
 * stage kept in `UserConfig`.
 */
#include "Layers/MyPage/MyPageGreetings.h"

#include "Animations/Presentbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Campaign/CampaignItemGetPopupsContainer.h"
#include "Layers/CombinedSale/CombinedSaleNewcomerPopup.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/News/NewsPopup.h"
#include "Layers/Shared/LoginBonusFlash.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/CombinedSale/CombinedSaleModelManager.h"
#include "Models/EntryFlash/EntryFlashModelManager.h"
#include "Models/EntryFlash/EntryFlashRequests.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "Models/News/NewsModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Shop/ShopItemBaseModel.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/SendBatch.h"
#include "layouts/home/my_page.h"

// Compares before it sets, so a stage can be left only once: with Closing to None, the first call
// stores None and returns true, and a second finds None and returns false.
bool MyPageGreetings::leaveStage(Stage stage, Stage next) {
    if (UserConfig::getInstance()->getTutorialFinishedPopupType() != stage) return false;
    UserConfig::getInstance()->setTutorialFinishedPopupType(next);
    return true;
}

void MyPageGreetings::attach(BaseLayerMain* screen, LoginBonusFlashDelegate* flash, std::function<void()> next) {
    screen_ = screen;
    flash_ = flash;
    // Bound to the screen once here, so that the steps below can hand `next_` on as it is.
    next_ = engine::guarded(screen, std::move(next));
}

void MyPageGreetings::checkNews() {
    UserConfig* config = UserConfig::getInstance();
    // Leaving early keeps the stored id and time untouched, so news that arrives during the
    // tutorial still counts as unseen at a later check.
    if (config->getTutorialFinishedPopupType() != Stage::None || !stores::user()->getIsTutorialFinished()) return;
    const int latest = ModelManager::getInstance()->getNewsModelManager()->getLatestInfoId();
    const int now = stores::user()->getServerTime();
    // Either a newer id or a new day is enough. With id 12 stored and 12 the latest, the news is
    // due if it was last noted yesterday and not if it was noted today; with 13 the latest it is
    // due either way.
    isNewsPending_ =
        config->getNewsViewLatestInfoId() < latest || !CommonUtility::isSameDay(config->getNewsViewLatestTime(), now);
    // Stored only after the comparison, which would otherwise compare the new values with
    // themselves. From here on the flag alone remembers that the news is due, and a second check
    // on the same day would clear it.
    config->setNewsViewLatestInfoId(latest);
    config->setNewsViewLatestTime(now);
}

bool MyPageGreetings::showNews() {
    // Reads and clears the flag in one step, so one check leads to one popup at most. The flag is
    // spent even when the popup cannot be created.
    NewsPopup* news = std::exchange(isNewsPending_, false) ? NewsPopup::create() : nullptr;
    if (!news) return false;
    news->onClosed(screen_, next_);
    news->show();
    return true;
}

bool MyPageGreetings::grantLoginStamps() {
    const std::vector<int> days = ModelManager::getInstance()->getLoginBonusModelManager()->getRecieveLoginCountList();
    if (days.empty()) return false;
    // `next_` is not passed here, unlike with the popups; the delegate given to `attach` goes
    // along instead.
    LoginBonusFlash::grant(screen_, flash_, days, false);
    return true;
}

bool MyPageGreetings::offerNewcomerSet() {
    // The stage is given up before the popup is created, so an offer that cannot be shown is not
    // tried again either.
    if (!leaveStage(Stage::Closing, Stage::None)) return false;
    const auto* offer = ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleNewcomerInfo();
    auto* popup = CombinedSaleNewcomerPopup::create(offer);
    if (!popup) return false;

    // The screen and the sale's id are copied into the callback, so the tap reads neither this
    // object nor the offer. The popup is hidden before the screen is replaced.
    popup->setBannerTouchEndCallback(
        engine::guarded(screen_, [screen = screen_, popup, id = offer->getCombinedSaleId()] {
            popup->hide();
            screen->replaceLayerAsRootLayer(LayerType::CombinedSale, VariantMap{{"combined_sale_id", id}});
        }));
    // The offer stays open behind the purchase, and the set is read from the popup at the moment
    // of the tap.
    popup->setGetNowTouchEndCallback([popup] {
        if (auto* purchase = PurchaseSingleItemPopup::create(ShopItemBaseModel::create(popup->getSet())))
            purchase->show();
    });
    // Only declining goes on to the next greeting; the banner's tap leaves the screen instead.
    popup->onDeclined(screen_, next_);
    popup->show();
    return true;
}

bool MyPageGreetings::showTutorialPresent() {
    ModelManager* models = ModelManager::getInstance();
    const VariantList& presents = models->getStoryAPIModel()->getCharacterPresents();
    // Only the first present of the answer is shown. The check for an empty list has to come
    // first, since `front()` on an empty list is undefined.
    const PresentModel* present =
        presents.empty()
            ? nullptr
            : models->getPresentModelManager()->getPresentById(getInt(presents.front().asMap(), "present_item_id"));
    BaseItemModel* item = present ? present->getItem() : nullptr;
    if (!item) return false;

    using Layout = popups::mypage::MypageTutorialPresent;
    Popup* popup = Popup::open<Layout>("チュートリアル終了特典", {item->getName()});
    // With the close button gone, the OK button is the one that is wired to `next_`.
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kOk, next_);
    auto* box = putInPlace(popup, Layout::kBox, Presentbox::create(0.8f));
    box->startAnimation();
    box->startEffect();
    box->startItemAnimation({item});
    return true;
}

bool MyPageGreetings::grantCampaignPresents(std::function<void(int campaignId)> granted) {
    // One call handles only the first campaign in the list.
    const auto open = ModelManager::getInstance()->getCampaignModelManager()->getExistLoginBonusCampaignModelList();
    if (open.empty()) return false;
    VariantList requests;
    open.front()->addCampaignLoginRequest(requests);
    open.front()->addRoundCampaignStatusRequest(requests);
    // Both requests travel in one batch. `next_` is not called here: `granted` carries on, with
    // the id by which `showCampaignPresents` finds the campaign again.
    sendBatch(screen_, std::move(requests),
              {.done = [granted = std::move(granted), id = open.front()->getCampaignId()] { granted(id); },
               .overlay = false});
    return true;
}

CampaignItemGetPopupsContainer* MyPageGreetings::showCampaignPresents(int campaignId) {
    const auto* campaign = ModelManager::getInstance()->getCampaignModelManager()->getCampaignModelById(campaignId);
    if (!campaign) return nullptr;
    const std::vector<int> ids = campaign->getPresentIdList();
    std::deque<RefPtr<CampaignItemGetPopup>> popups;
    for (const int id : ids) {
        // The queue holds references, so the popups stay alive while they wait their turn. Ids
        // without a popup are skipped: of 7, 8 and 9, with none for 8, the queue holds 7 and 9.
        if (auto* popup = CampaignItemGetPopup::create(id, campaign->getPopupImagePath(), screen_->getParentScene()))
            popups.emplace_back(popup);
    }
    // Presents that the masters no longer know are passed over, and the greetings go on without them.
    if (popups.empty() && !ids.empty()) {
        next_();
        return nullptr;
    }
    // A campaign with an empty id list also gets here, with an empty queue. The list and the
    // finish callback are set before the container shows.
    auto* container = CampaignItemGetPopupsContainer::create();
    container->setCampaignItemGetPopupList(std::move(popups));
    container->setFinishCallback(next_);
    container->show();
    return container;
}

bool MyPageGreetings::playEntryFlash() {
    EntryFlashModelManager* flashes = EntryFlashModelManager::getInstance();
    EntryFlashModel* flash = flashes->getEntryFlash(EntryFlashModelManager::EntryFlashType::MyPage);
    // The flash has to exist before its dates are read, and the server's time decides whether it
    // is running.
    if (!flash || !CommonUtility::isAvailable(stores::user()->getServerTime(), flash->getStart(), flash->getEnd()))
        return false;

    // Has to precede the batch: the callback below does not capture `flash` but asks the manager
    // for the flash marked as read.
    flashes->setReadEntryFlash(flash);
    const auto didSetReadEntryFlash = [flashes] {
        const EntryFlashModel* read = flashes->getReadEntryFlash();
        StoryController::getInstance()->loadStory(StoryType::Other, read->getChapterId(), read->getTicketId(), true,
                                                  read->getAction(), false);
    };
    // The story loads only once the batch is done. `next_` is not called on this path, which leads
    // into the story.
    sendBatch(screen_, requests::readEntryFlash(*flash), {.done = didSetReadEntryFlash, .dialog = ErrorDialog::None});
    return true;
}
