#pragma once

#include "Models/Store/AnswerStore.h"

/// Counts the event friends, requests and messages that the player has not seen yet.
class ScenarioEventHistoryModelManager final : public AnswerStore {
public:
    ScenarioEventHistoryModelManager();

    /// Data that is not a map leaves the lists as they are.
    void save(const VariantMap& element) override;
    int getNotReadFriendCount() const;

private:
    struct Lists {
        std::vector<std::string> friends;
        std::vector<std::string> requests;
        std::vector<int> messages;
    };

    void saveEventGetHistory(const VariantMap& data);

    Lists seen_;
    Lists current_;
};
