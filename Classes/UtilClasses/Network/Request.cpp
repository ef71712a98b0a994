/*
 * Builds the entries of a batch and the address for each request type, which is the game server's
 * followed by a path.
 */
#include "UtilClasses/Network/Request.h"

#include "UtilClasses/Network/ServerAddresses.h"

Variant Request::getRequestParam(const std::string& action, VariantMap data) {
    return VariantMap{{"action", action}, {"data", std::move(data)}};
}

std::string Request::getApiName(RequestType type) {
    switch (type) {
        case RequestType::Get: return "api/get/data";
        case RequestType::Set: return "api/set/data";
        case RequestType::Check: return "api/check/data";
        case RequestType::Show: return "api/show/view";
    }
    return {};
}

std::string Request::getUrl(RequestType type) {
    // The server is asked for on each call, so a move applies to the next address.
    return ServerAddresses::gameServer() + "/" + getApiName(type);
}
