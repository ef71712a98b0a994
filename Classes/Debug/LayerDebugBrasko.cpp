/*
 * Sets up a background, a request button and a framed banner, and keeps a table of test methods
 * that can be looked up by name. A tap on the button sends an avatar request, and both outcomes go
 * through onResponse to the make-up screen on a new main scene. Among the tests are layouts added
 * to this layer, popups, and changes of scene that leave the bench. No test clears the layer
 * before adding to it, so several run on one bench pile up their nodes. Layout updates reach
 * updateLayoutInfo, which passes thresholds on to the views stored by setFlickViews.
 */
#include "Debug/LayerDebugBrasko.h"

#include "App/SceneMain.h"
#include "App/SceneManager.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BasePopup.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/KRTPageView.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/ThumbnailPageView.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gates/PopupConfirmPrinceSelection.h"
#include "Layers/Story/TutorialDefaultAvatarsReceived.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "Layers/Tutorial/PopupRegisterUser.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

namespace act = engine::act;

namespace {

constexpr char kStoryImage[] = "story/story_background.png";
constexpr char kBannerFrame[] = "debug_bench/banner_frame.png";
constexpr char kFieldFont[] = "fonts/migu-2m-regular.ttf";
constexpr char kDragonSheet[] = "shop/fittingRoom/dragon_animation.png";
constexpr char kTutorialMakeUp[] = "tutorial/json/avatar_change.json";
constexpr int kTutorialMission = 1;
constexpr int kTestLetter = 1;
constexpr int kFittingItem = 10501;

/// Brows, eyes and hair that every new player may choose from.
constexpr std::pair<const char*, std::array<int, 2>> kTestTabs[] = {
    {"眉", {10201, 10202}}, {"目", {10301, 10302}}, {"髪型", {10401, 10402}}};

}  // namespace

bool LayerDebugBrasko::init() {
    if (!LayerDebugBase::init()) return false;
    const Size size = getLayerSize();
    Print::log("WritablePath = %s", CommonUtility::getWritablePath().c_str());

    auto* story = engine::Sprite::create(kStoryImage);
    story->setPosition(size.center());
    addChild(story);

    // The anchor puts the button's lower left corner on the layer's middle, so the button extends
    // to the right and upwards from there.
    requestButton_ = addCaptionedButton("Button", 20, {150, 90}, anchor::kBottomLeft, size.center());
    requestButton_->setTouchEndCallback([this](Ref* sender) { btnClicked(sender); });

    auto* banner = engine::NinePatch::create(kBannerFrame);
    // The frame is stretched to this size and, anchored at its lower left corner, covers x from 0
    // to 540 and y from 100 to 400.
    banner->setContentSize({540, 300});
    banner->setAnchorPoint(anchor::kBottomLeft);
    banner->setPosition(0, 100);
    addChild(banner);
    return true;
}

void LayerDebugBrasko::btnClicked(Ref*) {
    using enum KRTHttpClientApi::UpdateType;
    // Both outcomes end in onResponse, a success with a null error. In the intercept, the comma
    // expression calls onResponse first and then yields true as the callback's result.
    sendBatch(this, {Request::getRequestParam(action::kAvatar)},
              {.done = [this] { onResponse(Done, nullptr); },
               .intercept = [this](RequestError* error) { return onResponse(Failed, error), true; },
               .overlay = false});
}

// Neither the outcome nor the error is looked at, so the make-up screen opens after a failed
// request as well.
void LayerDebugBrasko::onResponse(KRTHttpClientApi::UpdateType, RequestError*) {
    testDefaultAvatarsChange();
}

// Turns each entry of kTestTabs into a map with a description and a list of two item maps. The
// first tab, for example, gets "眉" with the item ids 10201 and 10202. The structured binding
// relies on each tab having exactly two items.
VariantMap LayerDebugBrasko::defaultAvatarsChangeArguments() {
    VariantList tabs;
    for (const auto& [description, items] : kTestTabs) {
        tabs.push_back(
            VariantMap{{"description", description},
                       {"items", VariantList{VariantMap{{"item_id", items[0]}}, VariantMap{{"item_id", items[1]}}}}});
    }
    // The screen also shows a partner: the one of the tutorial.
    const std::string partner = getString(JsonUtils::getMapFromFilePath(kTutorialMakeUp), "prince_avatar");
    return {{"tabs", tabs}, {"prince_avatar", partner}};
}

