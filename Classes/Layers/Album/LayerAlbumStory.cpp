/*
 * Sorts a character's owned stories into three lists when the page is made, shows the chosen tab's
 * list in a table, and plays a story when its row is tapped. The table exists only after the page
 * has turned in, so code that can run earlier checks `tableView_` first. A tab change works in two
 * steps: the old rows animate out, and the end of that exit reloads the table from the list that
 * `tab_` then names. Closing plays the same exit, and `isClosing_` is what keeps its end from
 * reloading.
 */
#include "Layers/Album/LayerAlbumStory.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Album/AlbumStoryCell.h"
#include "Layers/Album/LayerAlbumCharacterTop.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/ShownManager.h"
#include "engine/actions/Actions.h"
#include "layouts/album/album.h"

namespace act = engine::act;

namespace {

constexpr auto kShown = ShownManager::ShownType::AlbumStory;
constexpr float kReadWait = 0.2f;

using Face = layout::album::StoryFace;
using Page = layout::album::Page;

struct TabLook {
    int tag;
    const char* on;
    const char* off;
};
// The order must match both `Tab` and `lists_`, because one index picks the look, the sprite in
// `tabs_` and the tab that is passed to `didTapTab`.
constexpr std::array<TabLook, 3> kTabs = {{
    {Face::kVolumeTab, "album/album_button_volume_on.png", "album/album_button_volume_off.png"},
    {Face::kGachaTab, "album/album_button_gacha_on.png", "album/album_button_gacha_off.png"},
    {Face::kEventTab, "album/album_button_event_on.png", "album/album_button_event_off.png"},
}};

bool isShown(int storyId) {
    return ShownManager::getInstance()->isShown(kShown, storyId);
}

}  // namespace

bool LayerAlbumStory::initWithRect(const Rect& rect, int characterId, Navigator* scene) {
    for (const auto& story :
         ModelManager::getInstance()->getAlbumStoryModelManager()->getOwnAlbumStoryByCharacterId(characterId)) {
        const int type = static_cast<int>(story->getType());
        // Types count from 1 and lists from 0, so a story of type 2 goes to `lists_[1]`, the gacha
        // tab's. A story of another type is left out, which also keeps the index in range.
        if (type >= 1 && type <= 3) lists_[type - 1].push_back(story);
    }
    if (!initPage(
            rect, false, [this] { didTapStillBtn(); }, scene))
        return false;
    listRect_ = spotRect(Page::kPath, Page::kList, rect);

    UIGenerator::addByJSON(getFace(), Face::kPath);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        tabs_[i] = findByTag<TouchableSprite>(getFace(), kTabs[i].tag);
        // A missing tab fails the whole creation, so the later code can use `tabs_` without null
        // checks.
        if (!tabs_[i]) return false;
        onTap(tabs_[i], [this, i] { didTapTab(static_cast<Tab>(i)); });
    }
    emptyLabel_ = findByTag<BaseLabel>(getFace(), Face::kEmpty);
    if (!emptyLabel_) return false;
    // Stays hidden until the table first asks for its row count, so an empty list is not announced
    // before the page is open.
    emptyLabel_->setVisible(false);
    return true;
}

void LayerAlbumStory::pageTurn() {
    // Clears what an earlier closing left set. Otherwise the first tab change would fade the rows
    // out and not bring them back.
    isClosing_ = false;
    turnIn([this] { genTableView(); });
}

// Runs as the callback of `turnIn`. The data source and delegate are in place before `reloadData`,
// which asks this class for the rows, and the entrance is prepared only after the rows are loaded.
void LayerAlbumStory::genTableView() {
    tableView_ = KRTTableView::create(this, listRect_.size);
    tableView_->setPosition(listRect_.origin);
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView_->setKRTTableViewDelegate(this);
    tableView_->setCascadeColorEnabled(false);
    tableView_->setExitAnimationType(KRTTableView::ExitAnimationType::FadeOut);
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    addChild(tableView_);
    tableView_->reloadData();
    tableView_->prepareEnterAnimation();
    tableView_->startEnterAnimation();
}

// Also switches the empty label, so each reload brings the label in line with the chosen tab: 0
// stories show it, 1 or more hide it.
int LayerAlbumStory::numberOfCellsInTableView(engine::TableView*) {
    const int count = static_cast<int>(lists_[static_cast<int>(tab_)].size());
    emptyLabel_->setVisible(count == 0);
    return count;
}

