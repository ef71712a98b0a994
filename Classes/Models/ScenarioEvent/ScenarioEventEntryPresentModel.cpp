/*
 * Takes from the answer the first-entry flag and the id of each present in the list.
 */
#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventEntryPresentModel::setDataFromMap(const VariantMap& data) {
    setFirstEntryFlg(getBool(data, out::kFirstEntryFlg));
    setPresentIDs(intsFrom(getList(data, out::kEntryPresentList), out::kPresentItemId));
}
