#include "Models/ScenarioEvent/Story/EventStoryEndSpecialItem.h"

#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"

void EventStoryEndSpecialItem::setDataFromMap(const VariantMap& entry) {
    setSpecialItemID(getInt(entry, "special_item_id"));
    setPresentModelList(ModelManager::getInstance()->getPresentModelManager()->getPresentsByIds(
        intsFrom(getList(entry, "present_list"), "present_mst_id")));
}
