/*
 * Builds the table that the player lists share and serves its rows from players_. A subclass calls
 * initWithLook first, then loadPlayers to fill players_ and reloadList to show it. The table asks
 * back for rows by index, so after each change to players_ it has to be reloaded before those
 * indexes are used again.
 */
#include "Layers/Friend/FriendTableScreen.h"

#include "BaseClasses/UIGenerator.h"
#include "Models/Friend/FriendListModelManager.h"
#include "Models/ModelManager.h"

bool FriendTableScreen::initWithLook(Navigator* scene, const Look& look, float margin, float bottom) {
    if (!initWithParentScene(scene)) return false;
    title_ = look.title;
    cellType_ = look.cell;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    emptyNotice_ =
        UIGenerator::create("layout/common/common_character_dialog.json", withPlaceholders({look.emptyNotice}));
    if (emptyNotice_) {
        emptyNotice_->setAnchorPoint(anchor::kMiddle);
        emptyNotice_->setPosition(getContentRect().center());
        // Hidden until reloadList has looked at players_, so that it does not show before the list
        // is filled.
        emptyNotice_->setVisible(false);
        addChild(emptyNotice_);
    }
    const Rect& content = getContentRect();
    // With content 900 high, a margin of 80 and a bottom of 20, the table is 800 high and begins
    // 20 above the content's origin.
    tableView_ = createTable({content.size.width, content.size.height - margin - bottom});
    tableView_->setDelegate(this);
    tableView_->setKRTTableViewDelegate(this);
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    tableView_->setPosition(content.origin + Vec2(0, bottom));
    addChild(tableView_);
    return true;
}

KRTTableView* FriendTableScreen::createTable(Size size) {
    return KRTTableView::create(this, size);
}

void FriendTableScreen::didAppear() {
    setTitleBar(title_);
    if (tableView_) tableView_->startEnterAnimation();
}

void FriendTableScreen::loadPlayers(FriendListModel::FriendListType type) {
    FriendListModelManager* store = ModelManager::getInstance()->getFriendListModelManager();
    store->load(type);
    players_ = store->getFriendList();
}

void FriendTableScreen::reloadList() {
    if (tableView_) tableView_->reloadData();
    if (emptyNotice_) emptyNotice_->setVisible(players_.empty());
}

Rect FriendTableScreen::touchRect() const {
    return tableView_ ? tableView_->getWorldBoundingBox() : getContentRect();
}

void FriendTableScreen::onEnter() {
    BaseLayerMain::onEnter();
    // Rows made before the screen was on the scene learn where the list really is.
    for (const RefPtr<engine::TableViewCell>& cell : tableView_->getVisibleCells()) {
        // The cast passes over cells of other classes, since a subclass may build its own.
        if (auto* row = dynamic_cast<FriendListTableCell*>(cell.get())) row->setTouchRect(touchRect());
    }
}

Size FriendTableScreen::cellSizeForTable(engine::TableView*) {
    return FriendListTableCell::sizeOf(cellType_);
}

engine::TableViewCell* FriendTableScreen::tableCellAtIndex(engine::TableView* table, int index) {
    FriendListModel* player = players_[index];
    auto* cell = table->dequeueCell<FriendListTableCell>();
    if (cell) {
        cell->updateWithModel(player);
    } else {
        cell = FriendListTableCell::create(player, touchRect(), cellType_);
        if (!cell) return nullptr;
    }
    // Set for new and reused rows alike: a reused one may still carry the place and the new mark
    // of the player it showed before.
    cell->setTouchRect(touchRect());
    cell->setDelegate(this);
    cell->showNew(isNew(*player));
    return cell;
}

void FriendTableScreen::didFinishTableViewRemoveCells(KRTTableView*, std::vector<int> indexes) {
    // The players go before the reload, so that the row count and the indexes match what is left.
    KRTTableView::eraseRows(players_, std::move(indexes));
    reloadList();
}

void FriendTableScreen::changeLayer(FriendListTableCell*, FriendListModel* model) {
    openStatus(model->getFriendSearchCode());
}

void FriendTableScreen::openStatus(const std::string& code, std::optional<FriendListModel::FriendListType> type) {
    VariantMap arguments{{"FriendSearchCode", code}};
    // Without a type the key is left out altogether, rather than sent with a default.
    if (type) arguments["Type"] = static_cast<int>(*type);
    pushLayer(LayerType::StatusFriend, std::move(arguments), true, TransitionAnimationType::Loading);
}
