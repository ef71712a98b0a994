/*
 * Builds a user's status page from two things that arrive separately, the user's data and the menu
 * pictures, and reworks it as the friendship changes. The main part and the board are made at once
 * but join the page only when both have come; updateSetting then reads the model, derives
 * userType_ and fills the page. userType_ picks the bottom menu, whose request buttons start a
 * flow, and the flow's callbacks set a new userType_ and rebuild that menu alone. Deleting the
 * friend empties the page and loads it afresh.
 */
#include "Layers/Status/LayerStatusFriend.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Print.h"
#include "layouts/status/friend.h"

namespace {

using Main = layout::status::StatusFriendMainUiStatus;
using Zoom = layout::status::StatusFriendStatusZoomButton;
using Board = layout::status::StatusIntroduction;
using FriendMenu = layout::status::StatusFriendMenu;
using OthersMenu = layout::status::StatusFriendMenuOthers;
using AskedMenu = layout::status::StatusFriendMenuAsked;
using AskingMenu = layout::status::StatusFriendMenuAsking;
// updateBottomMenu wires the history button by FriendMenu's tag whichever menu is shown. Should
// one layout number it differently, the build stops here.
static_assert(FriendMenu::kHistory == OthersMenu::kHistory && FriendMenu::kHistory == AskedMenu::kHistory &&
              FriendMenu::kHistory == AskingMenu::kHistory);
using UserType = LayerStatusFriend::UserType;

/// The parts that the page adds, which serve as z-orders too.
constexpr int kMainTag = 103, kBoardTag = 105, kBottomTag = 107;
using Places = layout::status::StatusFriendPlaces;
constexpr float kMainHeight = Main::kSize.height, kBoardHeight = Board::kSize.height;

/// How tall the menu at the page's foot is, which the code gives it.
float bottomHeight() {
    return spotRect(Places::kPath, Places::kMenu, {}).size.height;
}
constexpr float kAvatarWidth = 176;
/// A nickname of this many bytes or more takes the smaller label.
constexpr std::size_t kLongName = 12;
constexpr char kGreetingPicture[] = "status/status_button_greeting.png";
constexpr char kGreetedPicture[] = "status/status_button_greeted.png";
constexpr char kDecorationPicture[] = "common/background/common_background_frame_bottom.png";

// Null for a value outside the enum, which updateBottomMenu takes as having no menu to show.
const char* bottomLayoutOf(UserType type) {
    switch (type) {
        case UserType::Friend: return FriendMenu::kPath;
        case UserType::Other:
        case UserType::OtherWithStatus5: return OthersMenu::kPath;
        case UserType::Asked: return AskedMenu::kPath;
        case UserType::Asking: return AskingMenu::kPath;
    }
    return nullptr;
}

}  // namespace

bool LayerStatusFriend::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    initWithView();
    return true;
}

// Covers all four menus, because which one is needed is known only from the answer. The first
// three pictures are ones this code sets by itself.
std::vector<std::string> LayerStatusFriend::picturesOfView() {
    std::vector<std::string> pictures = {kGreetedPicture, kGreetingPicture, kDecorationPicture};
    for (const char* path : {FriendMenu::kPath, OthersMenu::kPath, AskedMenu::kPath, AskingMenu::kPath}) {
        std::ranges::move(UIGenerator::picturesNamedIn(path), std::back_inserter(pictures));
    }
    return pictures;
}

