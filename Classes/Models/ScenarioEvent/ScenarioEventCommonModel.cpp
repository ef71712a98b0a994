/*
 * Copies one entry of the event master into the record: the period, the picture paths under a
 * shared folder, and the text colour. It may run more than once on the same record, as
 * ScenarioEventCommonModelManager applies all entries of an event in turn.
 */
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"

namespace {
constexpr char kPictures[] = "event_common/thumbnail";
constexpr char kTextColorKey[] = "scenario_event_text_color";
}  // namespace

void ScenarioEventCommonModel::setDataFromMap(const VariantMap& entry) {
    setEventID(getInt(entry, "event_id"));
    setStart(getInt(entry, "started_at"));
    setEnd(getInt(entry, "ended_at"));
    setBackground(pathFrom(entry, "scenario_event_background", kPictures));
    setFrameTop(pathFrom(entry, "scenario_event_background_frame_top", kPictures));
    setFrameBottom(pathFrom(entry, "scenario_event_background_frame_bottom", kPictures));
    setTitle1(pathFrom(entry, "scenario_event_title_1", kPictures));
    setTitle2(pathFrom(entry, "scenario_event_title_2", kPictures));
    // The first label takes the key with "top" in its name, and the second the key without it.
    setLabelBackground1(pathFrom(entry, "scenario_event_top_background_label", kPictures));
    setLabelBackground2(pathFrom(entry, "scenario_event_background_label", kPictures));
    setIntroduction(pathFrom(entry, "scenario_event_introduction", kPictures));
    setEarlyFirstClearItemOn(pathFrom(entry, "scenario_event_early_first_clear_item_on", kPictures));
    setEarlyFirstClearItemOff(pathFrom(entry, "scenario_event_early_first_clear_item_off", kPictures));
    setEarlyLastClearItemOn(pathFrom(entry, "scenario_event_early_last_clear_item_on", kPictures));
    setEarlyLastClearItemOff(pathFrom(entry, "scenario_event_early_last_clear_item_off", kPictures));
    setShopCombinedSaleTitle(pathFrom(entry, "scenario_event_shop_combined_sale_title", kPictures));
    // Unlike the fields above, the colour is left alone when its key is absent. That keeps the
    // default, or the colour set by an earlier entry of the same event.
    if (has(entry, kTextColorKey)) setTextColor(getString(entry, kTextColorKey));
}
