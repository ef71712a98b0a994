#include "Models/ScenarioEvent/ScenarioEventEntryPresentModel.h"

void ScenarioEventEntryPresentModel::setDataFromMap(const VariantMap& data) {
    setFirstEntryFlg(getBool(data, "first_entry_flg"));
    setPresentIDs(intsFrom(getList(data, "entry_present_list"), "present_item_id"));
}
