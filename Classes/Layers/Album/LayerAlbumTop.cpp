/*
 * Builds a horizontal strip of books, one for each album character, and opens a character's page
 * when a book is tapped. `initWithParentScene` fixes the order of the books, and `drawShelf` then
 * places them, centres the strip and adds the paging arrows, whose visibility follows the scroll
 * offset. Each time the layer comes in, the unread marks are worked out again, and the guide
 * starts if the first visit is not yet recorded.
 */
#include "Layers/Album/LayerAlbumTop.h"

#include "BaseClasses/Arrangement.h"
#include "Layers/Album/AlbumCharacter.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "layouts/album/album.h"

namespace {

constexpr char kTitle[] = "アルバム";
using Shelf = layout::album::Shelf;
using Guide = layout::album::ShelfGuide;
// One key for both the check before the guide and the record after it, so the two cannot drift
// apart.
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::Album;

}  // namespace

bool LayerAlbumTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground("album/album_background_top.png");
    // The first character stands in the middle, and the others alternate outwards.
    const auto characters = ModelManager::getInstance()->getCharacterDataManager()->getSelectCharacterModelList(
        CharacterDataManager::CharacterType::Album);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const int id = characters[i]->getCharaID();
        // Even indexes go to the end and odd ones to the front. Characters A, B, C, D give A, then
        // B A, then B A C, then D B A C, so with an even count A stands just right of the middle.
        bookOrder_.insert(i % 2 == 0 ? bookOrder_.end() : bookOrder_.begin(), id);
    }
    drawShelf();
    return true;
}

void LayerAlbumTop::drawShelf() {
    // The strip's place is measured in the layer, but the first book's place is measured inside
    // the strip, from its own corner.
    const Rect view = spotRect(Shelf::kPath, Shelf::kShelf, getContentRect());
    const Rect first = spotRect(Shelf::kPath, Shelf::kBook, {{}, view.size});
    // Each book stands as far after the one before as the first stands from the strip's start.
    const float pitch = first.minX() + first.size.width;
    auto* shelf = engine::Node::create();
    for (std::size_t j = 0; j < bookOrder_.size(); ++j) {
        const int id = bookOrder_[j];
        auto* book = AlbumCharacter::create(id);
        // A book that cannot be made leaves its place empty: positions and the strip's width both
        // count the ids in `bookOrder_`, not the books drawn.
        if (!book) continue;
        book->setAnchorPoint(anchor::kBottomLeft);
        book->setPosition(first.origin + Vec2(pitch * static_cast<float>(j), 0));
        // `updateNew` reads the character's id back from this tag.
        book->setTag(id);
        book->setTouchEndCallback([this, id](engine::Node*) {
            // A drag that happens to end on a book must scroll only, not open it.
            if (scrollView_->isTouchMoved()) return;
            pushLayer(LayerType::AlbumCharacterTop, {{"character_id", id}}, true, TransitionAnimationType::CrossCover);
        });
        shelf->addChild(book);
    }
    // Each pitch holds the gap before a book and the book itself. With a gap of 20 and a width of
    // 180, 5 books make 1000, and the last one ends exactly at the strip's end.
    stripWidth_ = static_cast<float>(bookOrder_.size()) * pitch;

    scrollView_ = engine::ScrollView::create(view.size, shelf);
    scrollView_->setDelegate(this);
    scrollView_->setIgnoreAnchorPointForPosition(false);
    scrollView_->setAnchorPoint(anchor::kLeft);
    scrollView_->setBounceable(true);
    scrollView_->setPosition(view.minX(), view.midY());
    scrollView_->setContentSize({stripWidth_, view.size.height});
    scrollView_->setDirection(engine::ScrollView::Direction::Horizontal);
    // With an even number of books the strip goes half a book further, so that the first character's book, just
    // right of its middle, stands in the middle of the screen.
    const float evenShift = bookOrder_.size() % 2 == 0 ? first.size.width / 2 : 0;
    // The offset is negative when the strip is moved left. A strip of 1000 on a layer 640 wide,
    // with an odd number of books, starts at -500 + 320 = -180.
    scrollView_->setContentOffset({-stripWidth_ / 2 + getLayerSize().width / 2 - evenShift, 0});
    addChild(scrollView_);

    arrows_.add(this, scrollView_, stripWidth_);
}

void LayerAlbumTop::scrollViewDidScroll(engine::ScrollView* view) {
    // The delegate is set before the arrows are added, so a scroll reported during `drawShelf`
    // finds none yet.
    if (!arrows_.left() || !arrows_.right()) return;
    const float x = view->getContentOffset().x;
    arrows_.left()->setVisible(x != 0);
    // The right arrow goes once the strip's end meets the content's right edge: with a strip of
    // 1000 and an edge at 640, that is at an offset of -360. The left one goes at offset 0.
    arrows_.right()->setVisible(stripWidth_ - getContentRect().maxX() != -x);
}

void LayerAlbumTop::updateNew() {
    auto* models = ModelManager::getInstance();
    for (engine::Node* node : scrollView_->getContainer()->getChildren()) {
        auto* book = dynamic_cast<AlbumCharacter*>(node);
        if (!book) continue;
        const int id = book->getTag();
        // Stories and stills count together, so one unread item of either kind is enough for the
        // mark.
        const int unread = models->getAlbumStoryModelManager()->getNotReadCountByCharacterId(id) +
                           models->getStillModelManager()->getNotReadCountByCharacterId(id);
        book->showNew(unread >= 1);
    }
}

void LayerAlbumTop::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitleBar(kTitle, false);
    showTitleBarBackButton(false);
    if (!UserConfig::getInstance()->getFirstAccess(kGuide)) showGuide();
    // Done on each arrival rather than once at creation, so that what was read on a character's
    // page is reflected on return.
    updateNew();
}

void LayerAlbumTop::didFinishTransitionLayer(bool) {
    // Sets the title again with the default arguments, after the incoming transition had set it
    // with `false` and hidden the back button.
    setTitleBar(kTitle);
}

void LayerAlbumTop::showGuide() {
    TutorialBaseLayer::startFirstVisit(kGuide, getParentScene(), this, 1,
                                       spotRect(Guide::kPath, Guide::kGuide, {{}, getLayerSize()}).origin);
}

// Until this is recorded, `transitionLayerAnimationWillStart` starts the guide again on each
// arrival.
void LayerAlbumTop::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
