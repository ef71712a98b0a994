/*
 * Shows the owned items of one kind and begins a use of the chosen one. Gacha medals get a sheet
 * of their own that leads to the event gacha; the other kinds show their first item, with a strip
 * of thumbnails below unless they are story tickets. A tap on a thumbnail runs through
 * `selectItem` to `showItem`, which begins a new use and lays out the sheet that suits it. Once
 * the item is used, `showResult` runs the callback and then shows the result, while
 * `explainRefusal` answers certain refusals of the server.
 */
#include "Layers/Item/UsePurchasedItem.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/UseItemResultPopup.h"
#include "Models/Gacha/GachaDataManager.h"
#include "Models/Item/ItemModelManager.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/RequestError.h"
#include "layouts/item/use.h"

namespace {

using Type = UseItemPopupType;
namespace box = popups::itembox;

constexpr int kStripZOrder = 1;
using Strip = layout::item::StripPlaces;
using Page = layout::item::StripPage;
constexpr size_t kItemsPerPage = Page::kItemCount;
/// The server's refusals that a retry cannot mend.
constexpr int kRefusals[] = {1003, 1004};

constexpr char kTitle[] = "アイテムを使用します";
/// Under the sheet, for the strip of the items of that kind.
constexpr int kStripRoom = 110;
// The height is set once, from the type, but `showItem` may lay either of these sheets, so
// `heightOf` can count on one size for both.
static_assert(box::UseFavorableItemPopup::kSize == box::UseItemPopup::kSize);

int heightOf(Type type) {
    const auto height = [](Size sheet, bool hasStrip) {
        return Popup::templateHeight(sheet, kTitle) + (hasStrip ? kStripRoom : 0);
    };
    // The two kinds without strip room must be those for which `initWithTypeFromItemPage` adds no
    // strip. A `Stamina` popup is 110 higher than a `StoryTicket` one, though both use the same
    // sheet.
    switch (type) {
        case Type::GachaMedal: return height(box::UseGachaMedalItemPopup::kSize, false);
        case Type::StoryTicket: return height(box::UseItemPopup::kSize, false);
        case Type::Other: return height(box::UseOtherItemPopup::kSize, true);
        default: return height(box::UseItemPopup::kSize, true);
    }
}

/// A queen degree popup raises whatever its chosen item raises.
Type typeFor(const ItemModel* item, Type type) {
    // The item's own kind wins over the popup's: in a popup opened for `QueenDegreeA`, choosing a
    // `QueenDegreeBoth` item begins a use of type `QueenDegreeBoth`.
    switch (item->getLv1()) {
        case ItemLv::QueenDegreeA: return Type::QueenDegreeA;
        case ItemLv::QueenDegreeB: return Type::QueenDegreeB;
        case ItemLv::QueenDegreeBoth: return Type::QueenDegreeBoth;
        default: return type;
    }
}

}  // namespace

bool UsePurchasedItem::initWithTypeFromItemPage(Type type, RefList<ItemModel> items) {
    type_ = type;
    items_ = std::move(items);
    // Noted before the list is filled again below, since afterwards an unowned medal could not be
    // told from an owned one.
    const bool ownsNone = items_.empty();
    if (ownsNone && type == Type::GachaMedal) {
        items_ = ModelManager::getInstance()->getItemModelManager()->getItemsByLv(ItemLv::GachaMedal);
    }
    if (items_.empty() || !initByTemplate(heightOf(type), kTitle)) return false;
    if (type == Type::GachaMedal) {
        // A medal that came from the item models instead of the player's list is shown with a
        // count of 0.
        makeGachaMedalItemPopup(items_.front(), ownsNone ? 0 : items_.front()->getCount());
        return true;
    }
    hideCloseButton();
    // The list cannot be empty here, as the check above has already returned.
    showItem(items_.front());
    if (type != Type::StoryTicket) addItemStrip();
    return true;
}

void UsePurchasedItem::makeGachaMedalItemPopup(const ItemModel* medal, int owned) {
    const bool isOpen = ModelManager::getInstance()->getGachaDataManager()->isOpenEventGacha();
    using Layout = box::UseGachaMedalItemPopup;
    Node* sheet = item_popup::addLayout(
        this, Layout::kPath, {medal->getName(), medal->getDescription(), owned, isOpen ? "" : "※イベント期間外です"});
    item_popup::addIcon(sheet, medal, item_popup::spotIn(Layout::kPath, Layout::kIcon));
    // The delegate is asked for at the tap and not while building, so one that is set after
    // creation still counts.
    closeOnTap(Layout::kGacha, [this] {
        if (UseItemPopupDelegate* delegate = getUseItemDelegate()) delegate->didTapEventGachaButton();
    });
    // Outside the event the button takes no touches, and the sheet carries the note that explains
    // why.
    setTouchable(sheet, Layout::kGacha, isOpen);
}

