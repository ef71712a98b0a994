#pragma once

#include "Layers/Avatar/AvatarItemGrid.h"

class BaseSprite;

/// A dense list of avatar items over the details of the selected one. It slides over its screen, under the title bar,
/// and keeps every touch from what it covers.
class AvatarListPanel : public engine::Layer, public AvatarItemGrid {
public:
    AvatarItemModel* getSelectedAvatarItem() const { return selected_; }

    void slideIn(std::function<void()> done = {});
    /// Removes the panel at the end. Asking again meanwhile does nothing.
    void slideOut(std::function<void()> done = {});
    bool isSlidingOut() const { return isSlidingOut_; }

    void callbackIfZeroResult() override { details_->setScale(0); }
    void callbackIfResultExists() override { details_->setScale(1); }

protected:
    using AvatarItemGrid::AvatarItemGrid;

    /// Sizes the panel and gives it its background. `arguments` holds "category_tag" and "sort_tag".
    void initPanel(const VariantMap& arguments);
    /// The layout has the picture, name, charm and description under the tags 1 to 4.
    void initDetails(const std::string& layout, const VariantMap& options = {});
    Node* getDetails() const { return details_; }
    /// Runs the query again and selects its first item, whichever page is on show.
    void refreshFromFirstItem();

    /// Puts on a thumbnail, or on the picture in the details, the mark that the item should have.
    virtual void mark(Node* picture, AvatarItemModel* item) = 0;
    /// The details show another item, and their buttons must follow.
    virtual void didSelect(AvatarItemModel* item) = 0;

private:
    void setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int index) override;
    void thumbnailClicked(AvatarItemModel* item);
    bool layerClicked(Vec2 location) const;

    RefPtr<AvatarItemModel> selected_;
    Node* details_ = nullptr;
    bool isSlidingOut_ = false;
};