void LayerDebugBrasko::testDefaultAvatarsChange() {
    SceneMain* scene = SceneMain::create(LayerType::MyPage);
    // The screen is pushed while the new scene is not yet showing, so that it is already in place
    // above MyPage when goScene switches.
    scene->pushLayer(LayerType::DefaultAvatarsChange, defaultAvatarsChangeArguments(), true,
                     TransitionAnimationType::CrossCover);
    SceneManager::goScene(scene);
}

void LayerDebugBrasko::addLayout(const std::string& path, const VariantMap& options, bool realtime) {
    // The generated node becomes a child of this layer and is therefore removed along with it when
    // the bench is replaced.
    addChild(UIGenerator::create(path, options, realtime));
}

void LayerDebugBrasko::showPopup(const std::string& path, bool center) {
    // The popup is put up by its own show() and not added to this layer. The empty map means that
    // no options go with the file.
    Popup::createFromJsonFile(path, center, {}, true)->show();
}

void LayerDebugBrasko::testCategoryAll() {
    addLayout("layout/debug/sub_category2.json");
}

void LayerDebugBrasko::testFittingAvatarLayer() {
    AvatarLayer* avatar = AvatarLayer::createAfterPuttingOn(kFittingItem);
    // With this anchor the position is that of the avatar's lower left corner: at the left edge,
    // 200 above the layer's bottom.
    avatar->setAnchorPoint(anchor::kBottomLeft);
    avatar->setPosition(0, 200);
    addChild(avatar);
}

void LayerDebugBrasko::testAbandonAvatar() {
    showPopup("popups/room/avatarlist/abandon_avatar_item_confirm_again.json");
}

void LayerDebugBrasko::testConfirmPrinceSeletionPopup() {
    PopupConfirmPrinceSelection::create()->show();
}

void LayerDebugBrasko::testChangeBoyfriend() {
    // The only layout of the bench that is added with realtime off; the other calls of addLayout
    // keep the default of true.
    addLayout("layout/room/boyfriend.json", {}, false);
}

// Calls show() on two popups in a row, without waiting for the first to be closed.
// testAvatarDetailsPopup and testRoomAvatarUI do the same.
void LayerDebugBrasko::testDefaultAvatarsChangePopup() {
    showPopup("popups/tutorial/default_avatars_changed.json");
    showPopup("popups/debug/default_avatars_change_finished.json");
}

void LayerDebugBrasko::testDefaultAvatarReceived() {
    addChild(TutorialDefaultAvatarsReceived::create(kTutorialMission));
}

void LayerDebugBrasko::testAvatarDetailsPopup() {
    showPopup("popups/room/avatar_details.json");
    showPopup("popups/room/avatar_details_2.json");
}

// Cuts the sample picture to the shape of the mask. Both sprites keep their default position, so
// they share the clipping node's origin, and moving that node moves them together.
void LayerDebugBrasko::testMask() {
    auto* stencil = engine::Sprite::create("debug_bench/mask.png");
    auto* clipping = engine::ClippingNode::create(stencil);
    // The threshold makes the mask's alpha decide the shape instead of its whole rectangle; at
    // 0.01 even faint pixels of the mask let the sample through.
    clipping->setAlphaThreshold(0.01f);
    clipping->addChild(engine::Sprite::create("debug_bench/sample.png"));
    clipping->setPosition(300, 300);
    addChild(clipping);
}

void LayerDebugBrasko::testRegisterUser() {
    PopupRegisterUser::create(kTutorialMission)->show();
}

void LayerDebugBrasko::testMissionPopupManager() {
    // Kept in a member so that the manager outlives this call. Running the test again replaces the
    // one held before.
    missionPopupManager_ = MissionPopupManager::create();
    missionPopupManager_->prepareShowTickEndPopups({{"letter_mst_id", kTestLetter}});
}

