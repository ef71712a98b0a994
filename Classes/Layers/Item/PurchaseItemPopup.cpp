/*
 * Lists a shop catalogue in a table and sends a tapped row on to the choice of a quantity. One
 * table of listings ties each purchase type to its texts and its catalogue, and both the popup and
 * its static getters read it. The rows come from entries_, a snapshot that is replaced only when
 * the queen degree switch picks another type. The two delegates are not called here but handed to
 * the quantity popup.
 */
#include "Layers/Item/PurchaseItemPopup.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Tags.h"
#include "Layers/Item/ItemPopupParts.h"
#include "Layers/Item/PurchaseItemTabelCell.h"
#include "Layers/Item/PurchasingQuantityPopup.h"
#include "layouts/item/purchase.h"

namespace {

using Type = PurchaseItemPopupType;
using Shop = ShopDataManager;

// One row per purchase type. The catalogue is a pointer to a member function, called on the shop
// manager when the entries are needed, so the table itself holds no stock.
struct Listing {
    Type type;
    const char* kindName;
    const char* title;
    Shop::Entries (Shop::*catalogue)();
};

// clang-format off
constexpr Listing kListings[] = {
    {Type::StoryTicket, "ストーリーチケット", "ストーリーチケット購入", &Shop::getTicketListModel},
    {Type::EleganceUp, "エレガンスUPアイテム", "エレガンスUPアイテム購入", &Shop::getParameterUpItemListModel},
    {Type::Stamina, "体力回復アイテム", "体力回復アイテム購入", &Shop::getStaminaRecoveryListModel},
    {Type::StaminaFromMiniGame, "体力回復アイテム", "体力回復アイテム購入", &Shop::getStaminaRecoveryListModel},
    {Type::StaminaFromEventMiniGame, "体力回復アイテム", "体力回復アイテム購入", &Shop::getStaminaRecoveryListModel},
    {Type::GachaPoint, "ガチャptアイテム", "ガチャpt購入", &Shop::getGachaPointUpItemListModel},
    {Type::ChangePartner, "お相手変更の鍵アイテム", "お相手変更アイテム購入", &Shop::getChangePartnerItemListModel},
    {Type::RoomStorageUp, "アバター保存枠拡張アイテム", "お部屋保存枠拡張アイテム購入", &Shop::getRoomStorageUpItemListModel},
    {Type::GardenStorageUp, "アバター保存枠拡張アイテム", "お部屋保存枠拡張アイテム購入", &Shop::getGardenStorageUpItemListModel},
    {Type::QueenDegreeA, "クイーン度アップアイテム", "クイーン度UPアイテム購入", &Shop::getAFavorableUpItemListModel},
    {Type::QueenDegreeB, "クイーン度アップアイテム", "クイーン度UPアイテム購入", &Shop::getBFavorableUpItemListModel},
    {Type::QueenDegreeBoth, "クイーン度アップアイテム", "クイーン度UPアイテム購入", &Shop::getCFavorableUpItemListModel},
    {Type::Other, "その他アイテム", "その他アイテム購入", &Shop::getOtherItemListModel},
    {Type::GachaMedal, "ガチャメダル", "ガチャメダル購入", &Shop::getGachaMedalItemListModel},
    {Type::BeautyUp, "ビューティーUPアイテム", "ビューティーUPアイテム購入", &Shop::getEventParameterUpItemListModel},
};
// clang-format on

/// The switch buttons' tags are these types' numbers.
using Switch = layout::item::QueenDegreeSwitch;
/// The switch's button for each kind of queen degree.
constexpr std::pair<Type, int> kSwitches[] = {{Type::QueenDegreeA, Switch::kPrettyQueen},
                                              {Type::QueenDegreeB, Switch::kRoyalQueen},
                                              {Type::QueenDegreeBoth, Switch::kExQueen}};
using List = layout::item::PurchaseList;

// Null for a type without a row; the callers turn that into an empty catalogue or an empty text. A
// new purchase type therefore needs a row in kListings to sell anything.
const Listing* findListing(Type type) {
    const auto* listing = std::ranges::find(kListings, type, &Listing::type);
    return listing == std::end(kListings) ? nullptr : listing;
}

}  // namespace

Shop::Entries PurchaseItemPopup::getCatalogue(Type type) {
    const Listing* listing = findListing(type);
    return listing ? (Shop::getInstance()->*listing->catalogue)() : Shop::Entries();
}

std::string PurchaseItemPopup::getKindName(Type type) {
    const Listing* listing = findListing(type);
    return listing ? listing->kindName : "";
}

