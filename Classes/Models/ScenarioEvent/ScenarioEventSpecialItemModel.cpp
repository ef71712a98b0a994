/*
 * Copies one reward entry of an answer into its record.
 */
#include "Models/ScenarioEvent/ScenarioEventSpecialItemModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventSpecialItemModel::setDataFromMap(const VariantMap& entry) {
    setSpecialItemType(getInt(entry, out::kSpecialItemType));
    setLimitTime(getInt(entry, out::kLimitTime));
    // The answer's grey-out key feeds the property that is spelled `GlayOutFlg`.
    setGlayOutFlg(getBool(entry, out::kGreyOutFlg));
    setGetFlg(getBool(entry, out::kGetFlg));
    setReceivePresentFlg(getBool(entry, out::kReceivePresentFlg));
}
