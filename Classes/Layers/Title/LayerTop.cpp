#include "Layers/Title/LayerTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Tags.h"
#include "Layers/Web/BaseWebView.h"
#include "Models/Model.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Platform/androidPushManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/TimeCountManager.h"
#include "layouts/title/title.h"

namespace {

/// How far a picture taller than the screen may be pushed up; the buttons rise with it.
constexpr int kGreatestLift = 44;
using Buttons = layout::title::Buttons;
constexpr char kBackground[] = "top/top_background.png";
constexpr char kStartButton[] = "top/top_button_start.png";
constexpr char kHandoffButton[] = "top/top_button_handoff_data.png";
constexpr char kAppsButton[] = "top/top_button_recommend_apps.png";
/// How long the title shows before the pictures that a tap on start leads to are decoded, so that their decoding
/// does not hold up its first frame. A tap sooner has them decoded as the screen changes.
constexpr float kKeepPicturesAfterSeconds = 0.25f;

/// The screen's background and the view's pictures decode on a worker thread while the title's request is on its way.
void prefetchView(std::function<void()> done) {
    BaseSprite::prefetch({BaseLayerMain::kCommonBackground, kBackground, kStartButton, kHandoffButton, kAppsButton},
                         std::move(done));
}

KRTButton* addButton(engine::Node* parent, const char* image, Vec2 anchorPoint, Vec2 position,
                     std::function<void()> action) {
    auto* button = KRTButton::create(image);
    button->setAnchorPoint(anchorPoint);
    button->setPosition(position);
    onTap(button, std::move(action));
    parent->addChild(button);
    return button;
}

/// How high a button stands over a picture lifted that far, in whole points: from its spot over a picture that fits,
/// the share of the greatest lift on the way to its spot over a picture lifted the most.
int raisedBy(int lift, int low, int high) {
    const auto height = [](int tag) { return static_cast<int>(spotRect(Buttons::kPath, tag, {}).minY()); };
    return height(low) + (height(high) - height(low)) * lift / kGreatestLift;
}

}  // namespace

bool LayerTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    return true;
}

void LayerTop::addBackgroundAndView() {
    if (view_) return;
    setBackground();
    view_ = Node::create();
    addChild(view_);
}

void LayerTop::onEnterTransitionDidFinish() {
    BaseLayerMain::onEnterTransitionDidFinish();
    showLoadingLayer(false, LoadingType::Simple);
    // Closed if the cache was cleared on the way here; the answer is stored in them.
    for (const char* database : {Model::kDatabase, ResourceDBHelper::kDatabaseName}) DBHelper::openAhead(database);
    isViewDecoded_ = isAnswered_ = false;
    prefetchView(engine::guarded(this, [this] {
        // Decoded on the main thread at launch, the background would hold up the title's first frame.
        addBackgroundAndView();
        isViewDecoded_ = true;
        showViewWhenReady();
    }));
    const auto answered = [this] {
        isAnswered_ = true;
        showViewWhenReady();
    };
    send({ScreenRequests::top()}, {.done = answered, .dialog = ErrorDialog::RetryOnly, .overlay = false});
    // While the request is on its way, so that should it or any later one fail, its dialog shows without being built.
    SystemDialog::prepareCommunicationErrors();
    AdSDKSender::sendGoogleAnalytics("Screen", "Show", "Top", 1);
}

void LayerTop::showViewWhenReady() {
    // At a launch both come before the window's first frame, which then shows the view rather than the loading
    // overlay.
    if (isViewDecoded_ && isAnswered_) updateSetting();
}

void LayerTop::updateSetting() {
    hideLoadingLayer(false, LoadingType::Simple);
    initWithView();
    // While the title waits for a tap, which leads through the loading overlay.
    scheduleOnce("keepSharedPictures", kKeepPicturesAfterSeconds, [this](float) {
        if (Navigator* scene = getParentScene()) scene->keepSharedPictures();
    });

    // An unseen visit, which lets the web site know this device.
    auto* visit = BaseWebView::create(ServerAddresses::webSite() + "/", {0, 0, 1, 1}, this);
    visit->show(false);
    visit->hide(false);
}

void LayerTop::initWithView() {
    view_->removeAllChildren();
    auto* picture = BaseSprite::create(kBackground, true);
    const int overhang = static_cast<int>(picture->getContentSize().height - getContentRect().size.height);
    const int lift = std::clamp(overhang, 0, kGreatestLift);
    picture->setAnchorPoint(anchor::kTopLeft);
    picture->setPosition(0, getLayerSize().height + lift);
    view_->addChild(picture);

    const float middle = getLayerSize().width / 2;
    const float startY = static_cast<float>(raisedBy(lift, Buttons::kStart, Buttons::kStartRaised));
    const Node* start = addButton(view_, kStartButton, anchor::kBottom, {middle, startY}, [this] { onStartClicked(); });
    const float overlap = spotRect(Buttons::kPath, Buttons::kOverlap, {}).size.width;
    const float side = start->getContentSize().width / 2 - overlap;
    const int y = raisedBy(lift, Buttons::kSides, Buttons::kSidesRaised);
    addButton(view_, kHandoffButton, anchor::kBottomRight, {middle - side, y}, [this] { onHandoffClicked(); });
    addButton(view_, kAppsButton, anchor::kBottomLeft, {middle + side, y}, CommonUtility::showAppListView);

    const int launchTime = TimeCountManager::getInstance()->finishTimeCounter("InitializeGame");
    AdSDKSender::sendIntervalGoogleAnalytics("InitializeGame", launchTime, "", "");
}

void LayerTop::onStartClicked() {
    SoundManager::getInstance()->playEffect(sound::kOk);
    androidPushManager::showPushAgreementDialog();
}

void LayerTop::onHandoffClicked() {
    pushLayer(LayerType::HandoffTop);
}

void LayerTop::moveToMain(Navigator* scene) {
    if (scene) scene->replaceLayerAsRootLayer(LayerType::Splash, false);
}
