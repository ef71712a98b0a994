#include "App/SceneMain.h"

#include <algorithm>

#include "App/LayerCommon.h"
#include "App/LayerLoading.h"
#include "App/ScreenFactory.h"
#include "App/ScreenTransition.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Batch.h"
#include "BaseClasses/EventControl.h"
#include "BaseClasses/Popup.h"
#include "Layers/Friend/FriendBadge.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

enum Tag { kFrameTag = 0, kScreenTag = 1 };
constexpr int kFrameZOrder = 3;
constexpr float kRefreshSeconds = 20;
/// Ahead of every control on the scene.
constexpr int kBeforeEveryControl = -1;
/// Shown behind every change of screen and by many screens: decoding it again each time would cost a long frame.
const std::vector<std::string> kSharedPictures = {BaseLayerMain::kCommonBackground};

int musicOf(LayerType type) {
    if (type == LayerType::EventGacha) return sound::kBgmEventGacha;
    if (type == LayerType::MiniGameTop || type == LayerType::ScenarioEventMiniGame) return sound::kBgmMiniGame;
    if (type >= LayerType::ScenarioEvent && type <= LayerType::ScenarioEventHelp) return sound::kBgmScenarioEvent;
    return sound::kBgmMain;
}

}  // namespace

SceneMain* SceneMain::getRunning() {
    return dynamic_cast<SceneMain*>(engine::Director::getInstance()->getRunningScene());
}

CommonFrame* SceneMain::getCommonFrame() {
    return frame_.get();
}

bool SceneMain::hasScreen(LayerType type) const {
    return ScreenFactory::has(type);
}

std::vector<std::string> SceneMain::picturesOf(LayerType type, const VariantMap& arguments) const {
    return ScreenFactory::pictures(type, arguments);
}

LoadingOverlay* SceneMain::createLoadingLayer(const Size& size, LoadingType type) {
    return LayerLoading::create(size, type);
}

bool SceneMain::initWithLayerType(LayerType type) {
    if (!BaseScene::init()) return false;
    // The title and the start-up load show none of the frame: its pictures and labels wait until the first frame is
    // drawn without them.
    if (ScreenFactory::frame(type) != ConfigType::None) makeFrame();

    isChanging_ = true;
    BaseLayerMain* screen = createMainLayer(type, {});
    if (!screen) return false;
    stack_.push_back(screen);
    runChange(nullptr, false, Animation::None);

    auto* keys = engine::KeyListener::create();
    keys->onReleased = [this](engine::Key key) { onKeyReleased(key); };
    getEventDispatcher()->addListener(keys, this);
    // While a change of screen runs, no touch reaches a control. The gate alone does not hold: a popup that ends its
    // closing opens it, and the leaving screen's buttons, or the frame's, then opened popups that outlived that screen.
    auto* changing = engine::TouchListener::create(true);
    changing->onBegan = [this](const engine::Touch&) { return isChanging_; };
    getEventDispatcher()->addListener(changing, this, kBeforeEveryControl);
    scheduleUpdate();
    return true;
}

void SceneMain::onEnter() {
    BaseScene::onEnter();
    ModelListener::install(this);
    LOG("SceneMain::onEnter() finished");
}

void SceneMain::onExit() {
    ModelListener::install(nullptr);
    BaseScene::onExit();
}

BaseLayerMain* SceneMain::createMainLayer(LayerType type, const VariantMap& arguments) {
    BaseLayerMain* screen = ScreenFactory::create(type, arguments, this);
    if (!screen) return nullptr;
    screen->setLayerType(type);
    screen->setTag(kScreenTag);
    AdSDKSender::sendGoogleAnalytics("Screen", "Show", BaseLayerMain::changeToLayerName(type), 1);
    return screen;
}

// A change of screen: the request, the screen's data, its downloads, and then the screen itself.

