/*
 * Shows the messages of one friend, either as a single list or as two tabs, one with the friend's
 * messages and one with those shared with the player. The arguments choose the form, two requests
 * fetch the messages, and the answer is copied from the store into two lists before any view is
 * made. The view is described as parts, built at once or spread over frames while the scene is
 * still changing. One data source serves both tables and tells them apart by tag. A table exists
 * only once its list was found to have messages, so code that uses the tables has to allow for
 * null.
 */
#include "Layers/Message/LayerOthersMessageHistory.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/TabViewLayer.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Message/OtherMessageCell.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/message/message.h"

namespace {

using Tabs = layout::message::OthersMessageTabs;
using DisplayType = MessageModelManager::displayType;
using ListType = LayerOthersMessageHistory::messageListType;

/// The tables' tags, and the tabs' places.
constexpr int kSharedTag = 0, kOthersTag = 1;
// The reverse of the tags: the others' list has tag 1 but tab 0, the shared one tag 0 but tab 1.
// The two pairs cannot stand in for each other.
constexpr int kOthersTab = 0, kSharedTab = 1;
constexpr char kBuildTimer[] = "build";

}  // namespace

bool LayerOthersMessageHistory::initWithArguments(VariantMap arguments, Navigator* scene) {
    // The arguments are read first, since the call to the base class below moves the map away.
    friendSearchCode_ = getString(arguments, "FriendSearchCode");
    isSingleList_ = getInt(arguments, "MessageListType") == static_cast<int>(ListType::Others);
    friendName_ = getString(arguments, "FriendName");
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    requestMessages();
    return true;
}

void LayerOthersMessageHistory::requestMessages() {
    // The push's overlay goes in every ending, also when the server refuses or new resources follow, for it would
    // otherwise hold every touch.
    const auto built = [this] {
        hideLoadingLayer(true, LoadingType::Normal);
        showMessages();
    };
    // Both lists are asked for in one go, so the view is built once, with both known. After a
    // failure nothing is built, and the tables and the tab view stay null.
    send({requests::friendMessageOthers(friendSearchCode_), requests::friendMessageMe(friendSearchCode_)},
         {.done = built,
          .resourcesChanged = built,
          .failed = [this](RequestError*) { hideLoadingLayer(true, LoadingType::Normal); },
          .overlay = false,
          .delegate = this});
}

void LayerOthersMessageHistory::showMessages() {
    // The lists are filled before a part is built: each part chooses between table and notice by
    // whether its list is empty, and a new table reads its rows at once.
    othersList_ = stores::messages()->getMessageModelsByType(DisplayType::Friend);
    sharedList_ = stores::messages()->getMessageModelsByType(DisplayType::TwoPeople);
    std::vector<ViewPart> parts = viewParts();
    // Behind the change's overlay nothing shows yet. The view is then built a part a frame, each out of sight while
    // its text is rasterised on a worker, so that no frame both stores the messages and builds their rows.
    const Navigator* scene = getParentScene();
    if (scene && scene->isChanging()) return buildInTurn(std::move(parts));
    for (const ViewPart& part : parts) part.build();
}

void LayerOthersMessageHistory::buildInTurn(std::vector<ViewPart> parts) {
    // Ends the chain. For the two tabs the parts come in the order tabs, others' list, shared
    // list, and each round passes on one fewer.
    if (parts.empty()) return;
    scheduleOnce(kBuildTimer, 0, [this, parts = std::move(parts)](float) mutable {
        const ViewPart part = std::move(parts.front());
        parts.erase(parts.begin());
        // The parent is asked for only now, because the tabs that hold the lists are themselves
        // made by the first part.
        buildOutOfSight(part.parent(), part.build);
        // The next part is built after the frame that shows this one.
        scheduleOnce(kBuildTimer, 0, [this, parts = std::move(parts)](float) { buildInTurn(parts); });
    });
}

