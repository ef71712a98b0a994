#include "Layers/Story/LayerStoryV2.h"

#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "Layers/Story/StoryDownloads.h"
#include "Layers/Story/StoryPopups.h"
#include "Layers/Story/StorySceneEnd.h"
#include "Models/Mission/StoryMissionType.h"
#include "Models/Story/StoryModelManager.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

LayerStoryV2* LayerStoryV2::createWithArguments(VariantMap arguments, Navigator* scene) {
    return engine::makeWith<LayerStoryV2>(&LayerStoryV2::initWithArguments, std::move(arguments), scene);
}

LayerStoryV2::LayerStoryV2()
    : wayOut_(this, ticket_),
      downloads_(StoryDownloads::create()),
      sceneEnd_(std::make_unique<StorySceneEnd>(this)),
      settings_(this, {
                          .pause = [this] { view_.pauseTyping(); },
                          .resume = [this] { resumeReading(); },
                          .leave = [this] { wayOut_.leave(); },
                          .showHistory = [this] { showHistoryLayer(); },
                          .openSettings = [this] { settingsBtnCallback(); },
                      }) {}

LayerStoryV2::~LayerStoryV2() = default;

bool LayerStoryV2::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // The story shows no avatar, and reading it should not cost the memory of their sheets.
    AvatarSpriteSheets::releaseOnceUnused();
    // Decoded on a worker thread and kept, so that no scene decodes them as it begins.
    prefetchPictures(StoryView::pictures());

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch&) {
        return isUIReady_ && !isWaitingForAction_ && !UserConfig::getInstance()->getAutoPlayFlag();
    };
    listener->onEnded = [this](const engine::Touch&) {
        LOG("有効なタップ");
        scriptTypingFinished();
    };
    getEventDispatcher()->addListener(listener, this);
    // A chapter that cannot be had must not hold the player on a dialog that only retries.
    downloads_->setGiveUpCallback(engine::guarded(this, [this] {
        hideLoadingLayer(true, LoadingType::Normal);
        wayOut_.giveUp();
    }));
    return true;
}

void LayerStoryV2::onEnter() {
    BaseLayerMain::onEnter();
    // Reading the story has the least memory of any screen, and a picture of what stays under the words as they type
    // would cost a frame's pixels more; the scene beneath them is drawn again instead.
    engine::Director::getInstance()->setKeepsStillLayers(false);
}

void LayerStoryV2::onExit() {
    engine::Director::getInstance()->setKeepsStillLayers(true);
    BaseLayerMain::onExit();
}

std::vector<std::string> LayerStoryV2::picturesAtOpen(const VariantMap& arguments) {
    if (!arguments.contains("mission_type")) return {};
    return StoryView::backdropPictures();
}

void LayerStoryV2::didAppear() {
    if (!std::exchange(hasStarted_, true)) return startStory();
    // A link at the end of the ticket may have opened a screen over this one: coming back finds nothing to read.
    if (hasEnded_) wayOut_.giveUp();
}

void LayerStoryV2::startStory() {
    const VariantMap& arguments = getArguments();
    if (!arguments.contains("mission_type")) {
        if (arguments.contains("ticket_id")) loadStoryWithArguments(arguments);
        return;
    }
    const int missionId = getInt(arguments, "mission_id");
    switch (static_cast<StoryMissionType>(getInt(arguments, "mission_type"))) {
        case StoryMissionType::SelectPOV: return selectPOVFlow(missionId);
        case StoryMissionType::LetterAnnouncement: return letterAnnouncementFlow(missionId);
        default: Print::error("unknown mission id");
    }
}

void LayerStoryV2::loadStoryWithArguments(const VariantMap& arguments) {
    if (!arguments.contains("story_type")) Print::error("ストーリータイプが設定されていない");
    removeUIParts();
    ticket_ = StoryTicket::from(arguments);
    downloads_->stop();
    showLoadingLayer(true, LoadingType::Normal);
    if (ticket_.asksWhereToResume()) StoryView::prefetchBackdrop();
    downloads_->fetchTicket(ticket_, [this](std::optional<int> chapterId) {
        hideLoadingLayer(true, LoadingType::Normal);
        if (!chapterId) return showUnreadableError();
        startStoryWithChapterIDAndTicketID(*chapterId, ticket_.id);
    });
}

