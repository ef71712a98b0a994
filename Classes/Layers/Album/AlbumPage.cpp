/*
 * Swings a sheet over the book and back by running orbit actions on its sprite, and keeps the
 * flags that say whether it takes touches. A subclass calls `initPage` first, then fills the face.
 * `turnIn` and `turnBack` each set their flags before the action starts and report at its end, the
 * first through a callback and the second through the delegate. A wait counts as turning, because
 * it is part of the same action.
 */
#include "Layers/Album/AlbumPage.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/TouchableSprite.h"
#include "ScreenKit/Navigator.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "layouts/album/album.h"

namespace act = engine::act;

namespace {

using Page = layout::album::Page;
using Bookmarks = layout::album::Bookmarks;
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnEase = 1.2f;

}  // namespace

bool AlbumPage::initPage(const Rect& rect, bool stillOn, std::function<void()> otherPage, Navigator* scene) {
    scene_ = scene;
    pageSprite_ = TouchableSprite::create("album/album_page.png", 0);
    if (!pageSprite_) return false;
    pageSprite_->setFlippedX(true);
    addChild(pageSprite_);
    arrange(Page::kPath, {{Page::kSheet, pageSprite_}}, rect);

    // Mirrored, so that it reads the right way round once the sheet has turned over.
    const Size size = pageSprite_->getContentSize();
    face_ = engine::Node::create();
    face_->setContentSize(size);
    face_->setAnchorPoint(anchor::kMiddle);
    face_->setPosition(size.width / 2, size.height / 2);
    face_->setScale(-1, 1);
    pageSprite_->addChild(face_);

    const auto bookmark = [this](const char* image, int tag, std::function<void()> tap) {
        auto* mark = TouchableSprite::create(image);
        // The page's own bookmark comes with a null `tap` and gets no callback, so pressing it
        // changes nothing.
        if (tap)
            mark->setTouchEndCallback([this, tap = std::move(tap)](Node*) {
                if (!isTurning()) tap();
            });
        face_->addChild(mark, 1);
        arrange(Bookmarks::kPath, {{tag, mark}});
    };
    bookmark(stillOn ? "album/album_bookmark_still_on.png" : "album/album_bookmark_still_off.png",
             Bookmarks::kStillMark, stillOn ? nullptr : otherPage);
    bookmark(stillOn ? "album/album_bookmark_story_off.png" : "album/album_bookmark_story_on.png",
             Bookmarks::kStoryMark, stillOn ? otherPage : nullptr);

    auto* listener = engine::TouchListener::create(true);
    // Touches are claimed from the start of `turnIn` until the start of `turnBack`, so also while
    // the sheet swings in.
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

// Touches are let go at once, even when `wait` delays the swing. The orbit starts at 180, where
// `turnIn` left the sheet, and goes by -180 to end at 0.
void AlbumPage::turnBack(float wait, LayerAlbumDelegate::LayerAlbumType type) {
    isPageOpen_ = false;
    isTurningBack_ = true;
    pageSprite_->runAction(act::sequence(
        {act::delay(wait), act::easeIn(act::orbit(kTurnSeconds, 180, -180), kTurnEase), act::call([this, type] {
             // Cleared before the delegate hears of it, since the delegate may remove this page in
             // that call; nothing here touches the page afterwards.
             isTurningBack_ = false;
             if (auto* delegate = getDelegate()) delegate->didPageTurnBack(type);
         })}));
}
