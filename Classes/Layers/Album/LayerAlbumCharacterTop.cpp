/*
 * Runs a character's book as a small state machine over two pages that may lie on each other.
 * `openedPage_` is the page opened first and `topPage_` the one last turned to; when they differ,
 * both pages are open. Pages are created on first use, turned by the buttons or by their own
 * bookmarks, and removed in `didPageTurnBack` once their animation ends. The back button closes
 * what is open, upper page first, and leaves the screen when `openedPage_` is `None`.
 */
#include "Layers/Album/LayerAlbumCharacterTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Album/LayerAlbumStill.h"
#include "Layers/Album/LayerAlbumStory.h"
#include "Layers/Progress/PopupProgress.h"
#include "Models/Album/AlbumStoryModelManager.h"
#include "Models/Album/StillModelManager.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "engine/actions/Actions.h"
#include "layouts/album/album.h"

namespace act = engine::act;

namespace {

using Book = layout::album::CharacterBook;
using Background = layout::album::CharacterBackground;
using BookPicture = layout::album::CharacterBookPicture;

std::string coverOf(int characterId) {
    return engine::format("chara/thumbnail/album/character_album_book_page_%d.png", characterId);
}

// Returns a counted reference, because the list it searches is local to this function. The result
// is null when the album has no such character, and callers test for that.
RefPtr<SelectCharacterModel> findCharacter(int characterId) {
    const auto characters = ModelManager::getInstance()->getCharacterDataManager()->getSelectCharacterModelList(
        CharacterDataManager::CharacterType::Album);
    return RefPtr<SelectCharacterModel>(findRecord(characters, &SelectCharacterModel::getCharaID, characterId));
}

constexpr int kOnTop = 200;
// Still above the cover and the buttons, which are added at 0, so the lower page goes on covering
// them.
constexpr int kBelow = 1;
/// Between closing the upper page and the lower one.
constexpr float kSecondCloseWait = 0.2f;

}  // namespace

// Must name the same picture that `initWithArguments` puts on the book. An unknown id gives no
// cover there, hence the empty list here.
std::vector<std::string> LayerAlbumCharacterTop::picturesAtOpen(const VariantMap& arguments) {
    const int characterId = getInt(arguments, "character_id");
    // Its background and the book come with the screen's own list (`screen=AlbumCharacterTop`); the cover is the
    // character's.
    if (!findCharacter(characterId)) return {};
    return {coverOf(characterId)};
}

bool LayerAlbumCharacterTop::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerMain::initWithArguments(arguments, scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addLayoutIn(this, Background::kPath, {{}, getLayerSize()});
    characterId_ = getInt(arguments, "character_id");
    // An id that is not in the album gets an empty name, and a book without pages to show.
    const RefPtr<SelectCharacterModel> character = findCharacter(characterId_);
    name_ = character ? character->getCharaName() : "";
    changeTittle(true);

    const Rect& content = getContentRect();
    addLayoutIn(this, BookPicture::kPath, content);
    if (character) {
        auto* cover = BaseSprite::create(coverOf(characterId_));
        addChild(cover, 0);
        arrange(Book::kPath, {{Book::kCover, cover}}, content);
    }

    stillButton_ = addButton("album/album_button_memory.png", [this] { turnPageToStill(); });
    storyButton_ = addButton("album/album_button_special_story.png", [this] { turnPageToStory(); });
    const bool isOpen = character && character->getOpenStatus() == SelectCharacterModel::OpenStatus::Open;
    auto* clearInfo = addButton(isOpen ? "album/album_button_clear_on.png" : "album/album_button_clear_off.png",
                                [this] { didTapClearInfoBtn(); });
    // The clear button is always shown, but takes touches only when the character's status is
    // `Open`.
    clearInfo->setTouchEnable(isOpen);
    arrange(Book::kPath, {{Book::kMemories, stillButton_}, {Book::kStories, storyButton_}, {Book::kClears, clearInfo}},
            content);
    updateBatch();
    return true;
}

KRTButton* LayerAlbumCharacterTop::addButton(const char* image, std::function<void()> tap) {
    auto* button = KRTButton::create(image, image, image, 0, SEButtonType::OK);
    button->setTouchEndCallback([tap = std::move(tap)](Node*) { tap(); });
    addChild(button, 0);
    return button;
}

// Needs both buttons and `characterId_`, so `initWithArguments` calls it last. The back button
// calls it again, because stills are recorded as seen while their page is open.
void LayerAlbumCharacterTop::updateBatch() {
    auto* models = ModelManager::getInstance();
    stillButton_->showBatch(models->getStillModelManager()->getNotReadCountByCharacterId(characterId_), true);
    storyButton_->showBatch(models->getAlbumStoryModelManager()->getNotReadCountByCharacterId(characterId_), true);
}

// `openedPage_` picks the wording, and `None` gives the album title even when `cover` is false.
// That happens when the back button closes two pages: it resets `openedPage_` at once, so the
// first page to finish already brings the album title back. An empty name leaves the pattern's two
// marks side by side.
void LayerAlbumCharacterTop::changeTittle(bool cover) {
    const char* pattern = cover || openedPage_ == Page::None ? "アルバム〜%s〜"
                          : openedPage_ == Page::Story       ? "特別ストーリー〜%s〜"
                                                             : "思い出〜%s〜";
    title_ = engine::format(pattern, name_.c_str());
    setTitleBar(title_);
}

