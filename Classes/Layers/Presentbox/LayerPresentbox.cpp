/*
 * Runs the present box: a list of presents with buttons to receive them by kind or all at once. To
 * spare work on arrival, the rows are built while the transition runs and kept hidden; didAppear
 * then takes the store's list again, notes whether those rows still match it, and starts the
 * entrance animation. presents_ backs the table, the button states and the row callbacks, so the
 * code that changes it refreshes the list and buttons afterwards.
 */
#include "Layers/Presentbox/LayerPresentbox.h"

#include <algorithm>
#include <ranges>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Presentbox/PresentCell.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "layouts/present/present.h"

namespace {

using Buttons = layout::presentbox::Buttons;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::PresentBox;
using EmptySign = layout::presentbox::BoxEmpty;
// Names the timer so that didAppear can cancel what the transition scheduled.
constexpr char kRowsTimer[] = "rows";

std::vector<int> idsOf(const RefList<PresentModel>& presents) {
    std::vector<int> ids;
    for (const PresentModel* present : presents) ids.push_back(present->getPresentId());
    return ids;
}

}  // namespace

std::vector<std::string> LayerPresentbox::picturesAtOpen() {
    // Its layouts' pictures, the rows' among them, come with the screen's own list (`screen=Presentbox`). Here: the
    // list's edges, and the guide that a first visit opens over the first row as the screen arrives.
    std::vector<std::string> pictures = PresentListScreen::picturesAtOpen();
    if (!UserConfig::getInstance()->getFirstAccess(kGuide))
        std::ranges::move(TutorialBaseLayer::picturesOf(kGuide), std::back_inserter(pictures));
    // The icons of the rows that the list slides in with, asked again once the box's answer has named its presents.
    const auto rows =
        static_cast<std::size_t>(engine::Director::getInstance()->getVisibleSize().height / PresentCell::kSize.height) +
        1;
    // The extra row covers the one cut off at the bottom: a height of 1100 with rows of 200 gives
    // 5 whole rows, so 6 are taken. A shorter list simply ends sooner.
    for (const PresentModel* present : getStore()->getPresents() | std::views::take(rows)) {
        if (const BaseItemModel* item = present->getItem()) pictures.push_back(item->getThumbnailKey());
    }
    return pictures;
}

bool LayerPresentbox::initWithView(Navigator* scene) {
    if (!initWithList(scene, EmptySign::kPath, EmptySign::kSign, layout::presentbox::ListScreen::kBoxList))
        return false;
    // Read once here; while it holds, updateReceiveButton keeps the four buttons disabled.
    isPresentMission_ = ModelManager::getInstance()->getUserModel()->isMission(StoryMissionType::PresentBox);
    tableView_->setKRTTableViewDelegate(this);
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    initSelectButton();
    return true;
}

void LayerPresentbox::initSelectButton() {
    buttons_ = UIGenerator::create(Buttons::kPath);
    // Without the button layout the list still works on its own.
    if (!buttons_) return;
    buttons_->setAnchorPoint(anchor::kBottomLeft);
    buttons_->setPosition(0, getContentRect().minY());
    addChild(buttons_);
    onTap(buttons_, Buttons::kHistory, [this] { pushLayer(LayerType::PresentboxHistory); });
    onTap(buttons_, Buttons::kReceiveAvatars, [this] { receiveAvatar(); });
    onTap(buttons_, Buttons::kReceiveOthers, [this] { receiveExceptAvatar(); });
    onTap(buttons_, Buttons::kReceiveAll, [this] { receiveAll(); });
}

void LayerPresentbox::willAppear() {
    setTitleBar("プレゼントBOX");
    tableView_->prepareEnterAnimation();
    updateReceiveButton();
}

void LayerPresentbox::transitionLayerAnimationWillStart(bool incoming) {
    // Scheduled with no delay instead of called directly, so the work isn't done inside the
    // transition's own callback.
    if (incoming) scheduleOnce(kRowsTimer, 0, [this](float) { buildRowsAhead(); });
}

void LayerPresentbox::buildRowsAhead() {
    presents_ = getStore()->getPresents();
    // Leaves builtAhead_ empty, which tells updatePresentboxList that nothing was prepared.
    if (presents_.empty()) return;
    // The rows must not be seen before their entrance; updatePresentboxList shows the table again.
    tableView_->setVisible(false);
    tableView_->reloadData();
    engine::Label::prepareGlyphsUnder(*tableView_);
    // Records which presents the rows were built for, to be compared once the screen has arrived.
    builtAhead_ = idsOf(presents_);
}