void LayerStatusFriend::initWithView() {
    setBackground();
    const std::string code = getString(getArguments(), "FriendSearchCode");
    // What does not wait for the answer is made with the page, and shown with the rest. The pictures of the bottom
    // menus are decoded on a worker while the answer is on its way, and the rest is built once both are in.
    makeParts();
    // Both callbacks share this count, which outlives the function through the shared pointer. The
    // first to arrive takes it from 2 to 1 and does nothing more; the second takes it to 0 and
    // builds the page. It is a plain int, so both must be called on the same thread, and the
    // request must count only once.
    const auto waiting = std::make_shared<int>(2);
    const auto oneIsIn = [this, waiting] {
        if (--*waiting == 0) buildOutOfSight([this] { updateSetting(); }, LoadingType::Normal);
    };
    prefetchPictures(picturesOfView(), oneIsIn);
    // The push's overlay goes in every ending: the page's own completions close it.
    send({requests::userStatus(code, UserStatusFor::Known)},
         {.done = oneIsIn,
          .resourcesChanged = oneIsIn,
          // The server refuses a user whom either side has black-listed; a lost connection may be tried again.
          .intercept =
              [this](RequestError* error) {
                  // A negative status is the lost connection and is passed on; any other status is
                  // treated as the refusal.
                  if (error->getStatus() < 0) return false;
                  LOG("【※※※※※ FETAL　ERROR ※※※※※※ 】%s", error->getErrorMessage().c_str());
                  hideLoadingLayer(true, LoadingType::Normal);
                  showBlackListNotice();
                  return true;
              },
          .failed = [this](RequestError*) { hideLoadingLayer(true, LoadingType::Normal); },
          .overlay = false,
          .delegate = this});
}

void LayerStatusFriend::showBlackListNotice() {
    Popup* notice = Popup::createPrompt("ブラックリストユーザです。");
    if (!notice) return;
    // With the close button hidden and background taps ignored, the player leaves the notice by
    // OK, which goes to My Page instead of staying on a page that was never filled.
    notice->hideCloseButton();
    notice->setWillRemoveWhenBackgroundClicked(false);
    notice->closeOnTap(Popup::kOKButton, engine::guarded(this, [this] { didTapOKinBlackListUser(); }));
    notice->show();
}

void LayerStatusFriend::didTapOKinBlackListUser() {
    hideLoadingLayer(true, LoadingType::Normal);
    replaceLayerAsRootLayer(LayerType::MyPage);
}

void LayerStatusFriend::updateSetting() {
    // The model comes first, since the title, the user type and the texts are all read from it.
    // Without one nothing is placed.
    updateFriendModel();
    if (!friendModel_) return;
    setTitleForModel();
    userType_ = convertFriendType(static_cast<int>(friendModel_->getType()), userType_);
    updateMainUI();
    updateFriendInfo();
    // A zero vector means there is no room for the decoration. This comes after updateMainUI,
    // which computes margins_ and places the main part whose box gives the decoration its x.
    if (margins_.decoration != Vec2()) addBottomDecoration(static_cast<int>(margins_.decoration.y));
}

void LayerStatusFriend::updateFriendModel() {
    setFriendModel(ModelManager::getInstance()->getFriendListModelManager()->getFriend());
    // Kept apart from the model for the menu and the message history; if no model is found, the
    // former code stays.
    if (friendModel_) friendSearchCode_ = friendModel_->getFriendSearchCode();
}

// Turns the model's status number into a user type. An unknown number keeps the current type, so 7
// leaves a Friend a Friend. Status 5 shares its menu with Other but stays a type of its own,
// because the friend menu popup is told the type.
LayerStatusFriend::UserType LayerStatusFriend::convertFriendType(int friendStatus, UserType current) {
    switch (friendStatus) {
        case 1: return UserType::Friend;
        case 2: return UserType::Asked;
        case 3: return UserType::Asking;
        case 5: return UserType::OtherWithStatus5;
        case 0:
        case 4:
        case 6: return UserType::Other;
        default: return current;
    }
}

