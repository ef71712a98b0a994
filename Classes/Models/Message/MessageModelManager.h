#pragma once

#include "Models/Message/MessageModel.h"
#include "Models/Store/AnswerStore.h"

/// The four message lists, each in the server's order. Every query makes new records.
class MessageModelManager final : public AnswerStore {
public:
    enum class displayType { All = 1, ExceptMe = 2, TwoPeople = 3, Friend = 4 };

    MessageModelManager();
    /// A conversation names the player's own messages after the player.
    bool readsPlayer() const override { return true; }

    RefList<MessageModel> getMessageModelsByType(displayType type) const;
    int getNotReadCount() const;
};
