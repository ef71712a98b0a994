/*
 * Turns an answer into an appeal id and a list of characters.
 */
#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventSelectableCharaModel::setDataFromMap(const VariantMap& data) {
    setAppealImage(getInt(data, out::kAppealId));
    std::vector<CharaStruct> list;
    for (const Variant& element : getList(data, out::kCharaList)) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, out::kCharaMstId), getInt(entry, out::kOpenType)});
    }
    // The list is built aside and set whole, so a refilled record drops its earlier characters.
    setCharaStructVector(std::move(list));
}
