/*
 * Builds the bar from its layout and opens one popup of toggles for categories and another for
 * sort orders. A tapped toggle passes its tag to the delegate, which holds the current choice; the
 * code then reads that choice back to set the marks and the bar's labels. The category popup has
 * an upper row and, below some of its categories, a second row that is swapped as the choice
 * moves. Popups and rows are held weakly, so they are tested or set anew before use.
 */
#include "BaseClasses/CategorySortSelect.h"

#include <utility>

#include "BaseClasses/Popup.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/common/selector.h"

using engine::Node;

namespace {

using Bar = layout::shop::avatar::CategorySort;
using CategoryPopup = popups::common_parts::AvatarChangeCategory;
using SortPopup = popups::common_parts::AvatarChangeSortRoom;
// The sort popup's file is picked at run time by a suffix, but its decide button is looked up with
// the room popup's tag, so both layouts must use the same one.
static_assert(SortPopup::kDecide == popups::common_parts::AvatarChangeSortShop::kDecide);
/// The row of top-level categories, which the code adds.
constexpr int kCategories = 12345;
constexpr int kDecideZOrder = 2;

// A tap on one of these tags marks the upper row anew. Any other tag, such as that of a
// sub-category, leaves the upper mark where it was.
bool isTopLevelCategory(int tag) {
    return (tag >= 1 && tag <= 4) || (tag >= 1001 && tag <= 1003);
}

// Toggles share their parent with other parts, so untagged parts and the decide button are passed
// over.
bool isChoice(const Node* part) {
    return part->getTag() != Node::kNoTag && part->getTag() != CategoryPopup::kDecide;
}

/// Turns the toggle with this tag on and the others off. False when the row has no such toggle.
bool selectToggle(const Node* row, int tag) {
    if (!row) return false;
    bool isFound = false;
    for (Node* part : row->getChildren()) {
        const bool isChosen = part->getTag() == tag;
        // `setToggled` has to come before `isChosen` in this condition: the other way round, the
        // toggles that are not chosen would be skipped and stay on. For the same reason the loop
        // does not stop at the match.
        if (isChoice(part) && setToggled(part, isChosen) && isChosen) isFound = true;
    }
    return isFound;
}

void playSelectorSound() {
    SoundManager::getInstance()->playEffect(sound::kTab);
}

}  // namespace

CategorySortSelect* CategorySortSelect::create(const VariantMap& layout, CategorySortSelectDelegate* delegate) {
    return engine::makeWith<CategorySortSelect>(&CategorySortSelect::init, layout, delegate);
}

bool CategorySortSelect::init(const VariantMap& layout, CategorySortSelectDelegate* delegate) {
    if (!Node::init()) return false;
    layout_ = layout;
    delegate_ = delegate;

    auto* bar = UIGenerator::create(Bar::kPath);
    addChild(bar);
    setContentSize(bar->getContentSize());
    setAnchorPoint(anchor::kTopLeft);
    setPosition(0, getInt(layout, "height"));

    barBackground_ = findByTag(bar, Bar::kPlate);
    onTap(barBackground_, Bar::kCategory, [this] { changeCategotyBtnCallback(); });
    onTap(barBackground_, Bar::kSort, [this] { changeSortBtnCallback(); });
    updateLabelText();
    return true;
}

// Without a delegate the labels keep the text that they have.
void CategorySortSelect::updateLabelText() {
    if (!delegate_) return;
    setText(barBackground_, Bar::kCategoryLabel, delegate_->getCurrentCategoryText());
    setText(barBackground_, Bar::kSortLabel, delegate_->getCurrentSortText());
}

// Hides the usual close button, so the decide button closes the popup instead. When the layout has
// no such button an error is logged and the popup is still returned.
Popup* CategorySortSelect::openPopup(const std::string& path, int decideTag) {
    Popup* popup = Popup::open(path);
    popup->hideCloseButton();
    if (Node* content = popup->getContentLayer()) {
        content->setPositionY(content->getPositionY() + getInt(layout_, "popup_height_adjust"));
    }
    if (Node* decide = findOptionalTag(popup, decideTag)) {
        decide->setLocalZOrder(kDecideZOrder);
        popup->closeOnTap(decideTag);
    } else {
        Print::error("決定ボタンがない");
    }
    return popup;
}

/// The popups outlive the selector when its screen goes first.
void CategorySortSelect::bindToggles(Node* row, int currentTag, void (CategorySortSelect::*clicked)(int)) {
    if (!row) return;
    for (Node* part : row->getChildren()) {
        const int tag = part->getTag();
        // `setToggled` does two jobs here: it shows whether the part is the current choice, and
        // its false result leaves out parts that are not toggles.
        if (!isChoice(part) || !setToggled(part, tag == currentTag)) continue;
        onTap(part, engine::guarded(this, [this, clicked, tag] {
                  if (delegate_) (this->*clicked)(tag);
              }));
    }
}

