/*
 * Reads the letter flag and each partner's remaining sale time from the server's answer.
 */
#include "Models/ScenarioEvent/ScenarioEventEpilogTopModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventEpilogTopModel::setDataFromMap(const VariantMap& data) {
    setLetterFlg(getBool(data, out::kLetterFlg));
    std::vector<CharaStruct> list;
    for (const Variant& element : getList(data, out::kCharaList)) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, out::kCharaMstId), getInt(entry, out::kLimitTime)});
    }
    // The list is built apart and replaced whole, so partners from an earlier answer do not
    // linger.
    setCharaInfoList(std::move(list));
}
