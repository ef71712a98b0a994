#pragma once

#include <unordered_set>

#include "UtilClasses/Prelude.h"

/// Remembers, across launches, what the player has already seen.
class ShownManager {
public:
    enum class ShownType {
        Letter = 1,
        Still = 2,
        AlbumStory = 3,
        Friend = 4,
        Message = 5,
        ReceivedRequest = 6,
        Gacha = 7,
        RankIn = 8,
        News = 9,
        SentRequest = 10,
        EventEntryBonus = 11,
        EventCharacterGuide = 12,
        EventItemAppeal = 13,
    };

    static ShownManager* getInstance();
    /// Forgets everything.
    void initTable();
    /// Makes ahead what `initTable` writes.
    void prepareInitTable();

    // A kind is keyed either by number or by text.
    void add(ShownType type, int id);
    void add(ShownType type, const std::string& key);
    /// All of them, written together.
    void add(ShownType type, const std::vector<std::string>& keys);
    void remove(ShownType type, int id);
    void remove(ShownType type, const std::string& key);
    bool isShown(ShownType type, int id);
    bool isShown(ShownType type, const std::string& key);
    std::vector<std::string> getShownTextList(ShownType type);
    /// The same, to ask of many keys with one query rather than one a key.
    std::unordered_set<std::string> getShownTextSet(ShownType type);
};