void SceneMain::requestChange(ScreenChange change) {
    keepSharedPictures();
    if (isChanging_) {
        afterChange_ = [this, change] { requestChange(change); };
        return;
    }
    hideAllPopups();
    if (!acceptsChangeTo(change.type)) return;
    pending_ = std::move(change);
    requestWithLayerType(pending_.type);
}

void SceneMain::keepSharedPictures() {
    makeFrame();
    if (std::exchange(keepsSharedPictures_, true)) return;
    BaseSprite::keepDecoded(kSharedPictures);
    LayerLoading::keepPictures();
    Popup::keepTemplatePictures();
    Batch::keepPictures();
}

void SceneMain::letGoOfSharedBackdrops() {
    auto* cache = engine::TextureCache::getInstance();
    // A screen beneath may show the common background: the cache's copy then stays, since letting it go would free
    // nothing, and the next change would only decode another beside it.
    for (const std::string& picture : kSharedPictures) {
        const engine::Texture* texture = cache->getTextureForKey(picture);
        if (texture && texture->getReferenceCount() == 1) cache->removeTextureForKey(picture);
    }
    LayerLoading::letGoOfBackdrop();
    keepsSharedPictures_ = false;
}

bool SceneMain::acceptsChangeTo(LayerType type) const {
    const BaseLayerMain* current = getCurrentMainLayer();
    return ScreenFactory::has(type) && type != current->getLayerType() && current->getNumberOfRunningActions() == 0;
}

void SceneMain::requestWithLayerType(LayerType type) {
    VariantList requests = KRTHttpClientApi::getNoCacheActions(ScreenFactory::prefetch(type));
    // The screen's large pictures are decoded on a worker. A cover that comes in over the screen in front gives them
    // its time, and the change goes on once the answers are in. Otherwise it waits for them too: while answers are on
    // their way they are taken in a few at a time, so that the screen still in front keeps its frames short, and
    // the rest are taken as the screen is built.
    const bool underCover = buildsUnderCover(pending_);
    const auto waiting = std::make_shared<int>(1);
    const auto oneIsIn = [this, waiting] {
        if (--*waiting == 0) checkDownloadResource();
    };
    const auto decode = [this, underCover, waiting, oneIsIn](std::vector<std::string> paths, bool hurried) {
        if (paths.empty()) return;
        if (underCover) return changePictures_.decodeUnderCover(paths);
        ++*waiting;
        auto decoded = engine::guarded(this, [this, paths, oneIsIn] {
            changePictures_.hold(paths);
            oneIsIn();
        });
        hurried ? BaseSprite::prefetch(paths, std::move(decoded)) : BaseSprite::prefetchUnhurried(paths, decoded);
    };
    decode(changePictures_.request(ScreenFactory::pictures(type, pending_.arguments)), requests.empty());
    if (requests.empty()) return oneIsIn();

    ++*waiting;
    showLoadingLayer(true, LoadingType::Normal);
    const auto didRequestWithLayerType = [this, type, decode, oneIsIn] {
        hideLoadingLayer(true, LoadingType::Normal);
        // The answers may name pictures that the stores did not know before, such as those of what they bring. Those
        // still on their way come with them, at once.
        decode(ChangePictures::notDecoded(ScreenFactory::pictures(type, pending_.arguments)), true);
        oneIsIn();
    };
    sendBatch(this, std::move(requests),
              {.done = didRequestWithLayerType, .dialog = ErrorDialog::RetryOnly, .overlay = false});
    oneIsIn();
}

bool SceneMain::buildsUnderCover(const ScreenChange& change) const {
    // The other animations show the incoming screen from their start, and a screen without its frame leaves by
    // fading out. The frame starts to make way for the incoming screen's as the cover comes in.
    return change.animated && change.animation == Animation::CrossCover &&
           getCurrentMainLayer()->getCommonLayerConfigType() != ConfigType::None &&
           ScreenFactory::frame(change.type).has_value();
}

void SceneMain::checkDownloadResource() {
    if (!stores::isTutorialFinished()) {
        if (pending_.type == LayerType::TicketEnd) return downloadResource(DownloadType::AfterTutorial);
        if (pending_.type == LayerType::EnterCharacterSelect) return downloadResource(DownloadType::All);
    }
    transitionLayer();
}

