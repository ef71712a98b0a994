#include "Models/ScenarioEvent/ScenarioEventRecommendItemModel.h"

void ScenarioEventRecommendItemModel::setDataFromMap(const VariantMap& entry) {
    setItemID(getInt(entry, "item_mst_id"));
    setShopID(getInt(entry, "shop_mst_id"));
    setMessage(getString(entry, "message"));
    setDiscountText(getString(entry, "discount_text"));
    setPurchaseFlg(getBool(entry, "purchase_flg"));
    setFeverFlg(getBool(entry, "fever_flg"));
}
