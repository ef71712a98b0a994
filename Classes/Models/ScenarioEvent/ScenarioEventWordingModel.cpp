/*
 * Fills one event's texts from an entry of JSON master data. Many keys differ from the property
 * names they feed, so the pairs below are the only place that links the two.
 */
#include "Models/ScenarioEvent/ScenarioEventWordingModel.h"

void ScenarioEventWordingModel::setDataFromMap(const VariantMap& entry) {
    setEventID(getInt(entry, "event_id"));
    setCharacterChangeAttention(getString(entry, "chara_change_notice"));
    setFirstCharacterSelectFever(getString(entry, "first_chara_select_fever_text"));
    setFirstCharacterSelectAttention(getString(entry, "first_chara_select_notice"));
    setCharacterSelectAttention(getString(entry, "chara_select_notice"));
    setTurningPointAppeal(getString(entry, "root_mission_text"));
    // The setter's name is the property name `1ClearItem` behind "set", which makes it a valid
    // identifier.
    set1ClearItem(getString(entry, "1end_clear_text"));
    setEarlyClearGoldItem(getString(entry, "early_clear_gold_text"));
    setEarlyClearSilverItem(getString(entry, "early_clear_silver_text"));
    // The properties tell the three characters apart by number, where the keys use names; this
    // pairing must stay in step with the data.
    setPremierClearItemCharacter1(getString(entry, "premiere_end_will_text"));
    setPremierClearItemCharacter4(getString(entry, "premiere_end_yukinaga_text"));
    setPremierClearItemCharacter7(getString(entry, "premiere_end_claus_text"));
    setAllPremierClearItem(getString(entry, "all_premiere_end_text"));
    setAllClearItem(getString(entry, "all_end_text"));
    setFirstMissionClearItem(getString(entry, "first_queen_mission_clear_text"));
    setFriendTopMinichara(getString(entry, "friend_top_mini_text"));
    setShopEpilogueAppeal1(getString(entry, "epilog_top_main_text"));
    setShopEpilogueAppeal2(getString(entry, "epilog_top_content_text"));
    setShopEpilogueAttention(getString(entry, "epilog_notice"));
    // The Ex texts have keys of their own, apart from the plain pair above.
    setShopEpilogueExAppeal1(getString(entry, "epilog_top_main_ex_text"));
    setShopEpilogueExAppeal2(getString(entry, "epilog_top_content_ex_text"));
}
