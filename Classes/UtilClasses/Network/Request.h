#pragma once

#include "UtilClasses/Prelude.h"

/// The entries that make up a batch for the game server, and the addresses that batches go to.
class Request {
public:
    enum class RequestType { Get = 0, Set = 1, Check = 2, Show = 3 };

    /// {"action": action, "data": data}
    static Variant getRequestParam(const std::string& action, VariantMap data = {});
    /// Adds actions that take no data to a batch.
    static void append(VariantList& batch, std::initializer_list<const char*> actions) {
        for (const char* action : actions) batch.push_back(getRequestParam(action));
    }
    /// The same, each with `data`.
    static void append(VariantList& batch, std::initializer_list<const char*> actions, const VariantMap& data) {
        for (const char* action : actions) batch.push_back(getRequestParam(action, data));
    }
    static std::string getApiName(RequestType type);
    static std::string getUrl(RequestType type);
};
