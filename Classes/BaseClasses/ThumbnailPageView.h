#pragma once

#include <unordered_set>

#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"

class BaseItemModel;
class CustomPageView;
namespace engine {
class Texture;
}

/// Supplies the thumbnails of a `ThumbnailPageView`.
class ThumbnailPageViewDelegate {
public:
    virtual int getThumbnailCount() = 0;
    /// A new node.
    virtual engine::Node* getThumbnailAtIndex(int index) = 0;
    /// The page is far from the current one, or is being replaced. By default the textures of its thumbnails, but
    /// those in `shownElsewhere`, are dropped from the cache and its content node (tag `kContentTag`), if it has one,
    /// is emptied.
    virtual void releasePageResource(engine::Node* page,
                                     const std::unordered_set<engine::Texture*>& shownElsewhere = {});
    /// A turn has ended, perhaps on the same page. Owners call `loadAndRelease` from here.
    virtual void pageChanged(long page) = 0;
    /// The item whose picture is loaded in the background before its thumbnail is asked for.
    virtual BaseItemModel* getThumbnailModel(int index) = 0;

    virtual void callbackIfZeroResult() {}
    virtual void callbackIfResultExists() {}
    /// What the one page of an empty list shows.
    virtual engine::Node* getNodeOfZeroResult(engine::Node* page);

protected:
    ~ThumbnailPageViewDelegate() = default;
};

/// A paged grid of item thumbnails, of which only the current page and its two neighbours are filled.
class ThumbnailPageView : public engine::Layer {
public:
    enum Tag { kContentTag = 83, kLoadingLabelTag = 93, kLoadingAnimationTag = 103 };

    /// `layout` holds "bg_img" (may be empty), "height", "pageView_width", "pageView_height", "position_x",
    /// "position_y", "thumbnail_width", "thumbnail_height", "max_rows" and, unless it is 5, "items_per_row".
    static ThumbnailPageView* create(const VariantMap& layout, ThumbnailPageViewDelegate* delegate);
    bool init(const VariantMap& layout, ThumbnailPageViewDelegate* delegate);

    /// Builds all pages anew: once after `create`, and whenever the list has changed.
    void refreshPageView();
    /// Fills the pages around the current one and releases the others.
    void loadAndRelease();
    /// Null before the first refresh.
    CustomPageView* getPageView() const { return pageView_; }
    int itemsPerPage() const { return itemsPerRow_ * rows_; }
    int currentPage() const;

private:
    void initUI(const VariantMap& layout);
    void adjustPageView(const VariantMap& layout);
    void initAvatarThumbnails();
    Node* makeContent() const;
    bool wantsFilling(int page) const;
    void renderPage(int page, Node* content);

    void loadInBackground(int page);
    void loadTexture(int index, int page, Node* loadingLabel);
    void textureLoadFinished(int index, int page, Node* loadingLabel);
    static Node* getLoadingAnimationNode();

    WeakPtr<ThumbnailPageViewDelegate> delegate_;
    Vec2 pageViewPosition_;
    Size pageSize_;
    int itemsPerRow_ = 1;
    int rows_ = 1;
    int columnGap_ = 0;
    int rowGap_ = 0;
    /// The content node of each page.
    Children contents_;
    CustomPageView* pageView_ = nullptr;
};
