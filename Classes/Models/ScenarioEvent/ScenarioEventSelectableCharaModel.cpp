#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModel.h"

void ScenarioEventSelectableCharaModel::setDataFromMap(const VariantMap& data) {
    setAppealImage(getInt(data, "appeal_id"));
    std::vector<CharaStruct> list;
    for (const Variant& element : getList(data, "chara_list")) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, "chara_mst_id"), getInt(entry, "open_type")});
    }
    setCharaStructVector(std::move(list));
}