LayerStatusFriend::Margins LayerStatusFriend::calcMargin(const Rect& content) {
    Margins margins;
    margins.freeHeight = static_cast<int>(content.size.height - kMainHeight - kBoardHeight - bottomHeight());
    // The gap between the parts: the layout's, or half of what room there is where less.
    const int most = static_cast<int>(spotRect(Places::kPath, Places::kGap, {}).origin.y);
    // With a layout gap of 20, 39 units of free height give 39 / 2 = 19, while 40 or more give 20.
    const int margin = margins.freeHeight <= 2 * most - 1 ? margins.freeHeight / 2 : most;
    // Positions are bottom-left corners, so each part's own height is subtracted too. With the
    // content's top at 900, a margin of 20, a main part 400 high and a board 200 high, they land
    // at y 480 and 260.
    margins.mainUi = {content.minX() + 15, content.maxY() - static_cast<float>(margin) - kMainHeight};
    margins.introduction = margins.mainUi - Vec2(0, static_cast<float>(margin)) - Vec2(0, kBoardHeight);
    const int rest = margins.freeHeight - 2 * margin;
    // What remains after both gaps has to exceed 68. With a gap of 20, a free height of 108 leaves
    // 68 and no decoration; 109 leaves 69, and the decoration is centred 34 below the board's
    // lower edge.
    if (rest > 68) margins.decoration = {0, margins.introduction.y - static_cast<float>(rest / 2)};
    return margins;
}

void LayerStatusFriend::willAppear() {
    // The page may appear before the answer is in; the title is then empty, and updateSetting sets
    // it later.
    setTitleForModel();
}

void LayerStatusFriend::setTitleForModel() {
    setTitleBar(friendModel_ ? engine::format("%sのステータス", friendModel_->getNickname().c_str()) : "");
}

void LayerStatusFriend::makeParts() {
    const auto make = [](const char* path, int tag) {
        // The parts have no parent until updateMainUI places them, so a counted reference has to
        // keep them alive meanwhile.
        RefPtr<Node> node = UIGenerator::create(path);
        node->setTag(tag);
        return node;
    };
    main_ = make(Main::kPath, kMainTag);
    onTap(main_, Main::kMenu, [this] { didTapBtnFriendMenu(); });
    // The zoom button is a layout of its own, put on a spot of the main part; its tap is therefore
    // looked up inside that layout and not in main_.
    Node* zoom = putInPlace(main_.get(), Main::kZoom, UIGenerator::create(Zoom::kPath));
    onTap(zoom, Zoom::kZoom, [this] { didTapBtnZoom(); });
    board_ = make(Board::kPath, kBoardTag);
}

void LayerStatusFriend::updateMainUI() {
    margins_ = calcMargin(getContentRect());
    // A part that already has a parent is left where it is, so calling this again does not add it
    // twice.
    if (!main_->getParent()) place(this, main_.get(), margins_.mainUi, anchor::kBottomLeft, kMainTag);
    if (!board_->getParent()) place(this, board_.get(), margins_.introduction, anchor::kBottomLeft, kBoardTag);
    updateBottomMenu();
}

void LayerStatusFriend::updateBottomMenu() {
    // The greeting button belongs to the old menu, so its pointer is cleared along with it; only
    // the friend's menu sets it again.
    if (Node* old = getChildByTag(kBottomTag)) old->removeFromParent();
    greetingButton_ = nullptr;
    const char* path = bottomLayoutOf(userType_);
    if (!path) {
        LOG("Undefined userType(%d)", static_cast<int>(userType_));
        return;
    }
    const Rect& content = getContentRect();
    // The menu gets the content's full width and the same height that calcMargin set aside for it.
    Node* menu =
        UIGenerator::create(path, {{"changeableWidth", content.size.width}, {"changeableHeight", bottomHeight()}});
    if (!menu) return;
    switch (userType_) {
        case UserType::Friend:
            greetingButton_ = findByTag<KRTButton>(menu, FriendMenu::kGreeting);
            if (greetingButton_) {
                greetingButton_->setIsColorTouchEffectValid(false);
                onTap(greetingButton_, [this] { didTapBtnGreeting(); });
            }
            updateGreetingButton();
            break;
        case UserType::Other:
        case UserType::OtherWithStatus5: onTap(menu, OthersMenu::kRequest, [this] { didTapBtnSendRequest(); }); break;
        case UserType::Asked:
            onTap(menu, AskedMenu::kAccept, [this] { didTapBtnAcceptRequest(); });
            onTap(menu, AskedMenu::kReject, [this] { didTapBtnRejectRequest(); });
            break;
        case UserType::Asking: onTap(menu, AskingMenu::kWithdraw, [this] { didTapBtnCancelRequest(); }); break;
    }
    menu->setTag(kBottomTag);
    place(this, menu, content.origin, anchor::kBottomLeft, kBottomTag);
    // Every menu has this button, so it is wired once, outside the switch.
    onTap(menu, FriendMenu::kHistory, [this] { didTapBtnMessageHistory(); });
}

