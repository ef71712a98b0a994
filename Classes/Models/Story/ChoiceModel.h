/*
 * Holds one answer of a scene together with the id of the scene it leads to, both filled from one
 * map.
 */
#pragma once

#include "Models/Store/Record.h"

/// One answer that a scene offers.
class ChoiceModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setAnswerNo(getInt(entry, "answer_no"));
        setNextSceneID(getInt(entry, "next_scene_id"));
        setAnswerWord(getString(entry, "answer_word"));
    }

    PROPERTY(int, AnswerNo);
    PROPERTY(int, NextSceneID);
    PROPERTY(std::string, AnswerWord);
};
