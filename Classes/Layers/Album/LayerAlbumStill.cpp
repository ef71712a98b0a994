/*
 * Shows a character's stills in a paged grid for one of two tabs. The list of stills is taken once
 * in `initWithRect`; each grid is built from it by `genPageView`, which also refills
 * `shownStills_`. Switching tabs fades the current grid out, and the end of that fade builds the
 * other one and changes `mode_`. Turning the page in places the new marks first and records the
 * stills as seen afterwards. `update` watches the face setting and rebuilds the grid when it
 * changes.
 */
#include "Layers/Album/LayerAlbumStill.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Album/AlbumNewIcon.h"
#include "Layers/Album/LayerAlbumCharacterTop.h"
#include "Layers/Album/LayerStillBrowse.h"
#include "Models/Album/StillModelManager.h"
#include "Models/ModelManager.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/ShownManager.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/album/album.h"

namespace {

using Face = layout::album::StillFace;
using Page = layout::album::StillPage;
using Thumbnail = layout::album::StillThumbnail;
using View = layout::album::StillView;

constexpr int kPerPage = Page::kStillCount;
constexpr int kViewerZOrder = 100;
constexpr auto kShown = ShownManager::ShownType::Still;

StillModelManager* store() {
    return ModelManager::getInstance()->getStillModelManager();
}

// A still that has not been obtained does not count as unseen, so it gets no mark and is not
// recorded.
bool isUnseen(const StillModel& still) {
    return still.getObtained() && !ShownManager::getInstance()->isShown(kShown, still.getStillID());
}

}  // namespace

bool LayerAlbumStill::initWithRect(const Rect& rect, int characterId, Navigator* scene) {
    stills_ = store()->getStillByCharacterId(characterId);
    if (!initPage(
            rect, true, [this] { didTapStoryBtn(); }, scene))
        return false;

    UIGenerator::addByJSON(getFace(), Face::kPath);
    originalTab_ = findByTag<TouchableSprite>(getFace(), Face::kOriginalTab);
    eventTab_ = findByTag<TouchableSprite>(getFace(), Face::kEventTab);
    stillFrame_ = findByTag(getFace(), Face::kStillFrame);
    if (!originalTab_ || !eventTab_ || !stillFrame_) return false;
    onTap(originalTab_, [this] { switchTab(Mode::Original); });
    onTap(eventTab_, [this] { switchTab(Mode::Event); });

    // Read before the first grid is built, because `genPageView` chooses the thumbnails by it.
    showsFace_ = UserConfig::getInstance()->getShowFace();
    showPageView(false);
    scheduleUpdate();
    return true;
}

CustomPageView* LayerAlbumStill::genPageView(bool eventMode) {
    // The thumbnail pointers belong to the grid being replaced, so they are dropped before the new
    // ones are collected.
    shownStills_.clear();
    std::vector<RefPtr<StillModel>> kept;
    for (const auto& still : stills_) {
        // The event tab leaves out stills not yet obtained, while the original tab keeps them and
        // shows the placeholder in their place.
        if (eventMode ? still->getEventFlg() && still->getObtained() : !still->getEventFlg()) kept.push_back(still);
    }
    const std::string placeholder =
        engine::format("%s/%s", "still/thumbnail", store()->getDefaultThumbnailImage().c_str());
    Node::Children pages;
    // With eight to a page, ten stills give two pages: `first` is 0 and then 8, and the second
    // page stops after two. No stills give no pages at all.
    for (std::size_t first = 0; first < kept.size(); first += kPerPage) {
        Node* page = UIGenerator::create(Page::kPath);
        page->setAnchorPoint(anchor::kMiddle);
        for (std::size_t j = 0; j < kPerPage && first + j < kept.size(); ++j) {
            StillModel* still = kept[first + j];
            const std::string file = !still->getObtained()
                                         ? placeholder
                                         : "still/thumbnail/" + (showsFace_ ? still->getThumbnailImageFileName()
                                                                            : still->getThumbnailImageNoEyeFileName());
            auto* thumbnail = ExpandTouchableSprite::create(file, true, "", 0);
            // A picture that fails to load leaves its spot empty; the stills after it keep their
            // own spots.
            if (!thumbnail) continue;
            const int spot = Page::kStill + static_cast<int>(j);
            // Scaled evenly by width: a picture 200 wide in a spot 100 wide gets a scale of 0.5.
            if (Node* found = findByTag(page, spot))
                thumbnail->setScale(found->getContentSize().width / thumbnail->getContentSize().width);
            putInPlace(page, spot, thumbnail);
            thumbnail->setSwallow(false);
            // `didTapStillSprite` finds the still again by this tag.
            thumbnail->setTag(still->getStillID());
            thumbnail->setTouchEndCallback([this](Node* sender) { didTapStillSprite(sender); });
            shownStills_.emplace_back(still, thumbnail);
        }
        pages.emplace_back(page);
    }
    const Rect area = spotRect(View::kPath, View::kView, {{}, stillFrame_->getContentSize()});
    auto* view = CustomPageView::create(area.size, Page::kSize, pages, 0);
    view->setCascadeOpacityEnabled(true);
    view->setIgnoreAnchorPointForPosition(false);
    view->setAnchorPoint(anchor::kMiddle);
    view->setPosition(area.center());
    // Each grid knows its own tab, so the end of its fade always brings up the other one.
    view->setDidFinishedFadeOutCallback([this, eventMode] { showPageView(!eventMode); });
    (eventMode ? eventPageView_ : originalPageView_) = view;
    return view;
}