bool LayerAlbumCharacterTop::isAnyPageTurningBack() const {
    return (stillPage_ && stillPage_->isTurningBack()) || (storyPage_ && storyPage_->isTurningBack());
}

// From a closed book, this creates the still page and turns it in. With stories opened first, the
// story page drops to `kBelow` and the stills turn in above it. With stills opened first and
// stories on top, the stills already lie beneath, so turning the story page back is enough to show
// them.
void LayerAlbumCharacterTop::turnPageToStill() {
    // Opening a page as it turns back would leave it to be taken away once it has.
    if (isAnyPageTurningBack()) return;
    // Set only from `None`, so it keeps naming the first page while the player goes back and forth
    // by the bookmarks.
    if (openedPage_ == Page::None) openedPage_ = Page::Still;
    if (openedPage_ == Page::Still && topPage_ == Page::Story) {
        storyPage_->pageTurnBack();
    } else {
        if (storyPage_) storyPage_->setLocalZOrder(kBelow);
        if (!stillPage_) {
            stillPage_ = LayerAlbumStill::createWithRect(getContentRect(), characterId_, getParentScene());
            stillPage_->setDelegate(this);
            addChild(stillPage_, 0);
        }
        stillPage_->setLocalZOrder(kOnTop);
        stillPage_->pageTurn();
    }
    topPage_ = Page::Still;
    changeTittle(false);
}

// Mirrors `turnPageToStill`. When the stills turn back to uncover the stories, the story page is
// also told to display its table.
void LayerAlbumCharacterTop::turnPageToStory() {
    if (isAnyPageTurningBack()) return;
    if (openedPage_ == Page::None) openedPage_ = Page::Story;
    if (openedPage_ == Page::Story && topPage_ == Page::Still) {
        stillPage_->pageTurnBack();
        storyPage_->displayTableViewAfterTurnningAnimation();
    } else {
        if (stillPage_) stillPage_->setLocalZOrder(kBelow);
        if (!storyPage_) {
            storyPage_ = LayerAlbumStory::createWithRect(getContentRect(), characterId_, getParentScene());
            storyPage_->setDelegate(this);
            addChild(storyPage_, 0);
        }
        storyPage_->setLocalZOrder(kOnTop);
        storyPage_->pageTurn();
    }
    topPage_ = Page::Story;
    changeTittle(false);
}

// The pointer is cleared along with the removal, since null is what makes the next turn build a
// new page and what the delayed calls of the back button test.
void LayerAlbumCharacterTop::didPageTurnBack(LayerAlbumType type) {
    if (type == LayerAlbumType::Still && stillPage_) {
        stillPage_->removeFromParent();
        stillPage_ = nullptr;
    } else if (type == LayerAlbumType::Story && storyPage_) {
        storyPage_->removeFromParent();
        storyPage_ = nullptr;
    }
    // The page beneath, if one is still open, names the book.
    changeTittle(stillPage_ == nullptr && storyPage_ == nullptr);
}

void LayerAlbumCharacterTop::onPushTitleBarBackButton(Ref*) {
    // Closing two pages runs a wait on this layer itself, so further presses are ignored until the
    // second page has started to turn.
    if (getNumberOfRunningActions() > 0) return;
    if (openedPage_ == Page::None) return popLayer(true, TransitionAnimationType::CrossCover);
    // A press while a page turns is ignored whole, so that the book never forgets a page that lies open.
    if ((stillPage_ && stillPage_->isTurning()) || (storyPage_ && storyPage_->isTurning())) return;
    // Equal values mean a single open page. Otherwise the top one turns back now and the other
    // after `kSecondCloseWait`. For example, with `openedPage_` `Story` and `topPage_` `Still`,
    // the stills start at 0 s and the stories at 0.2 s.
    if (openedPage_ == topPage_) {
        if (topPage_ == Page::Story)
            storyPage_->pageTurnBack();
        else
            stillPage_->pageTurnBack();
    } else if (topPage_ == Page::Still) {
        stillPage_->pageTurnBack();
        runAction(act::sequence({act::delay(kSecondCloseWait), act::call([this] {
                                     if (storyPage_) storyPage_->turnBackFromBackBtn();
                                 })}));
    } else {
        storyPage_->turnBackFromBackBtn();
        runAction(act::sequence({act::delay(kSecondCloseWait), act::call([this] {
                                     if (stillPage_) stillPage_->pageTurnBack();
                                 })}));
    }
    updateBatch();
    // Reset while the pages are still turning; the page pointers live on until `didPageTurnBack`,
    // and `isAnyPageTurningBack` looks at those instead.
    openedPage_ = Page::None;
    topPage_ = Page::None;
}

void LayerAlbumCharacterTop::didTapClearInfoBtn() {
    PopupProgress::showFor(characterId_, getParentScene());
}

// Puts up the stored `title_` again, so whatever page state it was last built for survives a
// transition.
void LayerAlbumCharacterTop::showTitle() {
    setTitleBar(title_, false);
    showTitleBarBackButton(false);
}

void LayerAlbumCharacterTop::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) showTitle();
}

void LayerAlbumCharacterTop::didFinishTransitionLayer(bool) {
    showTitle();
}
