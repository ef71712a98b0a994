#pragma once

#include "Models/Store/Record.h"

/// One ranked user, whose rank is the record's place in its list.
class RankingListModel final : public Ref {
public:
    /// Of the server's codes, the game knows only this one.
    enum class relevanceType { Friend = 0 };

    void setDataFromMap(const VariantMap& row);

    PROPERTY(std::string, FriendSearchCode);
    PROPERTY(std::string, AvatarThumbnail);
    PROPERTY(std::string, Nickname);
    PROPERTY(std::string, CharaName);
    PROPERTY(std::string, SelfIntroduction);
    PROPERTY(relevanceType, RelevanceType);
};
