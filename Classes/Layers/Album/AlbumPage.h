#pragma once

#include "Layers/Album/LayerAlbumDelegate.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

class Navigator;

class TouchableSprite;

/// A sheet that turns over an album book about its left edge, with the two bookmarks that lead from one page to
/// the other. While it lies open it takes every touch that its own parts leave, so the book below cannot be pressed.
class AlbumPage : public engine::Layer {
public:
    LayerAlbumDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(LayerAlbumDelegate* delegate) { delegate_ = delegate; }

protected:
    /// Where the parts of the sheet go: the face that shows once it has turned, 600 x 700 from its bottom left.
    Node* getFace() const { return face_; }
    TouchableSprite* getPageSprite() const { return pageSprite_; }
    /// Open and still: its parts take taps only then, not while it swings past the finger.
    bool isSettled() const { return isPageOpen_ && !isTurning(); }

public:
    /// Whether the sheet is turning or waiting to.
    bool isTurning() const;
    /// From the start of its turn back until it has told the delegate.
    bool isTurningBack() const { return isTurningBack_; }

protected:
    /// `stillOn` says which bookmark is this page's own; the other one calls `otherPage`. `scene` is the book's.
    bool initPage(const Rect& rect, bool stillOn, std::function<void()> otherPage, Navigator* scene);
    /// The navigator of the book's screen; null once that is gone.
    Navigator* getParentScene() const { return scene_; }
    /// Turns the sheet over the book, then calls `opened`.
    void turnIn(std::function<void()> opened);
    /// Turns it back after `wait` seconds and tells the delegate.
    void turnBack(float wait, LayerAlbumDelegate::LayerAlbumType type);

private:
    TouchableSprite* pageSprite_ = nullptr;
    Node* face_ = nullptr;
    WeakPtr<LayerAlbumDelegate> delegate_;
    WeakPtr<Navigator> scene_;
    bool isPageOpen_ = false;
    bool isTurningBack_ = false;
};
