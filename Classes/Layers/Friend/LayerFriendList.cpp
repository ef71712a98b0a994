/*
 * Shows the player's friends below a toolbar with their number, a button that greets everyone and
 * a menu that sorts them. On opening it copies the codes seen earlier and then records the present
 * friends as shown, so the new marks last through this visit and are gone on the next. players_ is
 * loaded again on entering and after a greeting, and the count or the greeting button is brought
 * up to date from it. Which first-visit guide runs depends on whether there are friends at all.
 */
#include "Layers/Friend/LayerFriendList.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Friend/FriendGuide.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ShownManager.h"
#include "engine/scene/NinePatch.h"
#include "layouts/friend/cells.h"
#include "layouts/friend/guides.h"
#include "layouts/friend/popups.h"
#include "layouts/friend/screens.h"

namespace {

using ListType = FriendListModel::FriendListType;
using Menu = layout::friend_::FriendListManage;
using Toolbar = layout::friend_::FriendListToolbar;
using Guide = UserConfig::TutorialFirstAccessType;
using GuidePlaces = layout::friend_::ListGuide;
constexpr auto kSeen = ShownManager::ShownType::Friend;

constexpr char kToolbarButton[] = "common/nine_patch/nine_patch_button/nine_patch_button_pink_1_round_25_off.png";
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kGrey{166, 166, 166, 255};
constexpr int kListGuideSteps = 4;
enum GuideStep { kGreetingStep = 2, kRewardStep = 3, kGreetAllStep = 4 };

void addToolbarCaption(NinePatchTouchableSprite* button, const std::string& text) {
    if (button) button->addCenterLabel(18, text, kWhite, true);
}

}  // namespace

// Higher charm comes first, so 300 stands before 120, while a lower login timing comes first.
// None, the value before any choice, reaches the default branch: it logs an error and then
// compares by index. Equal values give false both ways, as std::ranges::sort requires.
bool LayerFriendList::sort(const FriendListModel* a, const FriendListModel* b) {
    switch (nowSortType) {
        case SortType::ByCharm: return a->getAvatarPoint() > b->getAvatarPoint();
        case SortType::ByLoginTiming: return a->getLoginTiming() < b->getLoginTiming();
        case SortType::ByIndex: break;
        default: Print::error("sort type err"); break;
    }
    return a->getIndex() < b->getIndex();
}

RefList<FriendListModel> LayerFriendList::getGreetingFriends(const RefList<FriendListModel>& friends) {
    RefList<FriendListModel> ungreeted;
    std::ranges::copy_if(friends, std::back_inserter(ungreeted),
                         [](const RefPtr<FriendListModel>& friend_) { return !friend_->getGreeting(); });
    return ungreeted;
}

bool LayerFriendList::initWithParentScene(Navigator* scene) {
    // The height of the toolbar's room becomes the table's top margin, so the rows begin below it.
    if (!initWithLook(scene,
                      {"フレンドリスト", "フレンドはまだいないみたいだな", FriendListTableCell::cellType::Friend},
                      spotRect(Toolbar::kPath, Toolbar::kRoom, {}).size.height))
        return false;
    ShownManager* shown = ShownManager::getInstance();
    // Copied before the loop below adds today's codes; taken afterwards, it would leave no friend
    // marked as new.
    seenCodes_ = shown->getShownTextList(kSeen);
    // The toolbar comes before refreshLayer, which writes into the count label made here.
    initToolbar();
    refreshLayer();
    for (const RefPtr<FriendListModel>& player : players_) {
        if (isNew(*player)) shown->add(kSeen, player->getFriendSearchCode());
    }
    reloadList();
    updateGreetingAllButton();
    return true;
}

