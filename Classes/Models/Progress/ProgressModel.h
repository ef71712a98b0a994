/*
 * Holds one character's progress, with a current and a highest chapter for the shared route and
 * for routes A and B. The keys read here are the column names that ProgressModelManager writes, so
 * the two must change together.
 */
#pragma once

#include "Models/Store/Record.h"

/// How far the player is, and has ever been, in one character's story, in chapters.
class ProgressModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setCharacterId(getInt(entry, "chara_id"));
        setIsInLove(getBool(entry, "select_flg"));
        setSharedRootNow(getInt(entry, "current_route_share"));
        setARootNow(getInt(entry, "current_route_a"));
        setBRootNow(getInt(entry, "current_route_b"));
        setSharedRootMax(getInt(entry, "history_route_share"));
        setARootMax(getInt(entry, "history_route_a"));
        setBRootMax(getInt(entry, "history_route_b"));
        setIsAnotherStory(getBool(entry, "comp_bonus_flg"));
    }

    PROPERTY(int, CharacterId);
    PROPERTY(bool, IsInLove);
    // Not part of the stored row; setDataFromMap leaves it as it is.
    PROPERTY(bool, IsSelected);
    PROPERTY(int, SharedRootNow);
    PROPERTY(int, ARootNow);
    PROPERTY(int, BRootNow);
    PROPERTY(int, SharedRootMax);
    PROPERTY(int, ARootMax);
    PROPERTY(int, BRootMax);
    PROPERTY(bool, IsAnotherStory);
    // Filled separately by ProgressModelManager::getProgresses, from the table of story items.
    PROPERTY(std::vector<int>, Items);
};
