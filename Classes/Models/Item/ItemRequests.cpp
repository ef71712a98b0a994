#include "Models/Item/ItemRequests.h"

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"

namespace requests {

Variant buyItem(PayWith payment, int shopItemId, int count) {
    return Request::getRequestParam(
        action::kBuyItem,
        {{"buy_type", static_cast<int>(payment)}, {"shop_item_mst_id", shopItemId}, {"item_count", count}});
}

}  // namespace requests