void UsePurchasedItem::addItemStrip() {
    const bool isOther = type_ == Type::Other;
    auto* panel = UIGenerator::create(layout::item::StripPanel::kPath);
    Node* strip = getItemPageView();
    // Lets the strip be placed by its anchor point, as the panel is.
    strip->setIgnoreAnchorPointForPosition(false);
    // Both get the same z-order, so the order of adding decides: the panel goes first and the
    // strip lies over it.
    for (Node* part : std::initializer_list<Node*>{panel, strip}) {
        part->setLocalZOrder(kStripZOrder);
        addPart(part);
    }
    arrange(Strip::kPath, {{isOther ? Strip::kOtherPanel : Strip::kPanel, panel},
                           {isOther ? Strip::kOtherStrip : Strip::kStrip, strip}});
}

engine::Node* UsePurchasedItem::getItemPageView() {
    // Thumbnails of the neighbouring pages lie to either side of the window.
    const Rect window = spotRect(Strip::kPath, Strip::kWindow, {{}, getContentSize()});
    Children pages;
    for (size_t index = 0; index < items_.size(); ++index) {
        const size_t column = index % kItemsPerPage;
        // A new page starts whenever the column returns to 0. If a page held 4 items, items 0 to 3
        // would fill the first, and item 4 would open the second at column 0.
        if (column == 0) {
            pages.push_back(Node::create());
            pages.back()->setAnchorPoint(engine::anchor::kMiddle);
            pages.back()->setContentSize(Page::kSize);
        }
        ItemModel* item = items_[index];
        auto* thumbnail = ExpandTouchableSprite::createWithTexture(item->getThumbnailImage()->getTexture());
        thumbnail->setScale(0.75f);
        // Lets a touch that begins on a thumbnail reach the page view too, so that the strip can
        // still be dragged.
        thumbnail->setSwallow(false);
        thumbnail->setEffectiveRect(window);
        pages.back()->addChild(thumbnail);
        // The spots of a page are tagged in a row from `Page::kItem`, so the column picks the
        // spot.
        arrange(Page::kPath, {{Page::kItem + static_cast<int>(column), thumbnail}});
        thumbnail->setTag(static_cast<int>(index));
        // The plain pointer holds as long as the popup does, because `items_` keeps the items.
        onTap(thumbnail, [this, item] { selectItem(item); });
    }
    return CustomPageView::createFor(Strip::kPath, type_ == Type::Other ? Strip::kOtherStrip : Strip::kStrip, pages, 0);
}

void UsePurchasedItem::selectItem(ItemModel* item) {
    // A tap on the item already shown keeps the use that has begun; `showItem` would begin it
    // anew.
    if (item != getUse().item.get()) showItem(item);
}

void UsePurchasedItem::showItem(ItemModel* item) {
    // Comes before the texts, since the sheet is chosen by the type of the new use and some texts
    // are worked out by it.
    const ItemUse& use = beginUse(typeFor(item, type_), item);
    VariantList texts{item->getName(), item->getDescription(), item->getCount()};
    if (use.type == Type::Other) {
        addSheet(box::UseOtherItemPopup::kPath, std::move(texts));
    } else if (use.isQueenDegree()) {
        texts.push_back(use.getAdditionalString());
        addSheet(box::UseFavorableItemPopup::kPath, std::move(texts));
    } else {
        // These four follow the three shared texts, so the ordinary sheet gets seven values; the
        // queen degree sheet gets four, the other sheet three.
        texts.insert(texts.end(), {use.getItemTypeString(), use.from, use.getTo(), use.getAdditionalString()});
        addSheet(box::UseItemPopup::kPath, std::move(texts));
    }
}

void UsePurchasedItem::showResult() {
    const ItemUse& use = getUse();
    UseItemResultPopup* result = nullptr;
    // `Other` covers several kinds of item. Fever gets a result popup, a campaign item opens its
    // page instead, and the rest leave without even running the callback.
    if (use.type != Type::Other || use.item->getLv1() == ItemLv::Fever) {
        result = engine::make<UseItemResultPopup>(use, getUseItemDelegate(),
                                                  use.type == Type::StaminaFromEventMiniGame
                                                      ? PurchaseItemPopupType::StaminaFromEventMiniGame
                                                      : PurchaseItemPopupType::StaminaFromMiniGame);
    } else if (use.item->getLv1() == ItemLv::Campaign) {
        showCampaignPage();
    } else {
        return;
    }
    if (useCallback_) useCallback_();
    // After a campaign item the callback has run, but there is no result popup to show.
    if (!result) return;
    result->setDelegate(transmitDelegate_);
    result->show();
}

bool UsePurchasedItem::explainRefusal(const RequestError& error) {
    // Statuses other than 1003 and 1004 are left to the caller by returning false. For those two
    // the answer is true even if the caution could not be opened.
    if (std::ranges::find(kRefusals, error.getStatus()) == std::end(kRefusals)) return false;
    using Caution = layout::item::Caution;
    if (Popup* caution = Popup::open<Caution>("注意事項", {error.getErrorMessage()})) {
        caution->hideCloseButton();
        caution->closeOnTap(Caution::kOk);
    }
    return true;
}
