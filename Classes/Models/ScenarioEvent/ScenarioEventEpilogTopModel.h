#pragma once

#include "Models/Store/Record.h"

/// The state of an event's epilogue sale.
class ScenarioEventEpilogTopModel final : public Ref {
public:
    struct CharaStruct {
        int charaID;
        /// Seconds left of the sale.
        int limitTime;
    };

    void setDataFromMap(const VariantMap& data);

    /// The epilogues come with a letter.
    PROPERTY(bool, LetterFlg);
    PROPERTY(std::vector<CharaStruct>, CharaInfoList);
};
