#include "Models/ScenarioEvent/ScenarioEventEpilogTopModel.h"

void ScenarioEventEpilogTopModel::setDataFromMap(const VariantMap& data) {
    setLetterFlg(getBool(data, "letter_flg"));
    std::vector<CharaStruct> list;
    for (const Variant& element : getList(data, "chara_list")) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, "chara_mst_id"), getInt(entry, "limit_time")});
    }
    setCharaInfoList(std::move(list));
}
