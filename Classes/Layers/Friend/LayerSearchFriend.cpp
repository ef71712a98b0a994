/*
 * Runs a screen of two tabs: a table of recommended players, and a panel that looks a player up by
 * code. A successful search slides the panel out and a row with the player in; resultRow_ is set
 * while that row has the panel's place, and the back button and the tab headers decide by it what
 * to undo. The text field is placed in world coordinates and not added to the tab, so changes of
 * tab, popups, requests and leaving the screen have to hide, remove or redraw it themselves. The
 * recommended list is filled once while the screen is built and again when its request, sent on
 * the first appearance, is answered.
 */
#include "Layers/Friend/LayerSearchFriend.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/FriendGuide.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/RequestCheck.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "layouts/friend/guides.h"
#include "layouts/friend/popups.h"
#include "layouts/friend/screens.h"

namespace {

using Panel = layout::friend_::FriendSearchByIdSpan1;
using GuidePlaces = layout::friend_::SearchGuide;
using ListType = FriendListModel::FriendListType;
// The length of one slide. Panel and row move one after the other, so a full exchange takes two of
// them, 0.4 seconds.
constexpr float kSlideSeconds = 0.2f;
constexpr int kNotFoundTag = 73761;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::FriendSearch;
constexpr int kGuideSteps = 3;
// The steps that move the guide's hole and arrow; at other steps goNextStep only makes the guide
// speak.
enum GuideStep { kIconStep = 2, kRequestStep = 3 };

}  // namespace

LayerSearchFriend::~LayerSearchFriend() {
    removeTextInput();
}

bool LayerSearchFriend::initWithParentScene(Navigator* scene) {
    if (!initWithLook(scene, {"フレンド検索", "おすすめのユーザーがいません", FriendListTableCell::cellType::Search}))
        return false;
    // The tabs come first: initTabs moves the table into its tab, and updateList reads the
    // selected tab.
    initTabs();
    updateList();
    return true;
}

void LayerSearchFriend::initTabs() {
    const Rect& content = getContentRect();
    recommendHeader_ = ButtonToggle::create("friend/search/friend_search_button_recommend_off.png",
                                            "friend/search/friend_search_button_recommend_on.png", "", false);
    searchHeader_ = ButtonToggle::create("friend/search/friend_search_button_search_off.png",
                                         "friend/search/friend_search_button_search_on.png", "", false);
    if (!recommendHeader_ || !searchHeader_) return;
    const float headerHeight = recommendHeader_->getContentSize().height;
    recommendHeader_->setIsScaleTouchEffectValid(false);
    place(this, recommendHeader_, {0, content.maxY() - headerHeight}, anchor::kBottomLeft);
    recommendHeader_->setStatus(true);
    onTap(recommendHeader_, [this] { switchTab(kRecommendTab); });
    searchHeader_->setIsScaleTouchEffectValid(false);
    place(this, searchHeader_, {content.size.width, content.maxY() - headerHeight}, anchor::kBottomRight);
    onTap(searchHeader_, [this] { switchTab(kSearchTab); });
    // A second handler beside the tap: it takes a search result back and answers whether there was
    // one.
    searchHeader_->setOnStateCallback([this] { return tabSearchIDClicked(); });
    place(this, BaseSprite::create("friend/search/friend_search_background.png"),
          {getLayerSize().width / 2, content.maxY() - headerHeight}, anchor::kTop);

    // What is left beneath the headers, rounded down to a whole height: a content height of 800.5
    // under a header of 90 gives 710.
    const Size tabSize{content.maxX(), std::floor(content.size.height - headerHeight)};
    tabView_ = TabViewLayer::create();
    tabView_->setIsEnableToScroll(false);
    tabView_->setContentSize(tabSize);
    tabView_->setPosition({0, content.minY()});
    addChild(tabView_);

    auto* recommendTab = engine::Node::create();
    recommendTab->setContentSize(tabSize);
    // The tabs are added in the order of the Tab enum, whose values serve as indexes in
    // goToTabWithoutAnimation and in the checks of getSelectedIndex.
    tabView_->addTab(recommendTab);
    // The list lives in its tab, under the headers.
    const RefPtr<KRTTableView> table = tableView_;
    // The local reference keeps the table alive here, between the old parent's letting go and the
    // new parent's taking hold.
    table->removeFromParent();
    table->setViewSize(spotRect(layout::friend_::SearchRecommendedTab::kPath,
                                layout::friend_::SearchRecommendedTab::kList, {{}, tabSize})
                           .size);
    table->setPosition({0, 0});
    recommendTab->addChild(table);

    searchTab_ = engine::Node::create();
    searchTab_->setContentSize(tabSize);
    searchTab_->setPosition({content.maxX(), 0});
    tabView_->addTab(searchTab_);
    initSearchPanel(searchTab_);
}

