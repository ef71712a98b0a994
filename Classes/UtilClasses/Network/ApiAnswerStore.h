#pragma once

#include "UtilClasses/Prelude.h"

/// What the API client needs of the models. They install one with `KRTHttpClientApi::setAnswerStore`.
class ApiAnswerStore {
public:
    virtual ~ApiAnswerStore() = default;

    virtual std::string getToken() = 0;
    virtual void setToken(const std::string& token) = 0;
    virtual void setServerTime(int time) = 0;
    /// Offers one {"action", "data"} element to every manager that stores its action. The client has already recorded
    /// when the action was answered.
    virtual void saveResponse(const VariantMap& element) = 0;
    /// Whether an element is one that the models would store: one with a list far beyond the game's own limits is
    /// not, and makes its whole answer a bad one.
    virtual bool admits(const VariantMap& /*element*/) { return true; }
    /// Around the elements of one answer: before the first is saved, and once the last is stored.
    virtual void willSaveAnswer() {}
    virtual void didSaveAnswer() {}
};
