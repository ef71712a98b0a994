#pragma once

#include "Models/Store/Record.h"

/// A guide: who gives it, and the text of each step.
class TutorialModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCharaID(getInt(entry, "chara_id"));
        setIntroduction(stringsFrom(getList(entry, "introduction_list"), "introduction"));
    }

    PROPERTY(int, CharaID);
    PROPERTY(std::vector<std::string>, Introduction);
};