void LayerStoryV2::startStoryWithChapterIDAndTicketID(int chapterId, int ticketId) {
    storyModelManager_ = std::make_unique<StoryModelManager>(chapterId, ticketId, ticket_.type, ticket_.isResumable());
    // An empty script would count as read, and cost a ticket.
    if (!storyModelManager_->parseJsonAndCheckHash()) return showUnreadableError();

    curSID_ = storyModelManager_->getFirstSceneID();
    if (const std::optional<int> resumed = ticket_.sceneToResume(*storyModelManager_)) {
        curSID_ = *resumed;
        if (ticket_.asksWhereToResume()) {
            // The backdrop began to decode with the ticket.
            return StoryView::prefetchBackdrop(engine::guarded(this, [this] { loadHistoryFlow(); }));
        }
        checkBgmInStory();
    }
    // The first scene waits for its pictures, which decode on a worker thread meanwhile.
    StoryView::prefetchScenes(*storyModelManager_, {curSID_}, engine::guarded(this, [this] { storyProceed(); }));
}

void LayerStoryV2::loadHistoryFlow() {
    showBackdrop();
    story_popups::openResume(engine::guarded(this, [this] { goToSceneID(storyModelManager_->getFirstSceneID()); }),
                             engine::guarded(this, [this] {
                                 checkBgmInStory();
                                 storyProceed();
                             }));
    // Either scene may come next: both decode while the player chooses.
    StoryView::prefetchScenes(*storyModelManager_, {curSID_, storyModelManager_->getFirstSceneID()});
}

int LayerStoryV2::getStoryBgmID() const {
    // A story that is never resumed keeps its music to itself.
    return ticket_.isResumable() || !isUIReady_ ? UserConfig::getInstance()->getStoryBgmID() : view_.getMusic();
}

/// For a question that is asked while no scene is on the stage.
void LayerStoryV2::showBackdrop() {
    removeUIParts();
    view_.showBackdrop(this, getContentRect().size);
}

void LayerStoryV2::initUIParts() {
    removeUIParts();
    view_.build(this, getContentRect().size, ticket_.isResumable(),
                {.didFinishTyping = [this] { didFinishTyping(); },
                 .openSettings = [this] { settingsBtnCallback(); },
                 .switchAutoPlay = [this] { didTapStopAutoPlayer(); }});
    checkAutoTypingFlag();

    isUIReady_ = true;
    isWaitingForAction_ = false;
}

void LayerStoryV2::removeUIParts() {
    isUIReady_ = false;
    hasEnded_ = false;
    unschedule(kSilentSceneTimer);
    view_.remove();
}

StorySceneModel* LayerStoryV2::scene() const {
    return storyModelManager_->getCurrentScene();
}

void LayerStoryV2::goToSceneID(int sceneId) {
    curSID_ = sceneId;
    saveCurrentSceneID();
    storyProceed();
}

void LayerStoryV2::saveCurrentSceneID() const {
    if (ticket_.isResumable()) UserConfig::getInstance()->setStorySceneID(ticket_.isEvent(), curSID_);
}

void LayerStoryV2::storyProceed() {
    LOG("renderScene(), curSID = %d", curSID_);
    if (!isUIReady_) initUIParts();
    // The stage covers the screen, and the overlay that showed while the ticket came has gone: the backdrops that are
    // kept for changes of screen would only take the story's room until the ticket ends. Asked at each scene, for the
    // change that brought the story here may still have shown one as the first began.
    if (Navigator* navigator = getParentScene()) navigator->letGoOfSharedBackdrops();
    if (curSID_ == storyModelManager_->getFirstSceneID()) storyModelManager_->resetScriptRead();
    storyModelManager_->updateCurrentSceneID(curSID_);
    updateWithSceneJSONModel();
    if (!storyModelManager_) return;
    storyModelManager_->clearUnusedResource();
    // Decoded while this scene is read, so that a tap shows them without a wait.
    StoryView::prefetchAhead(*storyModelManager_);
}

void LayerStoryV2::updateWithSceneJSONModel() {
    unschedule(kSilentSceneTimer);
    isWaitingForAction_ = !scene();
    if (curSID_ == StorySceneModel::kEnd) return ticketEndFlow();
    if (!scene()) return showUnreadableError();

    view_.showScene(*scene());
    if (scene()->getStoryText().empty()) {
        const float wait = UserConfig::getInstance()->getDebugAutoPlayFlag() ? 0 : 2;
        scheduleOnce(kSilentSceneTimer, wait, [this](float) { didFinishTyping(); });
    }
    if (StorySettings::isFirstVisit()) showExplainAutoPlayer();
}
