#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class Popup;

/// Keeps the current category and sort order for a `CategorySortSelect`, and hears each new choice at once.
class CategorySortSelectDelegate {
public:
    virtual int getCurrentCategoryTag() = 0;
    virtual int getCurrentSortTag() = 0;
    virtual std::string getCurrentCategoryText() = 0;
    virtual std::string getCurrentSortText() = 0;
    virtual void categoryChanged(int tag) = 0;
    virtual void sortChanged(int tag) = 0;

protected:
    ~CategorySortSelectDelegate() = default;
};

/// The bar above an item grid. It shows the current category and sort order, and opens a popup of toggles for each.
class CategorySortSelect : public engine::Node {
public:
    enum class Tab { Room, Garden };

    /// `layout` holds "height" (the y of the bar's top), "type" ("room" or "garden"), "sort_suffix" ("room" or
    /// "shop") and "popup_height_adjust" (how far the popups are raised).
    static CategorySortSelect* create(const VariantMap& layout, CategorySortSelectDelegate* delegate);
    bool init(const VariantMap& layout, CategorySortSelectDelegate* delegate);

    /// Owners call this after changing the choice themselves.
    void updateLabelText();
    /// Switches the open category popup to the other item set, and back to the category last chosen there.
    void switchTab(Tab tab);

private:
    Popup* openPopup(const std::string& path, int decideTag);

    void changeCategotyBtnCallback();
    void showCategories(int currentTag);
    void showSubCatgory(int tag);
    void displaySubCategoryPopup(Node* row, int tag);
    void categoryBtnClicked(int tag);
    void adjustSubCategoryPopup();
    void removeSubCategories();

    void changeSortBtnCallback();
    void sortBtnClicked(int tag);

    void bindToggles(Node* row, int currentTag, void (CategorySortSelect::*clicked)(int));

    VariantMap layout_;
    WeakPtr<CategorySortSelectDelegate> delegate_;
    std::string itemSet_;
    int otherTabCategory_ = 1;
    Node* barBackground_ = nullptr;
    WeakPtr<Popup> categoryPopup_;
    WeakPtr<Node> categories_;
    WeakPtr<Node> subCategories_;
    WeakPtr<Popup> sortPopup_;
};
