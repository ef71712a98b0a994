/*
 * Lists the received friend requests with checkboxes, over a toolbar that ticks all rows and
 * accepts the ticked ones together. Row indexes are positions in players_, so the list and the
 * table have to change together. Ticks live in the checkbox table; updateView reads them back and
 * sets the buttons to match. Accepting hands the ticked rows to a flow, and once the table has
 * removed rows, didFinishTableViewRemoveCells updates players_ and the toolbar.
 */
#include "Layers/Friend/LayerRequestReceived.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "Layers/Friend/FriendListRequestReceivedCell.h"
#include "UtilClasses/ShownManager.h"
#include "layouts/friend/screens.h"

namespace {

using Toolbar = layout::friend_::RequestReceivedToolbar;
constexpr auto kSeen = ShownManager::ShownType::ReceivedRequest;
constexpr char kToolbar[] = "common/background/common_background_toolbar.png";
constexpr char kCheckAll[] = "friend/request/friend_request_button_check_all.png";
constexpr char kUncheckAll[] = "friend/request/friend_request_button_uncheck_all.png";
constexpr char kAgreeAll[] = "friend/request/friend_request_button_agree_all.png";

// A disabled button is also dimmed, and a button that could not be created is ignored.
void enable(KRTButton* button, bool isOn) {
    if (!button) return;
    button->setTouchEnable(isOn);
    button->setColor(isOn ? Color3B{255, 255, 255} : Color3B{166, 166, 166});
}

}  // namespace

bool LayerRequestReceived::initWithParentScene(Navigator* scene) {
    if (!initWithLook(scene,
                      {"フレンド承認待ち", "承認待ちのフレンド申請はありません", FriendListTableCell::cellType::Search},
                      0, spotRect(Toolbar::kPath, Toolbar::kRoom, {}).size.height))
        return false;
    ShownManager* shown = ShownManager::getInstance();
    // The codes are copied before this visit's requests are recorded as shown. That keeps the new
    // marks for this visit while the next one finds the codes already seen; copying afterwards
    // would leave nothing marked.
    seenCodes_ = shown->getShownTextList(kSeen);
    loadPlayers(FriendListModel::FriendListType::RequestReceived);
    for (const RefPtr<FriendListModel>& player : players_) {
        if (isNew(*player)) shown->add(kSeen, player->getFriendSearchCode());
    }
    checkboxTable()->setCheckboxTableViewDelegate(this);
    initToolbar();
    reloadList();
    updateView();
    return true;
}

void LayerRequestReceived::onEnter() {
    FriendTableScreen::onEnter();
    // Rows built before this point hold the touch area of that time, so the visible ones are given
    // the current one. Rows built later receive it in tableCellAtIndex.
    for (const RefPtr<engine::TableViewCell>& cell : tableView_->getVisibleCells()) {
        if (auto* row = dynamic_cast<FriendListRequestReceivedCell*>(cell.get())) row->setTouchRect(touchRect());
    }
}

KRTTableView* LayerRequestReceived::createTable(Size size) {
    // checkboxTable() casts tableView_ without a check and relies on this type.
    return CheckboxTableView::create(this, size);
}

void LayerRequestReceived::initToolbar() {
    auto* toolbar = place(this, BaseSprite::create(kToolbar), getContentRect().origin, anchor::kBottomLeft);
    checkAllButton_ = KRTButton::create(kCheckAll, kCheckAll, "");
    if (checkAllButton_) {
        arrange(Toolbar::kPath, {{Toolbar::kCheckAll, place(toolbar, checkAllButton_, {})}});
        // The first tap ticks every row, swaps the picture to the uncheck one and enables
        // accepting; the next tap undoes all three.
        onTap(checkAllButton_, [this] {
            isAllChecked_ = !isAllChecked_;
            changeCheckButton(isAllChecked_);
            enable(agreeAllButton_, isAllChecked_);
        });
    }
    agreeAllButton_ = KRTButton::create(kAgreeAll, kAgreeAll, "");
    if (agreeAllButton_) {
        arrange(Toolbar::kPath, {{Toolbar::kAgreeAll, place(toolbar, agreeAllButton_, {})}});
        onTap(agreeAllButton_, [this] { agreeAll(); });
    }
    enable(agreeAllButton_, false);
}

bool LayerRequestReceived::isNew(const FriendListModel& player) const {
    return std::ranges::find(seenCodes_, player.getFriendSearchCode()) == seenCodes_.end();
}

Size LayerRequestReceived::cellSizeForTable(engine::TableView*) {
    return {std::min(getLayerSize().width, FriendListRequestReceivedCell::kRowSize.width),
            FriendListRequestReceivedCell::kRowSize.height};
}

engine::TableViewCell* LayerRequestReceived::tableCellAtIndex(engine::TableView*, int index) {
    FriendListModel* player = players_[index];
    auto* cell = FriendListRequestReceivedCell::create(player, touchRect());
    if (!cell) return nullptr;
    cell->setPopupDelegate(this);
    cell->showNew(isNew(*player));
    return cell;
}

void LayerRequestReceived::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const std::string code = players_[cell->getIdx()]->getFriendSearchCode();
    if (isNew(*players_[cell->getIdx()])) {
        // Remembering the code keeps the mark off when the row is built again; showNew only
        // changes the cell now on screen.
        seenCodes_.push_back(code);
        if (auto* row = dynamic_cast<FriendListRequestReceivedCell*>(cell)) row->showNew(false);
    }
    openStatus(code);
}

void LayerRequestReceived::updateView() {
    if (players_.empty()) {
        isAllChecked_ = false;
        changeCheckButton(false);
        enable(checkAllButton_, false);
        enable(agreeAllButton_, false);
        if (tableView_) tableView_->setVisible(false);
        return;
    }
    // One tick is enough to allow accepting. isAllChecked_ is left alone here, so after "check
    // all" and one row unticked, the toolbar button still unticks the rest; only when no tick
    // remains does it return to "check all".
    if (!checkboxTable()->getCheckedCellIndexes().empty()) return enable(agreeAllButton_, true);
    isAllChecked_ = false;
    changeCheckButton(false);
    enable(agreeAllButton_, false);
}

void LayerRequestReceived::changeCheckButton(bool isOn) {
    checkboxTable()->setCheckedAllCells(isOn);
    if (checkAllButton_) {
        const char* image = isOn ? kUncheckAll : kCheckAll;
        checkAllButton_->changeSprite(image, image, "");
    }
}

void LayerRequestReceived::agreeAll() {
    const std::vector<int> checked = checkboxTable()->getCheckedCellIndexes();
    std::vector<std::string> codes;
    // Codes are collected now, while the indexes still match players_.
    for (const int index : checked) codes.push_back(players_[index]->getFriendSearchCode());
    // The member keeps the flow alive after this method returns.
    flow_ = FriendApplicationFlow::create();
    flow_->setRemovesTable(tableView_, checked);
    flow_->startReceivedRequestAgreeAllFlow(std::move(codes));
}

void LayerRequestReceived::didFinishTableViewRemoveCells(KRTTableView*, std::vector<int> indexes) {
    // The same rows must leave players_ before the reload, or the remaining cells would show and
    // open the wrong players. updateView comes last, so that an emptied list hides the table and
    // disables both buttons.
    KRTTableView::eraseRows(players_, std::move(indexes));
    reloadList();
    updateView();
}