void SceneMain::downloadResource(DownloadType selection) {
    if (!ResourceDownloadClient::isExistsDownloadQue(selection)) return transitionLayer();

    showLoadingLayer(true, LoadingType::Character);
    showProgress(true, LoadingType::Character);
    auto* client = ResourceDownloadClient::create();
    client->setIsRetry(true);
    client->setDelegate(getCurrentMainLayer());
    const auto finished = engine::guarded(this, [this] {
        hideLoadingLayer(false, LoadingType::Character);
        transitionLayer();
    });
    client->download(finished, ResourceDownloadClient::ThreadType::Network, selection);
}

void SceneMain::transitionLayer() {
    if (isChanging_) {
        afterChange_ = [this] { transitionLayer(); };
        return;
    }
    if (!acceptsChangeTo(pending_.type)) return;

    // From here on, since a screen may ask for the next one while it is being built.
    isChanging_ = true;
    // A popup belongs to the screen that opened it, and its buttons call that screen: one opened while the change
    // waited for its data would stay over the next screen once its own had gone. The incoming screen opens its own
    // later.
    hideAllPopups();
    const ScreenChange change = pending_;
    changePictures_.startChange();
    const RefPtr<BaseLayerMain> outgoing = stack_.back();
    // While the screen's pictures are on their way, a cover starts at once, and the screen is built under it once
    // they are in. Otherwise the screen is built first.
    if (buildsUnderCover(change) && !changePictures_.areIn()) {
        closeForChange(change.type);
        const RefPtr cover = engine::make<ScreenTransition>(this, outgoing, nullptr);
        cover->coverFor(*ScreenFactory::frame(change.type));
        changePictures_.whenIn(engine::guarded(this, [this, change, cover] { cover->uncover(buildIncoming(change)); }));
        return;
    }
    changePictures_.whenIn(engine::guarded(this, [this, change, outgoing] {
        if (!buildIncoming(change)) return endChange();
        runChange(outgoing, change.animated, change.animation);
    }));
}

BaseLayerMain* SceneMain::buildIncoming(const ScreenChange& change) {
    BaseLayerMain* incoming = createMainLayer(change.type, change.arguments);
    if (!incoming) return nullptr;
    if (change.kind == ScreenChange::Kind::ReplaceAsRoot) stack_.clear();
    if (change.kind == ScreenChange::Kind::Replace) stack_.pop_back();
    stack_.push_back(incoming);
    // The pages shrink at the end of the round that ends the change, once what the leaving screen showed has gone
    // too: shrunk now, a page would be held at both sizes beside the pictures of both screens.
    if (change.kind != ScreenChange::Kind::Push)
        engine::TextureCache::getInstance()->removeUnusedTextures(engine::TextureCache::PageSizes::Keep);
    return incoming;
}

void SceneMain::requestPop(int index, bool animated, Animation animation) {
    if (index < 0 || index >= getLayersStackCount() - 1) return;
    if (isChanging_) {
        afterChange_ = [=, this] { requestPop(index, animated, animation); };
        return;
    }
    const RefPtr<BaseLayerMain> outgoing = stack_.back();
    if (outgoing->getNumberOfRunningActions() > 0) return;
    isChanging_ = true;
    hideAllPopups();
    // The screen uncovered takes back the pictures that it let go of, decoded on a worker before it comes back.
    const RefPtr<BaseLayerMain> uncovered = stack_[index];
    const auto pop = [this, index, uncovered, outgoing, animated, animation] {
        // The screens beneath may have been dropped meanwhile.
        if (index >= getLayersStackCount() || stack_[index] != uncovered) return endChange();
        uncovered->takePicturesBack();
        stack_.resize(index + 1);
        runChange(outgoing, animated, animation);
    };
    uncovered->bringPicturesBack(engine::guarded(this, pop));
}

