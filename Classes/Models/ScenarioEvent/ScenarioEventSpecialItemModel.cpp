#include "Models/ScenarioEvent/ScenarioEventSpecialItemModel.h"

void ScenarioEventSpecialItemModel::setDataFromMap(const VariantMap& entry) {
    setSpecialItemType(getInt(entry, "special_item_type"));
    setLimitTime(getInt(entry, "limit_time"));
    setGlayOutFlg(getBool(entry, "grey_out_flg"));
    setGetFlg(getBool(entry, "get_flg"));
    setReceivePresentFlg(getBool(entry, "receive_present_flg"));
}
