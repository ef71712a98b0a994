/*
 * Reads the home screen's answer: the shop flag, the balloon text, the story step and the list of
 * offers.
 */
#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"

#include "Models/ScenarioEvent/EventMaster.h"
#include "UtilClasses/Network/AnswerKeys.h"

void ScenarioEventMyPageModel::setDataFromMap(const VariantMap& data) {
    setShopBalloonFlg(getBool(data, out::kShopBalloonFlg));
    setStoryBalloonText(getString(data, out::kStoryBalloonText));
    // The answer gives the step as a string; eventStoryStep makes it a number, as it does for the
    // keys of a partner's home screen pictures.
    setStoryStatus(eventStoryStep(getString(data, out::kStoryStatus)));
    std::vector<AppealItemStruct> list;
    for (const Variant& element : getList(data, out::kBuyItemIds)) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, out::kSetId), getInt(entry, out::kEpilogItemId), getInt(entry, out::kOrderNo)});
    }
    setAppealItemStructVector(std::move(list));
}