std::vector<LayerOthersMessageHistory::ViewPart> LayerOthersMessageHistory::viewParts() {
    const Rect& content = getContentRect();
    screenSize_ = {OtherMessageCell::kWidth, content.size.height};
    const auto screen = [this] { return static_cast<Node*>(this); };
    if (isSingleList_) {
        // The content rectangle is captured by value, since the part may run some frames after
        // this method has returned.
        return {{screen, [this, content] {
                     if (othersList_.empty()) {
                         place(this, makeEmptyNotice("メッセージ履歴がありません"), content.center());
                     } else {
                         othersTable_ = makeTable(ListType::Others, screenSize_);
                         place(this, othersTable_, content.origin, anchor::kBottomLeft);
                     }
                     // Started here as well as in `didAppear`: if the messages arrive after the
                     // screen has appeared, that call found no table to animate.
                     startEnterAnimations();
                 }}};
    }

    // The list gives up the height of the tab buttons: of a content area 1000 high with buttons of
    // 100, it keeps 900.
    const Size listSize{OtherMessageCell::kWidth, content.size.height - Tabs::kSize.height};
    const auto addTabs = [this, content, listSize] {
        addTabButtons();
        tabView_ = TabViewLayer::create();
        tabView_->setContentSize(listSize);
        // Pages change by the buttons alone, so that each change goes through `showTab`, which
        // also refreshes the list.
        tabView_->setIsEnableToScroll(false);
        place(this, tabView_, content.origin, anchor::kBottomLeft);
        for (const int index : {kOthersTab, kSharedTab}) {
            auto* tab = engine::make<Node>();
            tab->setContentSize(listSize);
            tab->setTag(index);
            // The pages lie side by side, each a list's width further right: at a width of 640 the
            // others' page is at 0 and the shared one at 640.
            tab->setPosition(listSize.width * static_cast<float>(index), 0);
            tabView_->addTab(tab);
        }
        tabView_->goToTabWithoutAnimation(kOthersTab);
    };
    // Returns a function rather than the node, as no tab exists yet when the parts are listed.
    const auto tab = [this](int index) {
        return [this, index] { return tabView_ ? tabView_->getTab(index) : nullptr; };
    };
    const auto fill = [this, listSize](int index, ListType type, const char* emptyText) {
        return [this, listSize, index, type, emptyText] {
            Node* tab = tabView_ ? tabView_->getTab(index) : nullptr;
            if (!tab) return;
            // A reference to the member itself, so the assignment below sets `othersTable_` or
            // `sharedTable_`. With an empty list the member stays null.
            KRTTableView*& table = type == ListType::Others ? othersTable_ : sharedTable_;
            if (listOf(type).empty()) {
                place(tab, makeEmptyNotice(emptyText), listSize.center());
                return;
            }
            table = makeTable(type, listSize);
            place(tab, table, {}, anchor::kBottomLeft);
            table->startEnterAnimation();
        };
    };
    return {{screen, addTabs},
            {tab(kOthersTab), fill(kOthersTab, ListType::Others, "メッセージ履歴がありません")},
            {tab(kSharedTab), fill(kSharedTab, ListType::Shared, "フレンドとのメッセージ履歴がありません")}};
}

void LayerOthersMessageHistory::addTabButtons() {
    Node* tabs = UIGenerator::create(Tabs::kPath, withPlaceholders({friendName_}));
    if (!tabs) return;
    place(this, tabs, {0, getContentRect().maxY()}, anchor::kTopLeft);
    onTap(tabs, Tabs::kAll, [this] { didTapSileToAll(); });
    onTap(tabs, Tabs::kWithYou, [this] { didTapSileToFriendOnly(); });
}

void LayerOthersMessageHistory::didTapSileToAll() {
    showTab(ListType::Others, kOthersTab);
}

void LayerOthersMessageHistory::didTapSileToFriendOnly() {
    showTab(ListType::Shared, kSharedTab);
}

void LayerOthersMessageHistory::showTab(messageListType type, int tab) {
    // Does nothing before the tab view is built, or while it is still running an action.
    if (!tabView_ || tabView_->getNumberOfRunningActions() > 0) return;
    // The rows are reloaded and their entrance started before the page is switched, so the page
    // comes up with its rows already entering.
    refreshData(type);
    tabView_->goToTabWithoutAnimation(tab);
}

engine::Node* LayerOthersMessageHistory::makeEmptyNotice(const char* text) {
    BaseLabel* label = BaseLabel::createWithTTF(FontUtils::getConfig(25, FontUtils::FontType::Regular), text);
    // A plain node stands in for a label that could not be made, so the callers can place the
    // result without a check.
    if (!label) return engine::make<Node>();
    label->setTextColor({0, 0, 0, 255});
    return label;
}

KRTTableView* LayerOthersMessageHistory::makeTable(ListType type, Size size) {
    // The tag is given at creation, because a table asks for rows while it is being made and
    // `listOf` needs the tag to choose the list.
    auto* table = KRTTableView::create(this, size, type == ListType::Others ? kOthersTag : kSharedTag);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setDelegate(this);
    table->setKRTTableViewDelegate(this);
    table->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    table->reloadData();
    // After the reload, so that the entrance is prepared for the rows now in the table. The caller
    // still has to place the table and start the animation.
    table->prepareEnterAnimation();
    return table;
}