void LayerStatusFriend::updateFriendInfo() {
    // The model must be set: updateSetting returns before this call when there is none.
    FriendListModel* user = friendModel_;
    // The new avatar takes the place of the spot, or of the avatar before it.
    if (AvatarLayer* avatar = AvatarLayer::createWithAvatarList(user->getAvatarItemList())) {
        // One factor serves both axes, so the proportions hold: an avatar 352 wide is scaled by
        // 0.5 to fill the 176.
        avatar->setScale(kAvatarWidth / avatar->getContentSize().width);
        putInPlace(main_.get(), Main::kAvatar, avatar);
    }
    setText(main_, Main::kName, user->getNickname());
    setText(main_, Main::kStoryName, user->getStoryName());
    setText(main_, Main::kPartnerName, user->getCharaName());
    setText(main_, Main::kCharm, engine::format("%d", user->getAvatarPoint()));
    setText(main_, Main::kFriends,
            engine::format("%d/%d", user->getFriendCount(),
                           ModelManager::getInstance()->getUserModel()->getMaxFriendCount()));
    setText(main_, Main::kElegance, engine::format("%d", user->getMiniGamePoint()));
    setText(main_, Main::kTotalElegance, engine::format("%d", user->getTotalMinigamePoint()));
    setText(main_, Main::kEndingName, user->getEndingName());
    setText(main_, Main::kClearCount, engine::format("%d", user->getClearCount()));
    updateFriendMsg();
}

void LayerStatusFriend::updateFriendMsg() {
    const std::string& nickname = friendModel_->getNickname();
    // size() counts bytes, not characters. In UTF-8 a kana takes three, so four kana reach 12 and
    // get the smaller label, just as twelve Latin letters do.
    const bool isLong = nickname.size() >= kLongName;
    setText(board_, isLong ? Board::kLongName : Board::kShortName, nickname);
    // The board has a label for each size, and only the one that was filled stays.
    if (Node* unused = findByTag(board_, isLong ? Board::kShortName : Board::kLongName)) unused->removeFromParent();
    setText(board_, Board::kMessage, friendModel_->getSelfIntroduction());
}

void LayerStatusFriend::updateGreetingButton() {
    // Also reached when the menu shown has no greeting button, as after a change of type.
    if (!greetingButton_ || !friendModel_) return;
    const bool greeted = friendModel_->getGreeting();
    const char* picture = greeted ? kGreetedPicture : kGreetingPicture;
    greetingButton_->changeSprite(picture, picture, "");
    // Once the model says the friend has been greeted, the button shows the other picture and
    // takes no more taps.
    greetingButton_->setTouchEnable(!greeted);
}

void LayerStatusFriend::addBottomDecoration(int y) {
    // Centred under the main part.
    place(this, BaseSprite::create(kDecorationPicture, false), {main_->getBoundingBox().midX(), static_cast<float>(y)},
          anchor::kMiddle);
}

void LayerStatusFriend::didTapBtnFriendMenu() {
    // Only a friend gets the friend's layout; the other types share the second one, and the exact
    // type goes along in the arguments.
    const bool isFriend = userType_ == UserType::Friend;
    PopupFriendMenu* menu = PopupFriendMenu::createFromJsonFile(
        isFriend ? layout::status::PopupFriendMenu::kPath : layout::status::PopupFriendMenuOthers::kPath, true,
        {{PopupFriendMenu::kModeKey, static_cast<int>(PopupFriendMenu::PopupFriendMenuMode::Top)},
         {PopupFriendMenu::kFriendIdKey, friendSearchCode_},
         {PopupFriendMenu::kUserTypeKey, static_cast<int>(userType_)}},
        false);
    if (!menu) return;
    menu->setDelegate(this);
    menu->show();
}

