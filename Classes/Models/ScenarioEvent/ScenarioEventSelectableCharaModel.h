#pragma once

#include "Models/Store/Record.h"

/// The characters that an event offers as partners.
class ScenarioEventSelectableCharaModel final : public Ref {
public:
    struct CharaStruct {
        int charaID;
        int openType;
    };

    /// The open type of a character who can be chosen.
    static constexpr int kOpen = 2;

    void setDataFromMap(const VariantMap& data);

    PROPERTY(int, AppealImage);
    PROPERTY(std::vector<CharaStruct>, CharaStructVector);
};
