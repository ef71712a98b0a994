#pragma once

#include "UtilClasses/Prelude.h"

/// The entries that make up a batch for the game server, and the addresses that batches go to.
class Request {
public:
    enum class RequestType { Get = 0, Set = 1, Check = 2, Show = 3 };

    /// {"action": action, "data": data}
    static Variant getRequestParam(const std::string& action, VariantMap data = {});
    static std::string getApiName(RequestType type);
    static std::string getUrl(RequestType type);
};
