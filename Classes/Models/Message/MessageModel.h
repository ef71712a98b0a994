#pragma once

#include "Models/Store/Record.h"

/// One message or greeting between players.
class MessageModel final : public Ref {
public:
    /// Any other value is another player's message that cannot be answered.
    enum class messageType { Answerable = 0, Mine = 1 };

    void setDataFromMap(const VariantMap& row);

    PROPERTY(std::string, MessageID);
    PROPERTY(std::string, FriendSearchCode);
    PROPERTY(int, CharaId);
    PROPERTY(std::string, AvatarThumbnail);
    PROPERTY(std::string, Nickname);
    PROPERTY(int, SentTime);
    PROPERTY(std::string, Message);
    PROPERTY(bool, IsNew);
    PROPERTY(messageType, MessageType, messageType::Mine);
    PROPERTY(bool, IsGreeting);
    /// How many friends one greeting went to.
    PROPERTY(int, SummaryCount);
};