// Takes away the other tab's grid, if there is one, before building this one. On the first call,
// from `initWithRect`, both are null.
void LayerAlbumStill::showPageView(bool eventMode) {
    if (CustomPageView* old = eventMode ? originalPageView_.get() : eventPageView_.get()) old->removeFromParent();
    mode_ = eventMode ? Mode::Event : Mode::Original;
    CustomPageView* view = genPageView(eventMode);
    stillFrame_->addChild(view);
    view->tableViewFadeIn();
}

void LayerAlbumStill::switchTab(Mode mode) {
    CustomPageView* current = mode_ == Mode::Event ? eventPageView_.get() : originalPageView_.get();
    // Refused while the sheet moves, for the tab already on show, and during a fade, so a second
    // tap cannot start another switch. `mode_` changes only in `showPageView`, after the fade,
    // which is why the running action has to be tested too.
    if (!isSettled() || mode == mode_ || (current && current->getNumberOfRunningActions() > 0)) return;
    const bool toEvent = mode == Mode::Event;
    originalTab_->changeSprite(toEvent ? "album/album_button_volume_off.png" : "album/album_button_volume_on.png", "");
    eventTab_->changeSprite(toEvent ? "album/album_button_event_on.png" : "album/album_button_event_off.png", "");
    // A grid without pages has nothing to fade.
    if (!current || shownStills_.empty()) return showPageView(toEvent);
    current->tableViewFadeOut();
}

// Safe to repeat: a still that has been seen loses its mark, and one that already has a mark does
// not get a second.
void LayerAlbumStill::updateStill() {
    for (const auto& [still, thumbnail] : shownStills_) {
        if (!still->getObtained()) continue;
        if (!isUnseen(*still)) {
            thumbnail->removeChildByTag(album::kNewIconTag);
        } else if (!thumbnail->getChildByTag(album::kNewIconTag)) {
            auto* icon = BaseSprite::create("common/icon/common_icon_new.png");
            thumbnail->addChild(icon, 0, album::kNewIconTag);
            arrange(Thumbnail::kPath, {{Thumbnail::kNew, icon}});
        }
    }
}

// Goes through all of the character's stills, on both tabs, and not only those in the grid on
// show.
void LayerAlbumStill::shownStill() {
    for (const auto& still : stills_) {
        if (!isUnseen(*still)) continue;
        ShownManager::getInstance()->add(kShown, still->getStillID());
        if (Navigator* scene = getParentScene()) scene->updateMenuNotReadCount();
    }
}

// The order matters: once `shownStill` has recorded the stills, `updateStill` would find none
// unseen and place no marks.
void LayerAlbumStill::pageTurn() {
    updateStill();
    turnIn([this] { shownStill(); });
}

void LayerAlbumStill::pageTurnBack() {
    turnBack(0, LayerAlbumDelegate::LayerAlbumType::Still);
}

void LayerAlbumStill::didTapStillSprite(engine::Node* sender) {
    if (!isSettled()) return;
    // The tag is looked up among all the stills, and one not yet obtained stops here, so its
    // placeholder opens nothing.
    const auto found = std::ranges::find(stills_, sender->getTag(), &StillModel::getStillID);
    if (found == stills_.end() || !(*found)->getObtained()) return;
    sender->removeChildByTag(album::kNewIconTag);
    auto* viewer = LayerStillBrowse::createWithStillModel(*found);
    // The viewer lies over the album's scene, above its frame.
    Navigator* scene = getParentScene();
    // The navigator is held weakly and can be gone by now; without it there is nothing to lay the
    // viewer over.
    if (!viewer || !scene) return;
    scene->addBaseLayer(viewer);
    viewer->setLocalZOrder(kViewerZOrder);
}

void LayerAlbumStill::didTapStoryBtn() {
    // The book decides whether to turn a new page in or this one back. Under any other parent the
    // tap does nothing.
    if (auto* book = dynamic_cast<LayerAlbumCharacterTop*>(getParent())) book->turnPageToStory();
}

// Compares the setting on each update and rebuilds only when it differs. The new grid replaces the
// old on the same tab, without the fade that `showPageView` starts.
void LayerAlbumStill::update(float) {
    const bool showsFace = UserConfig::getInstance()->getShowFace();
    if (showsFace == showsFace_) return;
    showsFace_ = showsFace;
    CustomPageView* current = mode_ == Mode::Event ? eventPageView_.get() : originalPageView_.get();
    if (!current) return;
    current->removeFromParent();
    CustomPageView* view = genPageView(mode_ == Mode::Event);
    stillFrame_->addChild(view);
}
