#pragma once

#include "Models/Store/Record.h"

/// Which of one event partner's endings the player has reached, and whether his epilogue is bought.
class ScenarioEventStoryStatusModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCharacterID(getInt(entry, "chara_mst_id"));
        setEpilogFlg(getBool(entry, "epilog_flg"));
        setSweetCompFlg(getBool(entry, "a_comp_flg"));
        setPremiereCompFlg(getBool(entry, "b_comp_flg"));
    }

    PROPERTY(int, CharacterID, -1);
    PROPERTY(bool, EpilogFlg);
    PROPERTY(bool, SweetCompFlg);
    PROPERTY(bool, PremiereCompFlg);
};