Size LayerAlbumStory::cellSizeForTable(engine::TableView*) {
    return AlbumStoryCell::kSize;
}

engine::TableViewCell* LayerAlbumStory::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<AlbumStoryCell>();
    if (!cell) cell = AlbumStoryCell::create();
    if (!cell) return nullptr;
    cell->limitTouchesTo(table);
    // Held by its own reference and captured below, so the callback keeps the model alive and does
    // not depend on a row index.
    RefPtr<AlbumStoryModel> story = lists_[static_cast<int>(tab_)][index];
    cell->setStory(*story, isShown(story->getStoryID()));
    // Set anew on each use, since a dequeued cell still carries the callback of the row it showed
    // before.
    cell->setReadCallback([this, cell, story] {
        shownAlbumStory(story->getStoryID());
        cell->hideNew();
        flashBack(story->getResourceType(), story->getChapterID(), story->getTicketID());
    });
    return cell;
}

void LayerAlbumStory::shownAlbumStory(int storyId) {
    // A story read before changes nothing, so the menu's unread count is refreshed only on a first
    // reading, and after the record has been added.
    if (isShown(storyId)) return;
    ShownManager::getInstance()->add(kShown, storyId);
    if (Navigator* scene = getParentScene()) scene->updateMenuNotReadCount();
}

void LayerAlbumStory::flashBack(AlbumStoryModel::AlbumResourceType resourceType, int chapterId, int ticketId) {
    // Only main stories replay as `Replay`; gacha and event stories both go in as `Other`.
    const StoryType type =
        resourceType == AlbumStoryModel::AlbumResourceType::MainStory ? StoryType::Replay : StoryType::Other;
    // The wait runs as an action of this layer, and the callback captures plain values only, so it
    // needs neither the cell nor the model by then.
    runAction(act::sequence({act::delay(kReadWait), act::call([type, chapterId, ticketId] {
                                 StoryController::getInstance()->loadStory(type, chapterId, ticketId, true,
                                                                           StoryController::TypeTicketEnd::None, true);
                             })}));
}

void LayerAlbumStory::didTapTab(Tab tab) {
    // The list comes only once the sheet lies open.
    if (tab == tab_ || !tableView_ || !isSettled()) return;
    // Set before the exit starts, because the reload at its end reads `tab_` to choose the list.
    tab_ = tab;
    setBtnColor();
}

// Shows the one chosen tab lit and the others unlit, then starts the exit of the old rows. It uses
// `tableView_` unchecked, relying on the check in `didTapTab`.
void LayerAlbumStory::setBtnColor() {
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        tabs_[i]->changeSprite(i == static_cast<std::size_t>(tab_) ? kTabs[i].on : kTabs[i].off, "");
    tableView_->prepareExitAnimation();
    tableView_->startExitAnimation();
}

// Reached after the exit of a tab change and of a closing alike; only the first may bring rows
// back.
void LayerAlbumStory::didFinishTableViewExitAnimation(KRTTableView*) {
    if (!isClosing_) reloadWithEnterAnimation();
}

void LayerAlbumStory::reloadWithEnterAnimation() {
    tableView_->reloadData();
    tableView_->prepareEnterAnimation();
    tableView_->startEnterAnimation();
}

void LayerAlbumStory::pageTurnBack() {
    if (isTurning()) return;
    closePage(0.2f, true);
}

// Unlike `pageTurnBack`, this does not wait for a running turn to end, so the table may not have
// been made yet.
void LayerAlbumStory::turnBackFromBackBtn() {
    closePage(0, tableView_ != nullptr);
}

void LayerAlbumStory::closePage(float wait, bool fadesTable) {
    // Must come before the exit animation, whose end reads it.
    isClosing_ = true;
    if (fadesTable && tableView_) {
        tableView_->prepareExitAnimation();
        tableView_->startExitAnimation();
    }
    turnBack(wait, LayerAlbumDelegate::LayerAlbumType::Story);
}

void LayerAlbumStory::displayTableViewAfterTurnningAnimation() {
    // Tab changes can bring the list back again only after this delay; it undoes the flag that
    // `didTapStillBtn` set.
    runAction(act::sequence({act::delay(0.4f), act::call([this] { isClosing_ = false; })}));
}

void LayerAlbumStory::didTapStillBtn() {
    // The list is not faded here. The flag only stops an exit that is already running from
    // reloading rows while the book turns to the still page.
    isClosing_ = true;
    if (auto* book = dynamic_cast<LayerAlbumCharacterTop*>(getParent())) book->turnPageToStill();
}
