#pragma once
// What the set sale screen, the set sale popup and the birthday sale share.

#include "UtilClasses/Prelude.h"

class BaseItemModel;
class Popup;
class PopupDelegate;
class SaleSetModel;
class ShopItemBaseModel;
namespace engine {
class Node;
}

namespace sale_parts {

inline constexpr char kSampleNote[] = "※このセットに入っているアバター以外は付いていませんのでご注意下さい。";

/// The sample's title in a node of its own above the popup's title: up to two lines of `title`.
engine::Node* addSampleTitle(Popup* popup, const std::string& title);
/// The popup that tells of a purchase, with the item's icon in the layout's box.
Popup* openPurchasedPopup(int height, const std::string& title, const std::string& layout, const BaseItemModel* item,
                          VariantList placeholders);
/// The set sales' popup of that kind, whose content is described in `sale.layouts`.
Popup* openPurchasedPopup(const BaseItemModel* item, VariantList placeholders);
/// Opens the purchase of one set, which tells `delegate` how it closed; returns what is being bought.
RefPtr<ShopItemBaseModel> buy(const SaleSetModel* set, PopupDelegate* delegate);
/// A set's price in a point frame, placed in `parent` by the spot `spot` of the layout `layout`.
void addPointPrice(engine::Node* parent, const std::string& layout, int spot, int price);
/// The action of the button in the box of a purchase popup.
void onPresentBox(Popup* popup, std::function<void()> action);

}  // namespace sale_parts