bool PurchaseItemPopup::initWithType(Type type, UseItemPopupDelegate* useDelegate,
                                     PurchasedItemPopupDelegate* purchasedDelegate) {
    type_ = type;
    useDelegate_ = useDelegate;
    purchasedDelegate_ = purchasedDelegate;
    // The two storage types get no rows here. getCatalogue still answers for them, and the
    // quantity popup relies on that to move between room and garden.
    if (type != Type::RoomStorageUp && type != Type::GardenStorageUp) entries_ = getCatalogue(type);
    const Listing* listing = findListing(type);
    const std::string title = listing ? listing->title : "";
    if (!initByTemplate(templateHeight(List::kSize, title), title)) return false;
    setTag(kTag);

    // Only QueenDegreeBoth brings the switch and the shorter list that leaves room for it. Opened
    // for QueenDegreeA or QueenDegreeB, the popup is a plain list whose type_ never changes.
    const bool hasSwitch = type == Type::QueenDegreeBoth;
    const Rect list = spotRect(List::kPath, hasSwitch ? List::kShortList : List::kList, {});
    std::string hint;
    if (hasSwitch) {
        addQueenDegreeSwitch();
        hint = item_popup::letterHint();
    } else if (type == Type::EleganceUp) {
        hint = item_popup::eleganceHint();
    }
    if (!hint.empty()) addByJSON(layout::item::PurchaseHint::kPath, withPlaceholders({hint}));

    // The window has the list's size and place, and each row's button takes touches only within
    // it. It has to exist before the table, since tableCellAtIndex passes it to new cells.
    window_ = Node::create();
    window_->setContentSize(list.size);
    window_->setPosition(list.origin);
    addPart(window_);
    table_ = KRTTableView::create(this, list.size);
    window_->addChild(table_);
    return true;
}

// Needs type_ to be set already: it decides which button is marked and which lists count as the
// others. The popup opens on QueenDegreeBoth, so the thumbnails fetched ahead are those of
// QueenDegreeA and QueenDegreeB.
void PurchaseItemPopup::addQueenDegreeSwitch() {
    switch_ = item_popup::addLayout(this, Switch::kPath);
    for (const auto& [type, tag] : kSwitches) {
        onTap(switch_, tag, [this, type] { didTapChangeFavorableBtn(type); });
    }
    showChosenSwitch();
    std::vector<std::string> thumbnails;
    for (const auto& [type, tag] : kSwitches) {
        if (type == type_) continue;
        for (const auto& item : getCatalogue(type)) thumbnails.push_back(item->getThumbnailKey());
    }
    // Holding the textures in otherThumbnails_ is what keeps them loaded until a switch needs
    // them. The guard drops the callback if the popup has gone before the fetch ends.
    BaseSprite::prefetch(
        thumbnails, engine::guarded(this, [this, thumbnails] { otherThumbnails_ = BaseSprite::cached(thumbnails); }));
}

void PurchaseItemPopup::showChosenSwitch() {
    for (const auto& [type, tag] : kSwitches) item_popup::setChosen(switch_, tag, type == type_);
}

void PurchaseItemPopup::didTapChangeFavorableBtn(Type type) {
    // The exchange stores the new type and returns the old one, so a tap on the chosen button
    // changes nothing and spares a reload.
    if (std::exchange(type_, type) == type) return;
    showChosenSwitch();
    // The entries must be replaced before the reload, which asks for the row count and the rows
    // again.
    entries_ = getCatalogue(type);
    table_->reloadData();
}

Size PurchaseItemPopup::cellSizeForTable(engine::TableView*) {
    return PurchaseItemTabelCell::kSize;
}

// A reused cell keeps the window and callback it was made with; only its item changes. The
// callback therefore takes the item as an argument and captures none.
engine::TableViewCell* PurchaseItemPopup::tableCellAtIndex(engine::TableView* table, int index) {
    auto* cell = table->dequeueCell<PurchaseItemTabelCell>();
    if (!cell) {
        cell = engine::make<PurchaseItemTabelCell>(window_.get(),
                                                   [this](ShopItemBaseModel* item) { didTapPurchaseBtn(item); });
    }
    cell->updateCellData(entries_[index]);
    return cell;
}

void PurchaseItemPopup::didTapPurchaseBtn(ShopItemBaseModel* item) {
    // The current type_ goes along, not the one the popup opened with, so after a switch the
    // purchase is followed up as the degree that was chosen.
    auto* popup = PurchasingQuantityPopup::createWithItemModel(item, type_);
    if (!popup) return;
    popup->setUseItemPopupDelegate(useDelegate_);
    popup->setPurchasedItemPopupDelegate(purchasedDelegate_);
    popup->show();
}
