/*
 * Reads a granted item's id, and resolves the present ids listed with it into present records
 * through the shared present manager.
 */
#include "Models/ScenarioEvent/Story/EventStoryEndSpecialItem.h"

#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Network/AnswerKeys.h"

void EventStoryEndSpecialItem::setDataFromMap(const VariantMap& entry) {
    setSpecialItemID(getInt(entry, out::kSpecialItemId));
    setPresentModelList(ModelManager::getInstance()->getPresentModelManager()->getPresentsByIds(
        intsFrom(getList(entry, out::kPresentList), out::kPresentMstId)));
}