void SceneMain::dropCoveredScreens() {
    if (!stack_.empty()) stack_.erase(stack_.begin(), stack_.end() - 1);
}

void SceneMain::runChange(BaseLayerMain* outgoing, bool animated, Animation animation) {
    closeForChange(getCurrentMainLayer()->getLayerType());
    engine::make<ScreenTransition>(this, outgoing, getCurrentMainLayer())->run(animated ? animation : Animation::None);
}

void SceneMain::closeForChange(LayerType incoming) {
    EventControl::touchEnabled = false;
    // A finger put down on the screen that leaves lifts off as cancelled, so that its button does not answer for a
    // screen that is going, or has gone.
    getEventDispatcher()->cancelTouches();
    playBGM(incoming);
}

void SceneMain::didFinishTransitionLayer() {
    endChange();
}

void SceneMain::endChange() {
    isChanging_ = false;
    changePictures_.endChange();
    // The screen that the change covered is off the scene until a pop uncovers it. Its large pictures go with those
    // that nothing shows any longer, rather than a screen kept beneath holding its backgrounds and figures.
    if (stack_.size() >= 2) stack_[stack_.size() - 2]->letLargePicturesGo();
    // The screen that has left goes at the end of this frame, and the pictures that only it showed go in the frames
    // after, a share a frame, so that the frame that ends the change is no longer for it.
    engine::TextureCache::getInstance()->removeUnusedTexturesInTurn();
    // What building the screen parsed and laid out lies free in the heap: it goes back once the next frame is drawn.
    engine::graphics::giveBackFreeMemory();
    if (const auto wish = std::exchange(afterChange_, {})) wish();
}

// The common frame.

void SceneMain::makeFrame() {
    if (frame_) return;
    frame_ = LayerCommon::createWithParentScene(this);
    frame_->setTag(kFrameTag);
    frame_->setLocalZOrder(kFrameZOrder);
    addBaseLayer(frame_);
    // The screens made before it reach it through the scene; it takes the shape that the current one asks for, with
    // the player's data as it stands.
    if (const BaseLayerMain* screen = getCurrentMainLayer()) controlCommonLayer(screen->getCommonLayerConfigType());
    didLoadUserModel();
}

void SceneMain::didLoadUserModel() {
    using enum GlobalNavigationButtonType;
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    updateStatusArea(false);
    showGlobalNavigationButtonEnable(MyPage, user->getMypageButtonFlg());
    showGlobalNavigationButtonEnable(Event, user->getEventButtonFlg());
    showGlobalNavigationButtonEnable(Room, user->getRoomButtonFlg());
    showGlobalNavigationButtonEnable(Shop, user->getShopButtonFlg());
    showGlobalNavigationButtonEnable(Friend, user->getFriendButtonFlg());
}

void SceneMain::controlCommonLayer(ConfigType config) {
    using enum ConfigType;
    if (config == None) return hideAllCommons(false);
    config == All || config == StatusAndNavigation ? showStatusArea(false) : hideStatusArea(false);
    config == StatusAndNavigation || config == NavigationOnly ? hideTitleBar(false) : showTitleBar(false);
    config == TitleOnly ? hideGlobalNavigation(false) : showGlobalNavigation(false);
}

void SceneMain::controlCommonLayerAsTransitionLayer(ConfigType config, bool showPhase, bool animated) {
    using enum ConfigType;
    const bool hasStatusArea = config == All || config == StatusAndNavigation;
    if (!showPhase) {
        hasStatusArea ? hideTitleBar(animated) : hideStatusAreaAndTitleBar(animated);
        if (config == None) hideGlobalNavigation(animated);
    } else if (config != None) {
        if (hasStatusArea) showStatusArea(animated);
        if (config != StatusAndNavigation && config != NavigationOnly) showTitleBar(animated);
        config == TitleOnly ? hideGlobalNavigation(animated) : showGlobalNavigation(animated);
    }
}