void LayerDebugBrasko::testScreenshot() {
    // This avatar is never added to the layer, so no parent keeps it. The RefPtr holds it during
    // this method, and the copy captured by the scheduled call keeps it alive until that call has
    // run.
    RefPtr<AvatarLayer> avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, false);
    avatar->setPosition(getLayerSize().center());
    const std::string path = avatar->createThumbnail();
    scheduleOnce("avatar_thumbnail", 0, [avatar, path](float seconds) {
        Print::log("%f", seconds);
        Print::log("%s", AvatarLayer::getThumbnailBase64Code(path).c_str());
    });
}

void LayerDebugBrasko::testRoomAvatarUI() {
    showPopup("popups/debug/equipment_finished.json", false);
    showPopup("popups/debug/avatar_change_not_saved.json");
}

// Shows a "Loading" caption with an animated dragon on the same spot. The dragon copies the
// label's anchor and position, and is added after it, so it is drawn over the caption.
void LayerDebugBrasko::testLoadingAnimation() {
    const Vec2 middle = getLayerSize().center();
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(40, FontUtils::FontType::Regular), "Loading");
    label->setTag(ThumbnailPageView::kLoadingLabelTag);
    label->setPosition(middle);
    addChild(label);

    constexpr float kFrame = 132;
    std::vector<Rect> frames;
    // Cells are given as column and row: four from the first row, then two from the second. The
    // pair {1, 1} becomes a square of 132 whose corner is at (132, 132) of the sheet.
    for (const auto& [column, row] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}})
        frames.push_back({column * kFrame, row * kFrame, kFrame, kFrame});
    auto* dragon = engine::Sprite::create(kDragonSheet);
    // Shows the first cell from the start; a sprite made from the file alone would display the
    // whole sheet until the animation sets a rectangle.
    dragon->setTextureRect(frames.front());
    dragon->setAnchorPoint(label->getAnchorPoint());
    dragon->setPosition(middle);
    addChild(dragon);
    // Six cells of 0.1 seconds each give a loop of 0.6 seconds, which runs for as long as the
    // sprite is in the scene.
    dragon->runAction(act::repeatForever(act::animateRects(kDragonSheet, frames, 0.1f)));
}

void LayerDebugBrasko::testAvatarLayer() {
    AvatarLayer* avatar = AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, false);
    avatar->setPosition(getLayerSize().center());
    addChild(avatar);
}

void LayerDebugBrasko::testAvatarShopFittingRoomAllItemsDetails() {
    // The order of 2 lifts this layout over the children that are added without an order, such as
    // the background and the banner, even those that come later.
    addChild(UIGenerator::create("layout/shop/avatar/all_item_details.json", {{"changeableWidth", 613}}, true), 2);
}

void LayerDebugBrasko::testAvatarShopFittingRoomAllItems() {
    // The list of all avatars lives in the fitting room, which hands it what it chooses.
    SceneManager::goToMain(LayerType::FittingRoom);
}

void LayerDebugBrasko::testAvatarShopCategorySortUI() {
    addLayout("layout/shop/avatar/category_sort.json");
}

void LayerDebugBrasko::testStorySettingsPopup() {
    showPopup("popups/story/settings.json");
}

void LayerDebugBrasko::testWithdrawApplication() {
    showPopup("popups/debug/withdraw_application_finished.json");
}

void LayerDebugBrasko::testTextField() {
    auto* field = engine::EditBox::create({240, 160}, nullptr);
    field->setPlaceHolder("input words here");
    field->setFont(kFieldFont, 30);
    field->setFontColor(engine::color::kBlack);
    field->setPosition(320, 480);
    addChild(field);
}

// Slides the field up by half its height from the window's middle when it gains the keyboard, and
// back to the middle when it loses it. In a window 960 high, a field of 160 moves to y = 560 and
// returns to 480. The way up takes 0.225 seconds, the way down 0.175.
void LayerDebugBrasko::textFieldEvent(Ref* sender, TextFieldEvent event) {
    auto* field = dynamic_cast<engine::EditBox*>(sender);
    // A sender that is not an EditBox is ignored, as is a null one.
    if (!field) return;
    const Size window = engine::Director::getInstance()->getWinSize();
    const Vec2 middle = window.center();
    if (event == TextFieldEvent::AttachWithIme) {
        field->runAction(act::moveTo(0.225f, {middle.x, middle.y + field->getContentSize().height / 2}));
    } else if (event == TextFieldEvent::DetachWithIme) {
        field->runAction(act::moveTo(0.175f, middle));
    }
}

