#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/CombinedSale/CombinedSaleNewcomerPopup.h"
#include "Layers/Item/PurchaseSingleItemPopup.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/News/NewsPopup.h"
#include "Layers/Shared/NewcomerAchievePopup.h"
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
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "layouts/home/my_page.h"

namespace {

using Stage = UserConfig::TutorialFinishedPopupType;

/// Moves on from a stage before its popup shows, so that a restart does not repeat it. False at any other stage.
bool leaveStage(Stage stage, Stage next) {
    if (UserConfig::getInstance()->getTutorialFinishedPopupType() != stage) return false;
    UserConfig::getInstance()->setTutorialFinishedPopupType(next);
    return true;
}

}  // namespace

void LayerMyPage::checkNews() {
    UserConfig* config = UserConfig::getInstance();
    if (config->getTutorialFinishedPopupType() != Stage::None || !stores::user()->getIsTutorialFinished()) return;
    const int latest = ModelManager::getInstance()->getNewsModelManager()->getLatestInfoId();
    const int now = stores::user()->getServerTime();
    isNewsPending_ =
        config->getNewsViewLatestInfoId() < latest || !CommonUtility::isSameDay(config->getNewsViewLatestTime(), now);
    config->setNewsViewLatestInfoId(latest);
    config->setNewsViewLatestTime(now);
}

void LayerMyPage::checkPopup() {
    // A popup may have led to another screen before it closed. The chain goes on at the next entry.
    if (!isCurrentScreen()) return;
    if (showNews() || showTutorialEnd() || grantLoginStamps() || offerNewcomerSet() || grantCampaignPresents() ||
        playEntryFlash()) {
        return;
    }
    NewcomerAchievePopup::showAchieved();
}

bool LayerMyPage::showNews() {
    NewsPopup* news = std::exchange(isNewsPending_, false) ? NewsPopup::create() : nullptr;
    if (!news) return false;
    news->onClosed(this, [this] { checkPopup(); });
    news->show();
    return true;
}

bool LayerMyPage::showTutorialEnd() {
    if (leaveStage(Stage::Guide, Stage::Present)) {
        isEndGuideShown_ = true;
        showGuide(UserConfig::TutorialFirstAccessType::MyPageButtonsOpen, 3);
        return true;
    }
    if (!leaveStage(Stage::Present, Stage::Closing)) return false;
    completeTutorial();
    return true;
}

void LayerMyPage::completeTutorial() {
    ModelManager* models = ModelManager::getInstance();
    const VariantList& presents = models->getStoryAPIModel()->getCharacterPresents();
    const PresentModel* present =
        presents.empty()
            ? nullptr
            : models->getPresentModelManager()->getPresentById(getInt(presents.front().asMap(), "present_item_id"));
    BaseItemModel* item = present ? present->getItem() : nullptr;
    if (!item) return checkPopup();

    using Layout = popups::mypage::MypageTutorialPresent;
    Popup* popup = Popup::open<Layout>("チュートリアル終了特典", {item->getName()});
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kOk, engine::guarded(this, [this] { checkPopup(); }));
    auto* box = place(popup->getContentLayer(), Presentbox::create(0.8f), {286, 350}, anchor::kTop);
    box->startAnimation();
    box->startEffect();
    box->startItemAnimation({item});
}

bool LayerMyPage::grantLoginStamps() {
    const std::vector<int> days = ModelManager::getInstance()->getLoginBonusModelManager()->getRecieveLoginCountList();
    if (days.empty()) return false;
    LoginBonusFlash::grant(this, this, days, false);
    return true;
}

void LayerMyPage::startLoginBonusFlash() {
    hideStatusArea(false);
    hideGlobalNavigation(false);
}

void LayerMyPage::finishLoginBonusFlash() {
    showStatusArea(true);
    showGlobalNavigation(true);
}

bool LayerMyPage::offerNewcomerSet() {
    if (!leaveStage(Stage::Closing, Stage::None)) return false;
    const auto* offer = ModelManager::getInstance()->getCombinedSaleModelManager()->getCombinedSaleNewcomerInfo();
    auto* popup = CombinedSaleNewcomerPopup::create(offer);
    if (!popup) return false;

    popup->setBannerTouchEndCallback(engine::guarded(this, [this, popup, id = offer->getCombinedSaleId()] {
        popup->hide();
        replaceLayerAsRootLayer(LayerType::CombinedSale, VariantMap{{"combined_sale_id", id}});
    }));
    popup->setGetNowTouchEndCallback([popup] {
        if (auto* purchase = PurchaseSingleItemPopup::create(ShopItemBaseModel::create(popup->getSet())))
            purchase->show();
    });
    popup->onDeclined(this, [this] { checkPopup(); });
    popup->show();
    return true;
}

bool LayerMyPage::grantCampaignPresents() {
    const auto open = ModelManager::getInstance()->getCampaignModelManager()->getExistLoginBonusCampaignModelList();
    if (open.empty()) return false;
    VariantList requests;
    open.front()->addCampaignLoginRequest(requests);
    open.front()->addRoundCampaignStatusRequest(requests);
    send(std::move(requests),
         {.done = [this, id = open.front()->getCampaignId()] { didGrantCampaignLoginBonus(id); }, .overlay = false});
    return true;
}

void LayerMyPage::didGrantCampaignLoginBonus(int campaignId) {
    const auto* campaign = ModelManager::getInstance()->getCampaignModelManager()->getCampaignModelById(campaignId);
    if (!campaign) return;
    const std::vector<int> ids = campaign->getPresentIdList();
    std::deque<RefPtr<CampaignItemGetPopup>> popups;
    for (const int id : ids) {
        if (auto* popup = CampaignItemGetPopup::create(id, campaign->getPopupImagePath())) popups.emplace_back(popup);
    }
    // Presents that the masters no longer know are passed over, and the greetings go on without them.
    if (popups.empty() && !ids.empty()) return checkPopup();
    auto* container = CampaignItemGetPopupsContainer::create();
    setCampaignItemGetPopupsContainer(container);
    container->setCampaignItemGetPopupList(std::move(popups));
    container->setFinishCallback([this] { checkPopup(); });
    container->show();
}

bool LayerMyPage::playEntryFlash() {
    EntryFlashModelManager* flashes = EntryFlashModelManager::getInstance();
    EntryFlashModel* flash = flashes->getEntryFlash(EntryFlashModelManager::EntryFlashType::MyPage);
    if (!flash || !CommonUtility::isAvailable(stores::user()->getServerTime(), flash->getStart(), flash->getEnd()))
        return false;

    flashes->setReadEntryFlash(flash);
    const auto didSetReadEntryFlash = [flashes] {
        const EntryFlashModel* read = flashes->getReadEntryFlash();
        StoryController::getInstance()->loadStory(StoryType::Other, read->getChapterId(), read->getTicketId(), true,
                                                  read->getAction(), false);
    };
    send(requests::readEntryFlash(*flash), {.done = didSetReadEntryFlash, .dialog = ErrorDialog::None});
    return true;
}