void LayerSearchFriend::initSearchPanel(Node* tab) {
    const std::string ownCode = engine::format("%s", stores::user()->getFriendSearchCode().c_str());
    Node* layout = UIGenerator::create(Panel::kPath, withPlaceholders({ownCode, stores::user()->getNickname()}));
    // Without the layout there is no search button either, so the code that moves searchPanel_ is
    // not reached, and drawTextInput stops at the null inputFrame_.
    if (!layout) return;
    // The layout is wrapped in a node of its size, and it is this node that slides, with the frame
    // and the buttons inside it.
    searchPanel_ = Node::create();
    searchPanel_->setContentSize(layout->getContentSize());
    searchPanel_->addChild(layout);
    place(tab, searchPanel_, tab->getContentSize().center());
    inputFrame_ = findByTag(layout, Panel::kInputFrame);
    onTap(layout, Panel::kSearch, [this] { search(); });
    onTap(layout, Panel::kCopy, [ownCode] { CommonUtility::copyToClipboard(ownCode); });
}

void LayerSearchFriend::updateList() {
    loadPlayers(ListType::Recommended);
    reloadList();
    // Only prepares the entrance; didAppear starts it once the server's list is in.
    tableView_->prepareEnterAnimation();
    // The answer may come after the player has gone to the search tab, where the notice about an
    // empty list has no place.
    if (emptyNotice_) emptyNotice_->setVisible(players_.empty() && tabView_->getSelectedIndex() == kRecommendTab);
}

// The tabs.

void LayerSearchFriend::switchTab(int index) {
    if (index == kSearchTab) {
        recommendHeader_->setStatus(false);
        searchHeader_->setStatus(true);
        if (emptyNotice_) emptyNotice_->setVisible(false);
        // An existing field is shown with its text, otherwise a new one is made from searchCode_.
        // With a result on show there is no field.
        if (!resultRow_) textInput_ ? textInput_->show() : drawTextInput();
    } else {
        // Text typed but not searched for goes with the field, since only search() writes
        // searchCode_.
        removeTextInput();
        recommendHeader_->setStatus(true);
        searchHeader_->setStatus(false);
        if (emptyNotice_) emptyNotice_->setVisible(players_.empty());
        // The tab is leaving the view, so the panel is put back at once, without the slides.
        if (resultRow_) restoreIDSearchTab(false);
    }
    tabView_->goToTabWithoutAnimation(index);
}

bool LayerSearchFriend::tabSearchIDClicked() {
    if (!resultRow_) return false;
    // With resultRow_ set this slides the panel back and does not close the screen.
    backButtonCalled();
    return true;
}

// Searching by code.

void LayerSearchFriend::drawTextInput() {
    // An earlier field is removed first, so that two never lie over each other.
    removeTextInput();
    if (!inputFrame_) return;
    // Measured each time, once the panel is where the player sees it.
    const Rect frame{inputFrame_->convertToWorldSpace({0, 0}), inputFrame_->getContentSize()};
    using Field = layout::friend_::SearchField;
    // The field's spot is laid into the frame's world rectangle, and the last code searched for is
    // filled in.
    textInput_ = TextInput::create(spotRect(Field::kPath, Field::kField, frame), searchCode_, "ここにIDを入力してね",
                                   14, FontUtils::getFontColor(FontUtils::FontColor::Pink),
                                   engine::TextHAlignment::Center, false, false);
}