void LayerDebugBrasko::testFriendApplicationFlow() {
    showPopup("popups/debug/friendship_application_confirm.json");
}

void LayerDebugBrasko::testEditBox() {
    // The width follows the layer while the position is fixed: at 640 wide the box is 540 wide
    // and, centred on x = 320, leaves 50 on either side.
    auto* box = engine::EditBox::create({getLayerSize().width - 100, 60},
                                        engine::NinePatch::create("debug_bench/yellow_edit.png"));
    box->setFont(kFieldFont, 30);
    box->setPosition(320, 480);
    box->setPlaceHolder("ここにIDを入力してね");
    box->setInputMode(engine::EditBox::InputMode::Numeric);
    addChild(box);
}

void LayerDebugBrasko::testFriendSearchByID() {
    showPopup("popups/debug/wrong_id.json");
}

void LayerDebugBrasko::testFriendListCell() {
    addLayout("layout/debug/friend_list_cell.json");
}

void LayerDebugBrasko::testFriendTop() {
    addLayout("layout/debug/friend_top.json");
}

void LayerDebugBrasko::testAbandonPoppup() {
    // Added as a child of this layer, where showPopup would call show(), and given a list of
    // values for the placeholders in the popup's file.
    addChild(Popup::createFromJsonFile(
        "popups/debug/abandon_avatar_item_finished.json", true,
        {{"placeholders", VariantList{"shop/demo_onlyyyyyyyyyyy.png", "_avatar_name", "_OO", "_XX"}}}, true));
}

void LayerDebugBrasko::testAndroidWebView() {
    addCaptionedButton("WebViewを起動する", 30, {300, 130}, anchor::kMiddle, getLayerSize().center());
}

void LayerDebugBrasko::testUIGeneratorUpdate() {
    addChild(Popup::createFromJsonFile("test/UIGenerator_update", true, {}, true));
}

// Signs the bench itself up for layout updates, with the given node as host. The id and the reload
// setting come before loadLayoutInfo so that they are in force when loading starts.
void LayerDebugBrasko::bindRealtime(engine::Node* host) {
    setLayoutId(kOwnLayoutId);
    setAutoReload(false);
    loadLayoutInfo(host, true);
}

void LayerDebugBrasko::testRealTimeDebugging() {
    auto* square = engine::LayerColor::create({0, 0, 255, 255}, 300, 300);
    square->setPosition(300, 300);
    addChild(square);
    // The square is already placed in the layer when it becomes the host.
    bindRealtime(square);

    auto* menu = engine::Sprite::create("debug_bench/g_sub_menu_bg.png");
    // The scale starts at zero width and full height and reaches full width in one second. The
    // anchor's point stays fixed meanwhile, so the menu opens to both sides of x = 440: 70 percent
    // of its width to the left, 30 percent to the right.
    menu->setAnchorPoint({0.7f, 0});
    menu->setPosition(440, 100);
    menu->setScale(0, 1);
    addChild(menu);
    menu->runAction(act::scaleTo(1, 1, 1));
}

// Reads and logs both values even when no flick view is held, so the log shows that an update
// arrived. The distance is narrowed to float for the setters, while the time stays a double.
void LayerDebugBrasko::updateLayoutInfo(VariantMap layout) {
    const double time = getDouble(layout, "time");
    Print::log("time = %f", time);
    const double distance = getDouble(layout, "dis");
    Print::log("dis = %f", distance);
    // Either view may be absent, so each is checked on its own and gets the same two values.
    if (flickTabView_) {
        flickTabView_->setDistanceThresholdForFlick(static_cast<float>(distance));
        flickTabView_->setTimeThresholdForFlick(time);
    }
    if (flickPageView_) {
        flickPageView_->setDistanceThresholdForFlick(static_cast<float>(distance));
        flickPageView_->setTimeThresholdForFlick(time);
    }
}

// Replaces both views at once; a null argument lets go of the view held before and ends its
// updates. The members are RefPtr, so the bench keeps the views alive even after they leave the
// scene. New thresholds reach them only with the next updateLayoutInfo.
void LayerDebugBrasko::setFlickViews(TabViewLayer* tabView, KRTPageView* pageView) {
    flickTabView_ = tabView;
    flickPageView_ = pageView;
}