void SceneMain::setCommonLayerConfig(bool statusArea, bool titleBar, bool globalNavigation, BaseLayerMain* screen) {
    const float bottom = globalNavigation ? LayerCommon::kNavigationHeight : 0;
    const float top = (statusArea ? LayerCommon::kStatusHeight : 0) + (titleBar ? LayerCommon::kTitleBarHeight : 0);
    const Size visible = Display::_appVisibleSize;
    contentRect_ = Rect(0, bottom, visible.width, visible.height - top - bottom);
    screen->setContentRect(contentRect_);
}

void SceneMain::setMainLayerContentRect(const Rect& rect) {
    contentRect_ = rect;
    if (BaseLayerMain* screen = getCurrentMainLayer()) screen->setContentRect(rect);
}

void SceneMain::onPushTitleBarBackButton(Ref* sender) {
    if (!isChanging_) getCurrentMainLayer()->onPushTitleBarBackButton(sender);
}

// Overlays and popups.

void SceneMain::showLoadingLayer(bool animated, LoadingType type) {
    BaseLayerMain* screen = getCurrentMainLayer();
    if (!screen) return;
    WeakPtr<BaseLayerMain>& owner = overlayOwners_[static_cast<int>(type)];
    if (owner && owner != screen) owner->hideLoadingLayer(false, type);
    owner = screen;
    screen->showLoadingLayer(animated, type);
}

void SceneMain::hideLoadingLayer(bool animated, LoadingType type) {
    BaseLayerMain* screen = getCurrentMainLayer();
    BaseLayerMain* owner = std::exchange(overlayOwners_[static_cast<int>(type)], nullptr);
    if (owner && owner != screen) owner->hideLoadingLayer(animated, type);
    if (screen) screen->hideLoadingLayer(animated, type);
}

void SceneMain::showProgress(bool withNotice, LoadingType type) {
    if (BaseLayerMain* screen = getCurrentMainLayer()) screen->showProgress(withNotice, type);
}

bool SceneMain::hasLoadingOverlay() const {
    return std::ranges::any_of(getChildren(), [](Node* child) { return dynamic_cast<LayerLoading*>(child); });
}

void SceneMain::hideAllPopups() {
    for (Node* child : Children(getChildren())) {
        if (auto* popup = dynamic_cast<Popup*>(child)) popup->hide();
    }
}

Popup* SceneMain::getTopmostPopup() const {
    const auto last = std::find_if(getChildren().rbegin(), getChildren().rend(),
                                   [](Node* child) { return child->getLocalZOrder() < kBandZOrder; });
    return last == getChildren().rend() ? nullptr : dynamic_cast<Popup*>(last->get());
}

// The back key, the music and the background refresh.

void SceneMain::onKeyReleased(engine::Key key) {
    LOG("keyCode:%d", static_cast<int>(key));
    if (key == engine::Key::Back) getCurrentMainLayer()->onBackReleased();
}

void SceneMain::playBGM(LayerType type) {
    SoundManager* sounds = SoundManager::getInstance();
    type == LayerType::Story ? sounds->fadeOutBgm() : sounds->fadeInBgm(musicOf(type));
}

void SceneMain::update(float seconds) {
    const LayerType type = getCurrentMainLayer()->getLayerType();
    if (isRefreshing_ || type == LayerType::Title || type == LayerType::Splash || !stores::isTutorialFinished()) return;
    if (secondsSinceRefresh_ < kRefreshSeconds) {
        secondsSinceRefresh_ += seconds;
    } else {
        secondsSinceRefresh_ = 0;
        checkBackground();
    }
}

void SceneMain::checkBackground() {
    isRefreshing_ = true;
    const auto didCheckBackground = [this] { isRefreshing_ = false; };
    // What others did meanwhile shows on the friends' button at once, on every screen.
    const auto didRefresh = [this, didCheckBackground] {
        didCheckBackground();
        friend_badge::show(*this);
    };
    sendBatch(this, ScreenRequests::backgroundRefresh(),
              {.done = didRefresh, .cancelled = didCheckBackground, .dialog = ErrorDialog::None, .overlay = false});
}