void LayerSearchFriend::removeTextInput() {
    // The field is taken off by an explicit call before the reference is dropped. A repeated call
    // finds null and does nothing, so onExit and the destructor may both come here.
    if (textInput_) textInput_->remove();
    textInput_ = nullptr;
}

void LayerSearchFriend::search() {
    // Kept before anything else, as the field is removed when a player is found and later redrawn
    // from this copy.
    if (textInput_) searchCode_ = textInput_->getText();
    // A code that is empty, or longer than the server takes, names nobody: it is answered at once, as a code that
    // the server finds no one for.
    if (!request_check::fits(protocol::param::kFriendSearchCode, searchCode_)) return showNotFoundFriend();
    // Hidden, not removed, while the request runs: a cancelled request or a closed popup brings
    // the same field back.
    if (textInput_) textInput_->hide();
    send({requests::userStatus(searchCode_, UserStatusFor::Search)},
         {.done = [this] { searchIDClicked(); },
          // The server refuses a code that nobody has; a lost connection may be tried again.
          .intercept =
              [this](RequestError* error) {
                  // A negative status is left to the usual handling of errors by returning false.
                  // A status of 400, for example, is logged, answered with the popup and reported
                  // as dealt with.
                  if (error->getStatus() < 0) return false;
                  Print::log("LayerSearchFriend::didSearchId / %s", error->getErrorMessage().c_str());
                  showNotFoundFriend();
                  return true;
              },
          .cancelled = [this] { showTextInputAgain(); }});
}

void LayerSearchFriend::searchIDClicked() {
    found_ = ModelManager::getInstance()->getFriendListModelManager()->getFriend();
    // An answer that leaves no record counts as a code that nobody has.
    if (!found_) return showNotFoundFriend();
    auto* row = FriendListTableCell::create(found_, {}, FriendListTableCell::cellType::Search);
    if (!row) return;
    row->setDelegate(this);
    const Size tab = searchTab_->getContentSize();
    // The row starts just beyond the right edge. In a tab 640 wide the panel goes from its centre
    // at 320 to -320, then the row from 640 to 0.
    place(searchTab_, row, {tab.width, tab.height}, anchor::kTopLeft);
    resultRow_ = row;
    // The row can be removed before the panel's slide is over, so the callback holds it weakly and
    // checks it.
    const WeakPtr<FriendListTableCell> shown = row;
    searchPanel_->runAction(
        engine::act::sequence({engine::act::moveBy(kSlideSeconds, {-tab.width, 0}), engine::act::call([shown, tab] {
                                   if (shown) shown->runAction(engine::act::moveTo(kSlideSeconds, {0, tab.height}));
                               })}));
    // Removed, not just hidden: restoreIDSearchTab draws it anew when the panel is back.
    removeTextInput();
}

void LayerSearchFriend::restoreIDSearchTab(bool animated) {
    const float width = searchTab_->getContentSize().width;
    FriendListTableCell* row = resultRow_;
    // Cleared before any movement, so that from here on the other methods take the panel, not the
    // row, as the tab's content.
    resultRow_ = nullptr;
    if (!animated) {
        if (row) row->removeFromParent();
        // A slide may be cut off midway, so the panel gets its resting position outright and not
        // by a relative move.
        searchPanel_->stopAllActions();
        searchPanel_->setPosition(searchTab_->getContentSize().center());
        return;
    }
    // The reverse of the slide in searchIDClicked: in a tab 640 wide the panel goes from -320 back
    // to 320. The field is drawn only at the end, because its place is measured from the panel's.
    const auto bringPanelBack = [this, width] {
        if (emptyNotice_) emptyNotice_->setVisible(false);
        searchPanel_->runAction(engine::act::sequence(
            {engine::act::moveBy(kSlideSeconds, {width, 0}), engine::act::call([this] { drawTextInput(); })}));
    };
    if (!row) return bringPanelBack();
    // The panel's way back starts before the row leaves, which ends the row's own actions.
    row->runAction(
        engine::act::sequence({engine::act::moveBy(kSlideSeconds, {width, 0}), engine::act::call([row, bringPanelBack] {
                                   bringPanelBack();
                                   row->removeFromParent();
                               })}));
}