void LayerDebugBrasko::testUIGenerator() {
    addLayout("layout/debug/sub_category1.json",
              {{"changeableHeight", 600}, {"changeableWidth", 600}, {"placeholders", VariantList{"AAA", "BBB"}}});
}

void LayerDebugBrasko::testAvatarList() {
    // The list of one's avatar items lives in the dress-up screen, which puts on what it chooses.
    SceneManager::goToMain(LayerType::AvatarChange);
}

void LayerDebugBrasko::testSortPopup() {
    // Goes through BasePopup directly and adds the result as a child, unlike the tests that use
    // showPopup.
    addChild(BasePopup::createFromJsonFile("popups/debug/room_avatar_change_sort.json"));
}

void LayerDebugBrasko::callback2(Ref*) {
    Print::log("callback2");
}

void LayerDebugBrasko::testThumbnailEffect() {
    auto* thumbnail = ExpandTouchableSprite::create("debug_bench/thumbnail_4.png", false);
    thumbnail->setPosition(320, 480);
    thumbnail->setScale(0.7f);
    addChild(thumbnail);
}

// Pairs each name with a pointer to the method, called on a bench as (bench->*entry.test)(). An
// entry must therefore take no arguments and return nothing, which is why callback2 and
// textFieldEvent cannot be listed. The names are plain strings, so a renamed or added test has to
// be updated here by hand.
const std::vector<LayerDebugBrasko::NamedTest>& LayerDebugBrasko::tests() {
    using B = LayerDebugBrasko;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<NamedTest> kTests = {
        {"testDefaultAvatarsChange", &B::testDefaultAvatarsChange},
        {"testCategoryAll", &B::testCategoryAll},
        {"testFittingAvatarLayer", &B::testFittingAvatarLayer},
        {"testAbandonAvatar", &B::testAbandonAvatar},
        {"testConfirmPrinceSeletionPopup", &B::testConfirmPrinceSeletionPopup},
        {"testChangeBoyfriend", &B::testChangeBoyfriend},
        {"testDefaultAvatarsChangePopup", &B::testDefaultAvatarsChangePopup},
        {"testDefaultAvatarReceived", &B::testDefaultAvatarReceived},
        {"testAvatarDetailsPopup", &B::testAvatarDetailsPopup},
        {"testMask", &B::testMask},
        {"testRegisterUser", &B::testRegisterUser},
        {"testMissionPopupManager", &B::testMissionPopupManager},
        {"testScreenshot", &B::testScreenshot},
        {"testRoomAvatarUI", &B::testRoomAvatarUI},
        {"testLoadingAnimation", &B::testLoadingAnimation},
        {"testAvatarLayer", &B::testAvatarLayer},
        {"testAvatarShopUI", &B::testAvatarShopUI},
        {"testAvatarShopFittingRoomAllItemsDetails", &B::testAvatarShopFittingRoomAllItemsDetails},
        {"testAvatarShopFittingRoomAllItems", &B::testAvatarShopFittingRoomAllItems},
        {"testAvatarShopCategorySortUI", &B::testAvatarShopCategorySortUI},
        {"testStorySettingsPopup", &B::testStorySettingsPopup},
        {"testWithdrawApplication", &B::testWithdrawApplication},
        {"testTextField", &B::testTextField},
        {"testFriendApplicationFlow", &B::testFriendApplicationFlow},
        {"testEditBox", &B::testEditBox},
        {"testFriendSearchByID", &B::testFriendSearchByID},
        {"testFriendListCell", &B::testFriendListCell},
        {"testFriendTop", &B::testFriendTop},
        {"testAbandonPoppup", &B::testAbandonPoppup},
        {"testAndroidWebView", &B::testAndroidWebView},
        {"testFlick", &B::testFlick},
        {"testUIGeneratorUpdate", &B::testUIGeneratorUpdate},
        {"testRealTimeDebugging", &B::testRealTimeDebugging},
        {"testUIGenerator", &B::testUIGenerator},
        {"testAvatarList", &B::testAvatarList},
        {"testSortPopup", &B::testSortPopup},
        {"testThumbnailEffect", &B::testThumbnailEffect},
    };
    return kTests;
}
