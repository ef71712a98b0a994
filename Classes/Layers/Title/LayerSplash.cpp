#include "Layers/Title/LayerSplash.h"

#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Platform/VideoPlayer.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/TimeCountManager.h"
#include "UtilClasses/UserConfig.h"

namespace {

constexpr int kBytesWithoutNotice = 20'000'000;
constexpr float kFirstDelay = 0.1f;
constexpr float kDelayAfterNotice = 0.5f;
constexpr char kStopwatch[] = "GetUserInfo";

}  // namespace

DownloadType LayerSplash::downloadSelection() {
    return stores::isTutorialFinished() ? DownloadType::All : DownloadType::Tutorial;
}

bool LayerSplash::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    showLoadingLayer(true, LoadingType::Character);
    if (!UserConfig::getInstance()->getIsPlayVideo()) VideoPlayer::prepare();
    return true;
}

void LayerSplash::onEnterTransitionDidFinish() {
    BaseLayerMain::onEnterTransitionDidFinish();
    // The title's answer brings the version file, and with it the queue of what to download. A return after a day
    // comes here from wherever the player was, even from a title still waiting for that answer after the cache was
    // cleared: without the version file there would be nothing to download, and the avatars would be built from
    // archives that are not there.
    if (!ResourceDownloadClient::getLatestHash().empty()) return startLoad();
    send({ScreenRequests::top()},
         {.done = [this] { startLoad(); }, .dialog = ErrorDialog::RetryOnly, .overlay = false});
}

void LayerSplash::startLoad() {
    const bool isLarge = ResourceDownloadClient::getDownloadSize(downloadSelection()) > kBytesWithoutNotice;
    after(kFirstDelay, isLarge ? &LayerSplash::showDownloadNotice : &LayerSplash::nextAction);
}

void LayerSplash::after(float seconds, void (LayerSplash::*step)()) {
    scheduleOnce("step", seconds, [this, step](float) { (this->*step)(); });
}

void LayerSplash::showDownloadNotice() {
    auto* dialog = SystemDialog::create(
        "データダウンロード",
        "ゲームデータを取得します。\n通信状況により時間が掛かることがあるため、Wi-Fiの利用をおすすめします。", "はい",
        "いいえ");
    dialog->setRetryCallback(engine::guarded(this, [this] { after(kDelayAfterNotice, &LayerSplash::nextAction); }));
    dialog->setCancelCallback(engine::guarded(this, [this] { after(kDelayAfterNotice, &LayerSplash::replaceAction); }));
    dialog->show();
}

void LayerSplash::replaceAction() {
    hideLoadingLayer(false, LoadingType::Character);
    replaceLayerAsRootLayer(LayerType::Title, false);
}

void LayerSplash::nextAction() {
    isDownloading_ = ResourceDownloadClient::isExistsDownloadQue(downloadSelection());
    if (isDownloading_) download([this] { didFinishDownload(); });
    if (!UserConfig::getInstance()->getIsPlayVideo()) {
        auto* movie = VideoPlayer::create("video/video.mp4", this);
        addChild(movie, 0);
        movie->play();
        AdSDKSender::sendGoogleAnalytics("Screen", "Show", "OpeningMovie", 1);
    }
    continueWhenReady();
}

void LayerSplash::download(std::function<void()> done) {
    showProgress(true, LoadingType::Character);
    auto* client = ResourceDownloadClient::create();
    client->setDelegate(this);
    client->download(engine::guarded(this,
                                     [this, done = std::move(done)] {
                                         hideProgress(LoadingType::Character);
                                         done();
                                     }),
                     ResourceDownloadClient::ThreadType::Network, downloadSelection());
}

void LayerSplash::didFinishDownload() {
    isDownloading_ = false;
    continueWhenReady();
}

void LayerSplash::didFinishVideo(VideoPlayerStatus::PlayedStatus) {
    UserConfig::getInstance()->setIsPlayVideo(true);
    continueWhenReady();
}

void LayerSplash::continueWhenReady() {
    if (isDownloading_ || !UserConfig::getInstance()->getIsPlayVideo() || hasSentBatch_) return;
    hasSentBatch_ = true;
    userInit();
}

void LayerSplash::userInit() {
    if (!AvatarItemDBHelper::isLatestAvatarItemTable()) {
        LOG("アバターのテーブルが最新でない時");
        AvatarItemDBHelper::createAllTables();
    }
    // The title is behind us, so the statements that the answers and the downloads will need can be prepared meanwhile.
    for (const char* database : {Model::kDatabase, AvatarItemDBHelper::kDatabase, ResourceDBHelper::kDatabaseName})
        DBHelper::prepareAhead(database);

    TimeCountManager::getInstance()->startTimeCounter(kStopwatch);
    const auto updateSetting = [this] {
        const int milliseconds = TimeCountManager::getInstance()->finishTimeCounter(kStopwatch);
        AdSDKSender::sendIntervalGoogleAnalytics(kStopwatch, milliseconds, "", "");
        didLoadResources();
    };
    // A return after a day comes here without the title, so the answer may be the first to tell of an update: what it
    // queued is downloaded before the game goes on, and the avatars are built again from what it brings.
    const auto downloadFirst = [this, updateSetting] {
        if (!ResourceDownloadClient::isExistsDownloadQue(downloadSelection())) return updateSetting();
        download(updateSetting);
    };
    send(ScreenRequests::startUp(), {.done = updateSetting,
                                     .resourcesChanged = downloadFirst,
                                     .dialog = ErrorDialog::RetryOnly,
                                     .overlay = false,
                                     .autoRetry = true});
    // My Page follows at once, as soon as the answers are stored, and its largest pictures are decoded meanwhile on a
    // worker thread, as far as the store knows them from the last time.
    if (ModelManager::getInstance()->getUserModel()->getIsTutorialFinished())
        prefetchPictures(LayerMyPage::picturesAtOpen());
}

void LayerSplash::didLoadResources() {
    hideLoadingLayer(false, LoadingType::Character);
    if (!ModelManager::getInstance()->getUserModel()->getIsTutorialFinished())
        return StoryController::getInstance()->loadStoryFromServer();
    replaceLayerAsRootLayer(LayerType::MyPage, {{"fromTop", true}});
}
