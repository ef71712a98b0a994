/*
 * Builds the purchase request. The payment is sent as the number behind `PayWith`, so `Coins` goes
 * out as 2 and renumbering the enum would change the request.
 */
#include "Models/Item/ItemRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant buyItem(PayWith payment, int shopItemId, int count) {
    return Request::getRequestParam(action::kBuyItem, {{protocol::key::kBuyType, static_cast<int>(payment)},
                                                       {protocol::key::kShopItemMstId, shopItemId},
                                                       {protocol::key::kItemCount, count}});
}

}  // namespace requests
