#pragma once

#include "BaseClasses/CategorySortSelect.h"
#include "BaseClasses/ThumbnailPageView.h"
#include "Models/Avatar/AvatarItemModel.h"

class AvatarLayer;
class ExpandTouchableSprite;

/// The second base of every list of avatar items: the chosen category and order, the items that they select, and the
/// selector and pages that show them.
class AvatarItemGrid : public CategorySortSelectDelegate, public ThumbnailPageViewDelegate {
public:
    enum class Stock { Owned, Shop };

    int getCurrentCategoryTag() override { return categoryTag_; }
    int getCurrentSortTag() override { return sortTag_; }
    std::string getCurrentCategoryText() override { return getString(category(), "text"); }
    std::string getCurrentSortText() override { return getString(sort(), "text"); }
    void categoryChanged(int tag) override;
    void sortChanged(int tag) override;

    /// These change neither the selector's labels nor the list.
    void setCategoryTag(int tag) { categoryTag_ = tag; }
    void setSortTag(int tag) { sortTag_ = tag; }
    void updateLabelText() { selector_->updateLabelText(); }
    /// Runs the query again and rebuilds the pages.
    void refreshThumbnails();
    /// The thumbnail keys of the items on the pages that a closet of the shop's or the player's items fills as it is
    /// built, in its first category and order, so that a screen can have them composed before it is built.
    static std::vector<std::string> closetThumbnailsAtOpen(Stock stock, bool isRoom);
    /// The same for a list of at most `maxRows` rows, in the given category and order.
    static std::vector<std::string> listThumbnailsAtOpen(Stock stock, int categoryTag, int sortTag, int maxRows);

    int getThumbnailCount() override { return static_cast<int>(items_.size()); }
    engine::Node* getThumbnailAtIndex(int index) override;
    BaseItemModel* getThumbnailModel(int index) override;
    void pageChanged(long page) override;

protected:
    explicit AvatarItemGrid(Stock stock);
    ~AvatarItemGrid() = default;

    /// Each adds the pages and the selector to `parent`: four large thumbnails to a row in the area under an avatar...
    void addClosetGrid(engine::Node* parent, bool isRoom, int height, const std::string& background);
    /// ...or five small ones between `bottom` and the selector.
    void addListGrid(engine::Node* parent, const std::string& side, int bottom, int height, int maxRows,
                     float selectorTop);

    /// The avatar that a tap on a thumbnail dresses, which fetches ahead the pieces of the items on the page on show.
    void setDressedAvatar(AvatarLayer* avatar) { dressed_ = avatar; }
    /// Gives a new thumbnail its marks and callbacks.
    virtual void setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int index) = 0;
    /// The thumbnails of the pages that are filled now. Their tags are item ids.
    std::vector<engine::Node*> getThumbnails() const;

private:
    static VariantMap categories();
    static VariantMap sorts(Stock stock);
    static RefList<AvatarItemModel> select(Stock stock, const VariantMap& category, const VariantMap& sort);
    static std::vector<std::string> thumbnailsOf(Stock stock, int categoryTag, int sortTag, std::size_t count);
    const VariantMap& category() const { return getMap(categories_, std::to_string(categoryTag_)); }
    const VariantMap& sort() const { return getMap(sorts_, std::to_string(sortTag_)); }
    void addSelector(engine::Node* parent, const std::string& side, int top, int popupLift);
    void refreshOnFirstPage();
    void prefetchPage();
    void prefetchShownItems();

    const Stock stock_;
    static constexpr int kFirstCategoryTag = 1;
    static constexpr int kFirstSortTag = 3;

    int categoryTag_ = kFirstCategoryTag;
    int sortTag_ = kFirstSortTag;
    VariantMap categories_;
    VariantMap sorts_;
    RefList<AvatarItemModel> items_;
    bool isRefreshPending_ = false;
    float thumbnailScale_ = 1;
    Rect touchArea_;
    ThumbnailPageView* pages_ = nullptr;
    CategorySortSelect* selector_ = nullptr;
    AvatarLayer* dressed_ = nullptr;
};