void LayerPresentbox::didAppear() {
    // If the timer hasn't fired yet, it must not do so now, or it would hide the table again after
    // it has been shown.
    unschedule(kRowsTimer);
    updatePresentboxList();
    // The guide points at the first row, so an empty box doesn't show it and the first visit stays
    // open for a later time.
    if (!presents_.empty() && !UserConfig::getInstance()->getFirstAccess(kGuide)) showGuide();
}

void LayerPresentbox::updatePresentboxList() {
    presents_ = getStore()->getPresents();
    // Takes the ids and clears the field in one step, so the prepared rows count for one arrival
    // only.
    const std::vector<int> ahead = std::exchange(builtAhead_, {});
    // The rows can stand in for a reload only if the same presents come in the same order; a
    // present added, removed or moved in the meantime makes the lists differ.
    reloadList(!ahead.empty() && ahead == idsOf(presents_));
    updateReceiveButton();
    tableView_->setVisible(true);
    tableView_->prepareEnterAnimation();
    tableView_->startEnterAnimation();
}

// Used after changes on the open screen, so unlike updatePresentboxList it neither asks the store
// again nor replays the entrance.
void LayerPresentbox::refresh() {
    reloadList();
    updateReceiveButton();
}

int LayerPresentbox::getAvatarNum() const {
    return static_cast<int>(std::ranges::count_if(presents_, isAvatar));
}

void LayerPresentbox::updateReceiveButton() {
    // From kBatchLimit upwards the caption names the limited batch instead of the whole. A count
    // of 0 disables the button, as does the present mission.
    const auto update = [this](int tag, int count, const char* caption, const char* captionAtLimit) {
        setText(buttons_, tag, count >= kBatchLimit ? captionAtLimit : caption);
        setTouchable(buttons_, tag, count > 0 && !isPresentMission_);
    };
    update(Buttons::kReceiveAvatars, getAvatarNum(), "アバターだけ\n受け取る", "アバターだけ\n20件受け取る");
    update(Buttons::kReceiveOthers, getExceptAvatarNum(), "アバター以外\nを受け取る", "アバター以外\n20件受け取る");
    update(Buttons::kReceiveAll, static_cast<int>(presents_.size()), "すべて\n受け取る", "最新の20件を\n受け取る");
    setTouchable(buttons_, Buttons::kHistory, !isPresentMission_);
}

Size LayerPresentbox::cellSizeForTable(engine::TableView*) {
    return PresentCell::kSize;
}

engine::TableViewCell* LayerPresentbox::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<PresentCell>();
    if (!cell) cell = PresentCell::create(table->getWorldBoundingBox());
    if (!cell) return nullptr;
    const PresentModel& present = *presents_[index];
    cell->setPresent(present);
    cell->setLimitDate(present.isReceiveLimit() ? PresentRow::formatDate(present.getReceiveLimit()) : "なし");
    // Both callbacks hold the row's index and not its present, so they are right only until rows
    // move. Filling a cell sets them anew.
    cell->setDidReceiveItemCallback([this, index] { receiveOne(index); });
    cell->setDidTrashItemCallback([this, index] { didTrashItemCallback(index); });
    return cell;
}

void LayerPresentbox::didFinishTableViewRemoveCells(KRTTableView*, std::vector<int> indexes) {
    // The presents go before the reload, so that the table's indexes match the list again.
    KRTTableView::eraseRows(presents_, std::move(indexes));
    refresh();
}

void LayerPresentbox::showGuide() {
    using Screen = layout::presentbox::ListScreen;
    // The spot gives the row's upper left corner, while the guide's rectangle starts at the lower
    // left, so the row's height is taken off: a corner at 800 with rows of 200 gives a rectangle
    // from 600 to 800.
    const Vec2 corner =
        spotRect(Screen::kPath, Screen::kFirstRow, {{}, {getLayerSize().width, tableView_->getPosition().y}}).origin;
    TutorialBaseLayer::showOverRow(kGuide, getParentScene(), this, getLayerSize(),
                                   {{corner.x, corner.y - PresentCell::kSize.height}, PresentCell::kSize});
}

void LayerPresentbox::finishedTutorial() {
    // The visit is recorded here and not when the guide opens, so a guide that was never finished
    // is shown again.
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
