/*
 * Copies one recommended set from the server's answer: its item and shop ids, its two texts, and
 * the purchase and fever flags.
 */
#include "Models/ScenarioEvent/ScenarioEventRecommendItemModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventRecommendItemModel::setDataFromMap(const VariantMap& entry) {
    setItemID(getInt(entry, out::kItemMstId));
    setShopID(getInt(entry, out::kShopMstId));
    setMessage(getString(entry, out::kMessage));
    setDiscountText(getString(entry, out::kDiscountText));
    setPurchaseFlg(getBool(entry, out::kPurchaseFlg));
    setFeverFlg(getBool(entry, out::kFeverFlg));
}
