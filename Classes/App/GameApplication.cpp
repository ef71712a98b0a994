/*
 * Carries the game through its launch, its stay in the background and its return. The launch sets
 * up search paths, screen fit, databases and volumes, in that order, and then asks for the title.
 * Going away stores the time and whether the music was already paused, and the return reads both:
 * a day or more away leads to the splash, a shorter stay to a batch of requests, after which a
 * waiting download also leads to the splash.
 */
#include "App/GameApplication.h"

#include "App/SceneMain.h"
#include "App/SceneManager.h"
#include "App/ShellWiring.h"
#include "Layers/Title/LayerSplash.h"
#include "Models/Device/DeviceModelManager.h"
#include "Models/Model.h"
#include "Models/ModelManager.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Platform/VideoPlayer.h"
#include "UtilClasses/Platform/WebView.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/TimeCountManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

using engine::Director;
using engine::FileUtils;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    Print::size(Director::getInstance()->getFrameSize(), "device size");
    LOG("\n\n\n保存場所:%s\n\n", CommonUtility::getWritablePath().c_str());
    engine::Random::seed(engine::Clock::milliseconds());
    TimeCountManager::getInstance()->startTimeCounter("InitializeGame");
    if (!UserConfig::getInstance()->getIsPlayVideo())
        TimeCountManager::getInstance()->startTimeCounter("NewUserInitialization");

    addSearchPaths();
    fitToScreen();
    Director::getInstance()->setAnimationInterval(1.0 / 60);
    ShellWiring::install();
    prepareDatabases();

    SoundManager::getInstance()->setMasterBgmVolume(UserConfig::getInstance()->getBgmVolume());
    SoundManager::getInstance()->setMasterEffectVolume(UserConfig::getInstance()->getSeVolume());
    UserConfig::getInstance()->setDebugAutoPlayFlag(false);
    // The title is asked for last, when the paths, the design size, the databases and the volumes
    // are in place.
    SceneManager::goToMain(LayerType::Title);
    return true;
}

void GameApplication::addSearchPaths() {
    FileUtils::addSearchPath(CommonUtility::getWritablePath());
    FileUtils::addSearchPath("sdcard");
    // Pictures are made for this one tier, whatever the device.
    _resource = {{640, 1136}, "md"};
    LOG("リソースのタイプ: %s", _resource.directory.c_str());
    FileUtils::addSearchPath(_resource.directory);
}

// What is found goes only to the log, since the picture tier is already fixed in `addSearchPaths`.
// A device that is not listed is passed over.
void GameApplication::lookUpDevice() {
    const std::string name = CommonUtility::getDeviceName();
    LOG("デバイス名: %s", name.c_str());
    if (const DeviceModel* device =
            ModelManager::getInstance()->getDeviceModelManager()->checkDeviceByDeviceName(name)) {
        LOG("listed with resource type %d", static_cast<int>(device->getResourceType()));
    }
}

void GameApplication::fitToScreen() {
    Director* director = Director::getInstance();
    const float aspect = director->getFrameSize().width / director->getFrameSize().height;
    // True for a frame that is wider in proportion than the design. An upright 3:4 frame gives
    // 0.75, so a design of 0.56 would set it. Such a frame keeps the design's height and has its
    // spare room at the sides; the others keep the width and have it in the height.
    _adjustFlag = aspect > kDesignSize.width / kDesignSize.height;
    if (_adjustFlag) LOG("端末の横縦比が%f、調整必要があります", aspect);
    director->setDesignResolutionSize(
        kDesignSize, _adjustFlag ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth);
    // Read after the resolution is set, because the visible size depends on it. On a wide frame
    // the design size is used instead, so the spare room at the sides is not counted.
    _appVisibleSize = _adjustFlag ? kDesignSize : director->getVisibleSize();
}

void GameApplication::prepareDatabases() {
    // The lookup makes the model registry, so the player's record is the last run's until this run's first answer. A
    // record that was damaged has been started afresh, and is empty.
    if (DBHelper::isExistDatabase(Model::kDatabase) && !DBHelper::hasTables(Model::kDatabase)) {
        // Only for a file that is there but has no tables; the lookup below then finds tables to
        // read.
        ModelManager::createTable();
    }
    lookUpDevice();
    // Answers are only ever good for one run.
    ModelManager::initTable();

    if (!DBHelper::hasTables(ResourceDBHelper::kDatabaseName)) ResourceDownloadClient::initTable();
    // With the creation times in place nothing is left to do, and a waiting queue is kept.
    if (ResourceDBHelper::isCreateTimeTable()) return;
    // A queue left by an earlier version of the app has no creation times, and cannot be worked off.
    if (ResourceDownloadClient::isExistsDownloadQue(LayerSplash::downloadSelection())) {
        CommonUtility::clearCache();
    } else {
        // No queue is waiting, so nothing has to be thrown away and the creation times are simply
        // added.
        ResourceDBHelper::createMasterCreateTime();
    }
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->pause();
    Director::getInstance()->stopAnimation();
    // Read before the pause on the next line. Afterwards it could no longer tell music that was
    // already silent from music silenced here.
    wasBgmPaused_ = SoundManager::getInstance()->isBgmPaused();
    SoundManager::getInstance()->pauseBgm();
    SoundManager::getInstance()->pauseAllEffects();
    UserConfig::getInstance()->setBackgroundGoneTime(CommonUtility::getClientTime());
}

void GameApplication::applicationWillEnterForeground() {
    // A movie keeps the game paused and its music silent until it ends, and then lets both go itself. Its own sound
    // is an effect.
    if (VideoPlayer::isPlaying()) return SoundManager::getInstance()->resumeAllEffects();
    Director::getInstance()->resume();
    Director::getInstance()->startAnimation();
    if (!wasBgmPaused_) SoundManager::getInstance()->resumeBgm();
    SoundManager::getInstance()->resumeAllEffects();
    // Just one of the two happens: a trip to the splash makes the check for updates needless.
    isOverBackgroundTime() ? SceneManager::goToSplash() : checkUpdate();
}

bool GameApplication::isOverBackgroundTime() {
    // The limit is 24 * 60 * 60 = 86400 seconds and is itself included: 86400 away counts as over,
    // 86399 does not.
    return CommonUtility::getClientTime() - UserConfig::getInstance()->getBackgroundGoneTime() >= kSecondsPerDay;
}

void GameApplication::checkUpdate() {
    SceneMain* scene = SceneMain::getRunning();
    if (!scene || WebView::isExist()) return;
    const BaseLayerMain* screen = scene->getCurrentMainLayer();
    const LayerType type = screen->getLayerType();
    // These screens are left alone, as are a loading screen, an open web view and a moment with no
    // running scene: no request is sent.
    if (type == LayerType::Title || type == LayerType::Splash || type == LayerType::BrennixTop) return;
    if (screen->isLoadingLayer()) return;

    sendBatch(
        scene,
        {ScreenRequests::top(), Request::getRequestParam(action::kStatus), Request::getRequestParam(action::kBadge)},
        {.done = didCheckUpdate, .dialog = ErrorDialog::RetryOnly});
}

void GameApplication::didCheckUpdate() {
    // Without a waiting download the player stays on the current screen.
    if (ResourceDownloadClient::isExistsDownloadQue(LayerSplash::downloadSelection())) SceneManager::goToSplash();
}