void LayerStatusFriend::didTapBtnZoom() {
    PopupAvatarZoom* zoom =
        PopupAvatarZoom::createFromJsonFile(layout::status::PopupAvatarZoom::kPath, true, {}, false);
    // Without a model there is no avatar to show, and the popup is not opened.
    if (!zoom || !friendModel_) return;
    zoom->showAvatar(friendModel_->getAvatarItemList());
    zoom->setDelegate(this);
    zoom->show();
}

void LayerStatusFriend::didTapBtnMessageHistory() {
    pushLayer(LayerType::OthersMessageHistory,
              {{"FriendSearchCode", friendSearchCode_},
               {"MessageListType", 0},
               {"FriendName", friendModel_ ? friendModel_->getNickname() : ""}},
              true, Animation::Loading);
}

void LayerStatusFriend::didTapBtnSendRequest() {
    // This and the next three handlers only start a flow. The menu stays as it is until the flow
    // reports success through one of the did... callbacks below.
    startFlow()->startApplictionFlow(friendModel_);
}

void LayerStatusFriend::didTapBtnAcceptRequest() {
    startFlow()->startReceivedRequestAgreeFlow(friendModel_);
}

void LayerStatusFriend::didTapBtnRejectRequest() {
    startFlow()->startReceivedRequestRefuseFlow(friendModel_);
}

void LayerStatusFriend::didTapBtnCancelRequest() {
    startFlow()->startWithdrawFlow(friendModel_);
}

void LayerStatusFriend::didTapBtnGreeting() {
    if (friendModel_) startFlow()->genGreetingPopup(friendModel_);
}

FriendApplicationFlow* LayerStatusFriend::startFlow() {
    // Each action gets a new flow, which replaces the last one in flow_. The delegate is set
    // before the caller starts it, so an outcome cannot come before there is someone to hear it.
    flow_ = FriendApplicationFlow::create();
    flow_->setDelegate(this);
    return flow_;
}

void LayerStatusFriend::changeUserType(UserType type) {
    // The type is set first, because updateBottomMenu chooses the layout by it. The model is not
    // read again here; the flow's outcome alone decides.
    userType_ = type;
    updateBottomMenu();
}

void LayerStatusFriend::didApplyBecomingFriends() {
    // A request just sent swaps the menu that offers one for the menu that withdraws it.
    changeUserType(UserType::Asking);
}

void LayerStatusFriend::didAcceptBecomingFriends() {
    changeUserType(UserType::Friend);
}

void LayerStatusFriend::didRejectBecomingFriends() {
    changeUserType(UserType::Other);
}

void LayerStatusFriend::didCancelBecomingFriends() {
    // Withdrawing ends as a rejection does: the two are strangers again, and the menu offers a
    // request.
    changeUserType(UserType::Other);
}

void LayerStatusFriend::didGreetingFriend() {
    // The button's look follows the model's greeting flag, so the model is fetched again first.
    // The type has not changed, and the menu need not be rebuilt.
    updateFriendModel();
    updateGreetingButton();
}

void LayerStatusFriend::popupFriendMenuDidDeleteFriend(PopupFriendMenu*) {
    // The background and both parts go with the children, so the references are dropped and
    // initWithView makes everything again. It also asks for the user anew, and the type then
    // follows from the fresh status.
    removeAllChildren();
    main_ = board_ = nullptr;
    greetingButton_ = nullptr;
    initWithView();
}

void LayerStatusFriend::popupFriendMenuDidAddBlacklist(PopupFriendMenu*) {
    // The server refuses a black-listed user, so this page could not be loaded again; the player
    // is taken to the friend top page instead.
    replaceLayerAsRootLayer(LayerType::FriendTop, true, Animation::Loading);
}