void LayerSearchFriend::backButtonCalled() {
    // The first press takes back a result; only without one does the screen close.
    if (resultRow_) return restoreIDSearchTab(true);
    removeTextInput();
    popLayer();
}

void LayerSearchFriend::showNotFoundFriend() {
    using Notice = layout::friend_::CodeNotFound;
    EasyPopup* popup = EasyPopup::createFor<Notice>("エラー");
    if (!popup) return;
    // As delegate the screen hears of the popup's removal, and popupRemoved then shows the field
    // again.
    popup->setDelegate(this);
    popup->setTag(kNotFoundTag);
    popup->addByJSON(Notice::kPath);
    popup->addOKBtn();
    popup->hideCloseButton();
    if (textInput_) textInput_->hide();
    popup->show();
}

void LayerSearchFriend::popupRemoved(Popup*) {
    showTextInputAgain();
}

void LayerSearchFriend::showTextInputAgain() {
    // Does not make a field: it shows one that is merely hidden, and only where the panel is in
    // view.
    if (textInput_ && tabView_->getSelectedIndex() == kSearchTab && !resultRow_) textInput_->show();
}

// Coming and going.

void LayerSearchFriend::willAppear() {
    FriendTableScreen::willAppear();
    // onExit removed the field, so returning to the search panel needs a new one.
    if (tabView_ && tabView_->getSelectedIndex() == kSearchTab && !resultRow_) drawTextInput();
}

void LayerSearchFriend::didAppear() {
    FriendTableScreen::didAppear();
    if (hasFetched_) return;
    // Raised before the request goes out, so that later appearances do not send it again.
    hasFetched_ = true;
    // The start-up answers of the other lists stand in for this one in the cache of answers, so it is asked for here.
    send({requests::friendList(FriendList::Recommended)}, {.done = [this] {
             // This order matters: updateList fills players_, which startGuide checks, and
             // prepares the entrance that the next line starts.
             updateList();
             tableView_->startEnterAnimation();
             startGuide();
         }});
}

void LayerSearchFriend::onExit() {
    removeTextInput();
    FriendTableScreen::onExit();
}

void LayerSearchFriend::changeLayer(FriendListTableCell*, FriendListModel* model) {
    openStatus(model->getFriendSearchCode(), model->getType());
}

// The guide.

Rect LayerSearchFriend::guideSpot(int tag) const {
    return spotRect(GuidePlaces::kPath, tag, getContentRect());
}

void LayerSearchFriend::startGuide() {
    // The guide points at a player's row, so an empty list gets none, and a guide still on show is
    // not doubled.
    if (players_.empty() || guide_) return;
    guide_ = friend_guide::start(kGuide, getParentScene(), this, kGuideSteps, guideSpot(GuidePlaces::kSpeaker).origin,
                                 guideSpot(GuidePlaces::kBalloon));
}

void LayerSearchFriend::goNextStep(int step) {
    TutorialBaseLayer* guide = guide_;
    // The guide is held weakly and may already be gone when a step arrives.
    if (!guide) return;
    const Rect& content = getContentRect();
    friend_guide::speak(guide, guideSpot(GuidePlaces::kBalloon));
    if (step == kIconStep) {
        guide->setStencilRect(spotRect(GuidePlaces::kPath, GuidePlaces::kIconHole, content));
        guide->pointArrow(TutorialBaseLayer::arrowType::UpLeft,
                          spotRect(GuidePlaces::kPath, GuidePlaces::kIconArrow, content).origin);
    } else if (step == kRequestStep) {
        guide->setStencilRect(spotRect(GuidePlaces::kPath, GuidePlaces::kRequestHole, content));
        guide->pointArrow(TutorialBaseLayer::arrowType::UpRight,
                          spotRect(GuidePlaces::kPath, GuidePlaces::kRequestArrow, content).origin);
    }
}

void LayerSearchFriend::finishedTutorial() {
    // Finishing is recorded under the same key that startGuide hands over.
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
