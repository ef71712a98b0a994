#pragma once

#include "UtilClasses/Network/ApiAnswerStore.h"

class AnswerStore;

/// Hands each answered action to the managers that store it.
class AnswerDispatch final : public ApiAnswerStore {
public:
    /// Every manager that stores answers, in the order in which they are served.
    static std::vector<AnswerStore*> stores();

    std::string getToken() override;
    void setToken(const std::string& token) override;
    void setServerTime(int time) override;
    void saveResponse(const VariantMap& element) override;
    bool admits(const VariantMap& element) override;
    /// The screens hear of the answer once it is all stored.
    void willSaveAnswer() override;
    void didSaveAnswer() override;

private:
    /// The stores while an answer is being stored.
    std::vector<AnswerStore*> answering_;
};