void LayerFriendList::initToolbar() {
    auto* plate =
        engine::NinePatch::create("common/nine_patch/nine_patch_background/data/nine_patch_background_data_1.png");
    // The count label and the greeting button then stay null, which is why the methods that use
    // them check first.
    if (!plate) return;
    place(this, plate, {});
    greetAllButton_ = NinePatchTouchableSprite::createWithFile(kToolbarButton);
    if (greetAllButton_) place(this, greetAllButton_, {});
    auto* manage = NinePatchTouchableSprite::createWithFile(kToolbarButton);
    if (manage) place(this, manage, {});
    arrange(Toolbar::kPath,
            {{Toolbar::kPlate, plate}, {Toolbar::kGreetAll, greetAllButton_}, {Toolbar::kManage, manage}},
            getContentRect());
    // The captions are centred in the buttons as large as the layout has made them.
    addToolbarCaption(greetAllButton_, "全員にあいさつする");
    if (greetAllButton_) onTap(greetAllButton_, [this] { didTapGreetingAllBtn(); });
    addToolbarCaption(manage, "フレンド\nメニュー");
    if (manage) onTap(manage, [this] { didTapManageBtn(); });

    if (auto* caption = BaseLabel::createWithTTF(FontUtils::getConfig(14, FontUtils::FontType::Bold), "フレンド数")) {
        caption->setTextColor(kWhite);
        arrange(Toolbar::kPath, {{Toolbar::kCaption, place(plate, caption, {})}});
    }
    // Empty until refreshLayer writes the numbers.
    countLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold), "");
    if (countLabel_) {
        countLabel_->setTextColor({255, 69, 128, 255});
        arrange(Toolbar::kPath, {{Toolbar::kCount, place(plate, countLabel_, {})}});
    }
}

bool LayerFriendList::isNew(const FriendListModel& player) const {
    // Asks the copy taken on opening, not ShownManager, which by now holds the codes of everyone
    // listed.
    return std::ranges::find(seenCodes_, player.getFriendSearchCode()) == seenCodes_.end();
}

void LayerFriendList::refreshLayer() {
    loadPlayers(ListType::Friend);
    if (countLabel_)
        countLabel_->setString(engine::format("%d/%d", static_cast<int>(players_.size()),
                                              ModelManager::getInstance()->getUserModel()->getMaxFriendCount()));
}

void LayerFriendList::onEnter() {
    FriendTableScreen::onEnter();
    refreshLayer();
    reloadList();
    // Only prepared here; the base class's didAppear starts it.
    if (!players_.empty()) tableView_->prepareEnterAnimation();
}

void LayerFriendList::didAppear() {
    FriendTableScreen::didAppear();
    // Without friends the popup and its own guide take the place of the list's guide.
    if (players_.empty()) return showFriendNotFoundPopup();
    // Set before the guide starts, because finishedTutorial records this type as completed.
    guideType_ = Guide::FriendListNormal;
    if (!guide_)
        guide_ = friend_guide::start(guideType_, getParentScene(), this, kListGuideSteps,
                                     guideSpot(GuidePlaces::kSpeaker).origin, guideSpot(GuidePlaces::kBalloon));
}

void LayerFriendList::changeLayer(FriendListTableCell* cell, FriendListModel* model) {
    const std::string& code = model->getFriendSearchCode();
    if (isNew(*model)) {
        // Kept in the copy as well as taken off the row, so that the mark does not come back when
        // the rows are built again.
        seenCodes_.push_back(code);
        cell->showNew(false);
    }
    openStatus(code);
}

// Greetings.

void LayerFriendList::updateGreetingAllButton() {
    if (!greetAllButton_) return;
    // One friend without a greeting is enough to keep the button alive. An empty list counts as
    // all greeted, so the button is then grey and takes no touches.
    const bool any = !getGreetingFriends(players_).empty();
    greetAllButton_->setString(any ? "全員にあいさつする" : "全員にあいさつ済み");
    greetAllButton_->setTouchEnable(any);
    greetAllButton_->setColor(any ? Color3B{255, 255, 255} : Color3B{kGrey.r, kGrey.g, kGrey.b});
}

void LayerFriendList::didTapGreetingAllBtn() {
    // The rows change to their greeted look as the result is closed: decoded while the greeting is confirmed.
    const auto* rows = tableView_ ? &tableView_->getVisibleCells() : nullptr;
    // The first visible row names the pictures; with no row on the screen nothing is fetched
    // ahead.
    if (const auto* row =
            rows && !rows->empty() ? dynamic_cast<const FriendListTableCell*>(rows->front().get()) : nullptr)
        BaseSprite::prefetch(row->picturesOnceGreeted());
    // flow_ owns the new flow and lets go of an earlier one. The delegate is set before the popup
    // opens, so that the greeting's end reaches didGreetingFriend.
    setFriendApplicationFlow(FriendApplicationFlow::create());
    flow_->setDelegate(this);
    flow_->genGreetingAllFriendPopup(getGreetingFriends(players_));
}

