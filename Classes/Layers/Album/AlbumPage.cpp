#include "Layers/Album/AlbumPage.h"

#include "BaseClasses/TouchableSprite.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

namespace act = engine::act;

namespace {

/// The sheet's hinge, on the book's spine.
constexpr float kHingeX = 619;
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnEase = 1.2f;
/// Inside the sheet, so that a short screen shows them whole below the title bar.
constexpr float kBookmarkY = 652;

}  // namespace

bool AlbumPage::initPage(const Rect& rect, bool stillOn, std::function<void()> otherPage) {
    pageSprite_ = TouchableSprite::create("album/album_page.png", 0);
    if (!pageSprite_) return false;
    pageSprite_->setAnchorPoint(anchor::kBottomLeft);
    pageSprite_->setPosition(kHingeX, rect.midY() - 353);
    pageSprite_->setFlippedX(true);
    addChild(pageSprite_);

    // Mirrored, so that it reads the right way round once the sheet has turned over.
    const Size size = pageSprite_->getContentSize();
    face_ = engine::Node::create();
    face_->setContentSize(size);
    face_->setAnchorPoint(anchor::kMiddle);
    face_->setPosition(size.width / 2, size.height / 2);
    face_->setScale(-1, 1);
    pageSprite_->addChild(face_);

    const auto bookmark = [this](const char* image, float x, std::function<void()> tap) {
        auto* mark = TouchableSprite::create(image);
        mark->setPosition(x, kBookmarkY);
        if (tap)
            mark->setTouchEndCallback([this, tap = std::move(tap)](Node*) {
                if (!isTurning()) tap();
            });
        face_->addChild(mark, 1);
    };
    bookmark(stillOn ? "album/album_bookmark_still_on.png" : "album/album_bookmark_still_off.png", 171,
             stillOn ? nullptr : otherPage);
    bookmark(stillOn ? "album/album_bookmark_story_off.png" : "album/album_bookmark_story_on.png", 431,
             stillOn ? otherPage : nullptr);

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [this](const engine::Touch&) { return isPageOpen_; };
    getEventDispatcher()->addListener(listener, this);
    return true;
}

bool AlbumPage::isTurning() const {
    // Its waits run on the sprite too.
    return pageSprite_->getNumberOfRunningActions() > 0;
}

void AlbumPage::turnIn(std::function<void()> opened) {
    isPageOpen_ = true;
    pageSprite_->runAction(
        act::sequence({act::easeIn(act::orbit(kTurnSeconds, 0, 180), kTurnEase), act::call(std::move(opened))}));
}

void AlbumPage::turnBack(float wait, LayerAlbumDelegate::LayerAlbumType type) {
    isPageOpen_ = false;
    isTurningBack_ = true;
    pageSprite_->runAction(act::sequence(
        {act::delay(wait), act::easeIn(act::orbit(kTurnSeconds, 180, -180), kTurnEase), act::call([this, type] {
             isTurningBack_ = false;
             if (auto* delegate = getDelegate()) delegate->didPageTurnBack(type);
         })}));
}