void LayerOthersMessageHistory::didAppear() {
    startEnterAnimations();
}

void LayerOthersMessageHistory::startEnterAnimations() {
    for (KRTTableView* table : {othersTable_, sharedTable_}) {
        if (table) table->startEnterAnimation();
    }
}

RefList<MessageModel>& LayerOthersMessageHistory::listOf(const engine::TableView* table) {
    // Anything but the shared tag, a null table included, falls to the others' list.
    return listOf(table && table->getTag() == kSharedTag ? ListType::Shared : ListType::Others);
}

RefList<MessageModel>& LayerOthersMessageHistory::listOf(messageListType type) {
    return type == ListType::Shared ? sharedList_ : othersList_;
}

int LayerOthersMessageHistory::numberOfCellsInTableView(engine::TableView* table) {
    return static_cast<int>(listOf(table).size());
}

Size LayerOthersMessageHistory::tableCellSizeForIndex(engine::TableView* table, int index) {
    const RefList<MessageModel>& list = listOf(table);
    // An index outside the list gets an empty size instead of reading past the end.
    if (index < 0 || index >= std::ssize(list)) return {};
    return {OtherMessageCell::kWidth, heights_.of(list[index]->getMessage())};
}

engine::TableViewCell* LayerOthersMessageHistory::tableCellAtIndex(engine::TableView* table, int index) {
    // The index is not checked here: it has to be below the count that `numberOfCellsInTableView`
    // gives for the same table.
    MessageModel* message = listOf(table)[index];
    auto* cell = table->dequeueCell<OtherMessageCell>();
    if (cell) {
        cell->updateUnitParts(message, index);
    } else {
        const Rect& content = getContentRect();
        const Rect area{content.origin, {OtherMessageCell::kWidth, table->getViewSize().height}};
        cell = OtherMessageCell::createWithMessageModel(message, area, index, this);
        if (!cell) return nullptr;
    }
    // Set on reused rows as well as new ones, so that taps on either reach this layer.
    cell->setDelegate(this);
    return cell;
}

void LayerOthersMessageHistory::didTapMessageButton(MessageUnit*, MessageModel* message) {
    reply(message, false);
}

void LayerOthersMessageHistory::didFriendApplicationFlowSendMessage() {
    // The rows are drawn from these copies, not from the store, so a message just sent shows only
    // after both have been read again.
    othersList_ = stores::messages()->getMessageModelsByType(DisplayType::Friend);
    sharedList_ = stores::messages()->getMessageModelsByType(DisplayType::TwoPeople);
    for (KRTTableView* table : {othersTable_, sharedTable_}) {
        if (table) table->reloadData();
    }
}

void LayerOthersMessageHistory::refreshData(messageListType type) {
    KRTTableView* table = type == ListType::Others ? othersTable_ : sharedTable_;
    // With no table or no messages the page holds only its notice, and there is nothing to
    // animate.
    if (!table || listOf(table).empty()) return;
    table->reloadData();
    table->prepareEnterAnimation();
    table->startEnterAnimation();
}

/// A deleted message of the player's own may stand in both lists; it goes from each.
void LayerOthersMessageHistory::didFinishTableViewRemoveCells(KRTTableView* table, std::vector<int> indexes) {
    const RefList<MessageModel>& list = listOf(table);
    if (indexes.empty() || indexes.front() < 0 || indexes.front() >= std::ssize(list)) return;
    // A copy of the text, because the model it comes from leaves the list in the loop below.
    const std::string id = list[indexes.front()]->getMessageID();
    // Matched by identifier, since the same message can have another index in the other list. If
    // the others' list holds a, b, c and the shared one b, removing index 1 of the first leaves a,
    // c and an empty list.
    for (RefList<MessageModel>* messages : {&othersList_, &sharedList_}) {
        const auto found = std::ranges::find_if(
            *messages, [&id](const MessageModel* message) { return message->getMessageID() == id; });
        if (found != messages->end()) messages->erase(found);
    }
    // Both tables are reloaded, whichever one the row was removed from, so that their row counts
    // agree with the shortened lists.
    for (KRTTableView* shown : {othersTable_, sharedTable_}) {
        if (shown) shown->reloadData();
    }
}