void CategorySortSelect::changeCategotyBtnCallback() {
    if (!delegate_) return;
    itemSet_ = getString(layout_, "type");
    categoryPopup_ = openPopup(CategoryPopup::kPath, CategoryPopup::kDecide);
    // Forgets the row of an earlier popup, so that `adjustSubCategoryPopup` cannot take it for a
    // row of this one.
    subCategories_ = nullptr;
    showCategories(delegate_->getCurrentCategoryTag());
}

// Needs `itemSet_` and `categoryPopup_` to be set. `categories_` must be filled before
// `showSubCatgory` runs, because that method walks its toggles.
void CategorySortSelect::showCategories(int currentTag) {
    categories_ = UIGenerator::create(engine::format("json/common_parts/%s/node_content.json", itemSet_.c_str()));
    categories_->setTag(kCategories);
    categoryPopup_->addPart(categories_);
    showSubCatgory(currentTag);
    bindToggles(categories_, currentTag, &CategorySortSelect::categoryBtnClicked);
}

// Loads the rows one after another until one contains the tag or belongs to the toggle with that
// tag. The first choice has no row, so the second one loads sub_category1 and the third
// sub_category2; parts that are no choice are not counted. For the first category nothing matches
// and no row is shown.
void CategorySortSelect::showSubCatgory(int tag) {
    int number = 0;
    for (const Node* toggle : categories_->getChildren()) {
        // The first category is the whole set, and has no row.
        if (!isChoice(toggle) || number++ == 0) continue;
        const std::string path =
            engine::format("json/common_parts/%s/sub_category%d.json", itemSet_.c_str(), number - 1);
        Node* row = UIGenerator::create(path);
        if (row->getChildByTag(tag) || toggle->getTag() == tag) {
            LOG("今選択されているカテゴリーはサブカテゴリー:%s にいる", path.c_str());
            displaySubCategoryPopup(row, tag);
            break;
        }
    }
    playSelectorSound();
}

void CategorySortSelect::displaySubCategoryPopup(Node* row, int tag) {
    // Turns every choice off and logs those that are not toggles; `bindToggles` then marks the
    // current one.
    for (Node* part : row->getChildren()) {
        if (isChoice(part) && !setToggled(part, false)) Print::error("カテゴリーボタンではない");
    }
    bindToggles(row, tag, &CategorySortSelect::categoryBtnClicked);
    row->setPosition(0, 1);
    categoryPopup_->addPart(row);
    subCategories_ = row;
}

void CategorySortSelect::categoryBtnClicked(int tag) {
    if (tag == delegate_->getCurrentCategoryTag()) return;
    // The delegate must hear of the choice first, since the steps below ask it for the current
    // tag.
    delegate_->categoryChanged(tag);
    adjustSubCategoryPopup();
    if (isTopLevelCategory(tag)) selectToggle(categories_, delegate_->getCurrentCategoryTag());
    playSelectorSound();
    updateLabelText();
}

// Moves the mark when the shown row already has the tag. Otherwise, or when there is no row, it
// looks for the row that fits.
void CategorySortSelect::adjustSubCategoryPopup() {
    const int tag = delegate_->getCurrentCategoryTag();
    if (selectToggle(subCategories_, tag)) return;
    removeSubCategories();
    showSubCatgory(tag);
}

void CategorySortSelect::removeSubCategories() {
    if (subCategories_) subCategories_->removeFromParent();
    subCategories_ = nullptr;
}

// Does nothing unless the category popup is open. The new set is drawn with the category
// remembered for it before the delegate is told.
void CategorySortSelect::switchTab(Tab tab) {
    if (!delegate_ || !categoryPopup_ || !categories_) return;
    itemSet_ = tab == Tab::Garden ? "garden" : "room";
    categories_->removeFromParent();
    removeSubCategories();
    showCategories(otherTabCategory_);
    // Swaps the two tags: the delegate's present one is read and stored before `categoryChanged`
    // runs. With 3 current and 1 remembered, the delegate gets 1 and 3 is kept for the way back.
    delegate_->categoryChanged(std::exchange(otherTabCategory_, delegate_->getCurrentCategoryTag()));
    updateLabelText();
}

void CategorySortSelect::changeSortBtnCallback() {
    if (!delegate_) return;
    const std::string suffix = getString(layout_, "sort_suffix");
    sortPopup_ =
        openPopup(engine::format("popups/common_parts/avatar_change_sort_%s.json", suffix.c_str()), SortPopup::kDecide);
    // The sort toggles lie directly in the content layer, so that layer serves as their row.
    bindToggles(sortPopup_->getContentLayer(), delegate_->getCurrentSortTag(), &CategorySortSelect::sortBtnClicked);
}

void CategorySortSelect::sortBtnClicked(int tag) {
    if (tag == delegate_->getCurrentSortTag()) return;
    delegate_->sortChanged(tag);
    playSelectorSound();
    // The mark follows what the delegate now reports, not the tapped tag.
    if (sortPopup_) selectToggle(sortPopup_->getContentLayer(), delegate_->getCurrentSortTag());
    updateLabelText();
}
