/*
 * Hands callbacks and one presenter object to the network, popup, story, item, sound and download
 * code, so that these can act on the scene that shows without knowing the screens. A single
 * install call registers everything. The callbacks that need a scene ask for the running one each
 * time they are invoked, so a change of scene needs no new registration.
 */
#include "App/ShellWiring.h"

#include "App/AppUpdatePopup.h"
#include "App/MaintenancePopup.h"
#include "App/SceneMain.h"
#include "BaseClasses/Popup.h"
#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Layers/Item/UseItemResultPopup.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Layers/Title/LayerTop.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/User/ServerTime.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ApiPresenter.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"
#include "UtilClasses/Platform/HostEntries.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

// A null popup is skipped, so callers can pass a factory's result straight in.
void showIfBuilt(Popup* popup) {
    if (popup) popup->show();
}

// The overlay calls use the running main scene without checking for null, so isMainSceneRunning
// has to hold before them. The same goes for both popup calls, since they clear the overlays first
// through uncover.
class Presenter final : public ApiPresenter {
    bool isMainSceneRunning() override { return SceneMain::getRunning(); }
    void showLoadingLayer(bool animated, LoadingType type) override {
        SceneMain::getRunning()->showLoadingLayer(animated, type);
    }
    void hideLoadingLayer(bool animated, LoadingType type) override {
        SceneMain::getRunning()->hideLoadingLayer(animated, type);
    }

    bool hasMaintenancePopup() override { return MaintenancePopup::isExist(); }
    void showMaintenancePopup(const std::string& title, const std::string& message,
                              const std::string& script) override {
        uncover();
        showIfBuilt(MaintenancePopup::create(title, message, script));
    }

    bool hasAppUpdatePopup() override { return AppUpdatePopup::isExist(); }
    void showAppUpdatePopup(const std::string& url) override {
        uncover();
        showIfBuilt(AppUpdatePopup::create(url));
    }

    /// The batch is never reported, so an overlay that its sender put up would hide the popup for good.
    void uncover() {
        // A hide call names a single type, and the one in use is not known here, so each is hidden
        // in turn and without animation. A type added to LoadingType is covered only once it joins
        // this list.
        for (const LoadingType type : {LoadingType::Simple, LoadingType::Normal, LoadingType::Character}) {
            hideLoadingLayer(false, type);
        }
    }
};

// The host can call this while a scene other than the main one runs; there is then nothing to
// hide.
void hideSimpleOverlay() {
    if (SceneMain* scene = SceneMain::getRunning()) scene->hideLoadingLayer(true, LoadingType::Simple);
}

}  // namespace

void ShellWiring::install() {
    // Static because the client is given its address, which must stay valid after install returns.
    static Presenter presenter;
    KRTHttpClientApi::setPresenter(&presenter);
    CommonUtility::setHooks({.showPrompt = [](const std::string& text) { showIfBuilt(Popup::createPrompt(text)); },
                             .initApiTables = ModelManager::initTable,
                             .prepareApiTables = ModelManager::prepareInitTable});
    UseItemResultPopup::setReadOnStory([] { StoryController::getInstance()->loadStoryFromServer(); });
    // The two flows that run between screens change the screens of the scene that shows as they act.
    StoryController::scenes().set([]() -> Navigator* { return SceneMain::getRunning(); });
    // The stated return type makes the lambda give a Navigator pointer; it is null while no main
    // scene runs.
    ItemPopupManager::scenes().set([]() -> Navigator* { return SceneMain::getRunning(); });
    // Popups lie over whichever scene shows, the title's and the loading's as well as the screens'.
    Popup::setSceneSource([] { return engine::Director::getInstance()->getRunningScene(); });
    // startGameMain passes on whatever getRunning gives, null included, whereas hideSimpleOverlay
    // checks for null itself.
    HostEntries::install({.startGameMain = [] { LayerTop::moveToMain(SceneMain::getRunning()); },
                          .hideLoadingLayer = hideSimpleOverlay});

    SoundManager::getInstance()->setServerTimeSource(serverTime);
    ResourceDownloadClient::setExtractedHook("sound", [] { SoundManager::getInstance()->reloadMaster(); });
    // The tables are made within the hook itself, while the retry of the sheets goes through the
    // scheduler and so runs later, on the main thread.
    ResourceDownloadClient::setExtractedHook("avatar", [] {
        AvatarItemDBHelper::createAllTables();
        // A sheet that could not be read may have come anew.
        engine::Director::getInstance()->getScheduler()->post(AvatarSpriteSheets::tryBrokenSheetsAgain);
    });
    engine::FileUtils::setDamagedFileHandler(ResourceDownloadClient::fetchDamagedAgain);
}