void LayerFriendList::didGreetingFriend() {
    // The models are loaded afresh before the button is updated, because its state is worked out
    // from their greeting flags.
    loadPlayers(ListType::Friend);
    reloadList();
    updateGreetingAllButton();
}

// The menu.

void LayerFriendList::didTapManageBtn() {
    constexpr char kTitle[] = "フレンドリストメニュー";
    Popup* menu = Popup::createByTemplate(Popup::templateHeight(Menu::kSize, kTitle), kTitle);
    if (!menu) return;
    menu->addByJSON(Menu::kPath);
    // Held weakly, so sortFriendList can close the menu if it is still there without keeping it
    // alive.
    menu_ = menu;
    constexpr std::pair<int, SortType> kSorts[] = {
        {Menu::kSortByIndex, SortType::ByIndex},
        {Menu::kSortByCharm, SortType::ByCharm},
        {Menu::kSortByLogin, SortType::ByLoginTiming},
    };
    for (const auto& [tag, type] : kSorts) {
        onTap(menu, tag, [this, type] { sortFriendList(type); });
        // Sorting needs players; the way to the black list stays open without any.
        setTouchable(menu, tag, !players_.empty());
    }
    onTap(menu, Menu::kBlackList, [this, menu] {
        pushLayer(LayerType::BlackList);
        menu->remove();
    });
    menu->show();
}

void LayerFriendList::sortFriendList(SortType type) {
    nowSortType = type;
    // Sorts the rows' own list in place, so the reload must follow before an index is used. The
    // sort is not stable: friends with equal charm or login timing may change places.
    std::ranges::sort(players_,
                      [](const RefPtr<FriendListModel>& a, const RefPtr<FriendListModel>& b) { return sort(a, b); });
    reloadList();
    tableView_->prepareEnterAnimation();
    tableView_->startEnterAnimation();
    if (Popup* menu = menu_) menu->remove();
}

// Without friends.

void LayerFriendList::showFriendNotFoundPopup() {
    using Notice = layout::friend_::NoFriends;
    EasyPopup* popup = EasyPopup::createFor<Notice>("フレンドをつくろう！");
    if (!popup) return;
    popup->addByJSON(Notice::kPath);
    popup->addLeftBtn(PopupButton::Back);
    popup->addRightBtn("friend/list/friend_list_button_search.png");
    popup->hideCloseButton();
    popup->closeOnTap(Popup::kRightButton, engine::guarded(this, [this] { pushLayer(LayerType::SearchFriend); }));
    popup->show();
    // A type of its own, so finishing this one-step guide does not mark the guide of the filled
    // list as completed.
    guideType_ = Guide::FriendListNoFriend;
    if (!guide_)
        guide_ = TutorialBaseLayer::startFirstVisit(guideType_, getParentScene(), this, 1,
                                                    guideSpot(GuidePlaces::kAlone).origin);
}

// The guide.

Rect LayerFriendList::guideSpot(int tag) const {
    return spotRect(GuidePlaces::kPath, tag, getContentRect());
}

void LayerFriendList::goNextStep(int step) {
    TutorialBaseLayer* guide = guide_;
    // The guide is held weakly and may be gone by the time a step arrives.
    if (!guide) return;
    const Rect balloon = guideSpot(GuidePlaces::kBalloon);
    Node* target = nullptr;
    if (step == kGreetingStep) {
        // There may be no first row, or no greeting button in it. The guide then speaks without
        // moving its highlight.
        if (auto* row = dynamic_cast<FriendListTableCell*>(tableView_->cellAtIndex(0)))
            target = findOptionalTag(row, layout::friend_::FriendListCellFriend::kGreeting);
        if (target) guide->setRectByNode(target);
        friend_guide::speak(guide, balloon);
    } else if (step == kRewardStep) {
        friend_guide::speak(guide, balloon, friend_guide::greetingReward());
    } else if (step == kGreetAllStep) {
        friend_guide::speak(guide, balloon);
        if (greetAllButton_) guide->setRectByNode(greetAllButton_);
    }
}

void LayerFriendList::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(guideType_);
}
