#include "Models/ScenarioEvent/ScenarioEventMyPageModel.h"

#include "Models/ScenarioEvent/EventMaster.h"

void ScenarioEventMyPageModel::setDataFromMap(const VariantMap& data) {
    setShopBalloonFlg(getBool(data, "shop_balloon_flg"));
    setStoryBalloonText(getString(data, "story_balloon_text"));
    setStoryStatus(eventStoryStep(getString(data, "story_status")));
    std::vector<AppealItemStruct> list;
    for (const Variant& element : getList(data, "buy_item_ids")) {
        const VariantMap& entry = element.asMap();
        list.push_back({getInt(entry, "set_id"), getInt(entry, "epilog_item_id"), getInt(entry, "order_no")});
    }
    setAppealItemStructVector(std::move(list));
}
