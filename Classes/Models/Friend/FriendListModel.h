#pragma once

#include "Models/Store/Record.h"

/// Another player. Which fields are filled depends on the list that the record came from.
class FriendListModel final : public Ref {
public:
    enum class FriendListType {
        None = 0,
        Friend = 1,
        RequestReceived = 2,
        RequestSent = 3,
        Recommended = 6,
        BlackListed = 7
    };

    PROPERTY(FriendListType, Type);
    PROPERTY(std::string, FriendSearchCode);
    PROPERTY(std::string, AvatarThumbnail);
    PROPERTY(std::vector<int>, AvatarItemList);
    PROPERTY(std::string, Nickname);
    /// The partner's name.
    PROPERTY(std::string, CharaName);
    PROPERTY(std::string, StoryName);
    PROPERTY(int, AvatarPoint);
    PROPERTY(int, FriendCount);
    PROPERTY(int, MiniGamePoint);
    PROPERTY(int, TotalMinigamePoint);
    PROPERTY(std::string, SelfIntroduction);
    PROPERTY(std::string, ReqeustMessage);
    PROPERTY(int, RequestDate);
    PROPERTY(int, ClearCount);
    PROPERTY(std::string, EndingName);
    PROPERTY(std::string, LoginBonus);
    /// The player has greeted this user already.
    PROPERTY(bool, Greeting);
    /// A friend's place in the server's list.
    PROPERTY(int, Index);
    PROPERTY(float, LoginTiming);
    PROPERTY(bool, IsSentMessage, true);
    PROPERTY(bool, IsSentRequest);
};
