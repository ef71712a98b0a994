#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// Which of one event partner's endings the player has reached, and whether his epilogue is bought.
class ScenarioEventStoryStatusModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCharacterID(getInt(entry, out::kCharaMstId));
        setEpilogFlg(getBool(entry, out::kEpilogFlg));
        setSweetCompFlg(getBool(entry, out::kACompFlg));
        setPremiereCompFlg(getBool(entry, out::kBCompFlg));
    }

    PROPERTY(int, CharacterID, -1);
    PROPERTY(bool, EpilogFlg);
    PROPERTY(bool, SweetCompFlg);
    PROPERTY(bool, PremiereCompFlg);
};
