#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>

#include <gmock/gmock.h>
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Protocol.h"

namespace {

/// Why a value breaks its key's type or bounds; empty when it keeps to them. The game sends some numbers as digits.
std::string faultOf(const Variant& value, const protocol::Key& key) {
    long long size = 0;
    switch (key.type) {
        case protocol::Type::Number: {
            if (value.isNumber()) {
                size = value.asInt64();
                break;
            }
            const std::string digits = value.isString() ? value.asString() : "";
            const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), size);
            if (digits.empty() || read.ptr != digits.data() + digits.size()) return "is no number";
            break;
        }
        case protocol::Type::Text:
            if (!value.isString()) return "is no text";
            size = std::ssize(value.asString());
            break;
        case protocol::Type::List:
            if (!value.isList()) return "is no list";
            size = std::ssize(value.asList());
            break;
    }
    return size < key.least || size > key.most ? "is out of bounds" : "";
}

/// What of a request breaks the protocol table: an action it does not hold, a key that the action does not read, a
/// value of another type or out of bounds, a parameter left out that may not be.
std::vector<std::string> faultsOf(const Variant& request) {
    const VariantMap& fields = request.asMap();
    const std::string name = fields.at("action").asString();
    const protocol::Action* action = protocol::find(name.c_str());
    if (!action) return {name + " is no action"};
    const std::span parameters(action->parameters, action->parameterCount);
    const auto declared = [&](std::string_view key, const char* within) {
        return std::ranges::find_if(parameters, [&](const protocol::Parameter& parameter) {
            return key == parameter.key->name &&
                   (within ? parameter.within && std::string_view(within) == parameter.within : !parameter.within);
        });
    };
    std::vector<std::string> faults;
    const auto check = [&](const VariantMap& data, const char* within) {
        for (const auto& [key, value] : data) {
            const auto parameter = declared(key, within);
            if (parameter == parameters.end()) {
                faults.push_back(name + " does not read " + key);
            } else if (const std::string fault = faultOf(value, *parameter->key); !fault.empty()) {
                faults.push_back(name + "'s " + key + " " + fault);
            }
        }
        for (const protocol::Parameter& parameter : parameters) {
            const bool isHere =
                within ? parameter.within && std::string_view(within) == parameter.within : !parameter.within;
            if (isHere && !parameter.isOptional && !data.contains(parameter.key->name))
                faults.push_back(name + " leaves out " + parameter.key->name);
        }
    };
    const VariantMap& data = fields.at("data").asMap();
    check(data, nullptr);
    for (const auto& [key, value] : data) {
        const auto parameter = declared(key, nullptr);
        if (parameter == parameters.end() || parameter->key->type != protocol::Type::List || !value.isList()) continue;
        for (const Variant& entry : value.asList()) check(entry.asMap(), parameter->key->name);
    }
    return faults;
}

TEST(ProtocolRequestsTest, FriendAndMessageRequestsKeepToTheTable) {
    const std::vector<Variant> built = {
        requests::friendList(FriendList::Recommended),
        requests::blacklist(),
        requests::userStatus("K7Q2M9", UserStatusFor::Search),
        requests::friendRequest("K7Q2M9"),
        requests::friendCancel("K7Q2M9"),
        requests::friendApproval({"K7Q2M9", "P4X8N1"}, ToWhom::All),
        requests::friendRefuse("K7Q2M9"),
        requests::deleteFriend("K7Q2M9"),
        requests::addBlacklist("K7Q2M9"),
        requests::deleteBlacklist("K7Q2M9"),
        requests::sendGreeting({"K7Q2M9"}, ToWhom::One),
        requests::messageList(MessageList::All),
        requests::friendMessageMe("K7Q2M9"),
        requests::friendMessageOthers("K7Q2M9"),
        requests::sendMessage("K7Q2M9", "   "),
        requests::replyToMessage("K7Q2M9", "41", "こんにちは"),
        requests::deleteMessage("41"),
    };
    for (const Variant& request : built) EXPECT_THAT(faultsOf(request), testing::IsEmpty());
}

TEST(ProtocolRequestsTest, TheCheckFindsWhatBreaksTheTable) {
    const auto request = [](const char* action, VariantMap data) {
        return Variant(VariantMap{{"action", action}, {"data", std::move(data)}});
    };
    using testing::ElementsAre;
    EXPECT_THAT(faultsOf(request("friendSearch", {})), ElementsAre("friendSearch is no action"));
    EXPECT_THAT(faultsOf(request("friendList", {{"friend_kind", 1}})),
                ElementsAre("friendList does not read friend_kind", "friendList leaves out friend_key"));
    EXPECT_THAT(faultsOf(request("friendList", {{"friend_key", 5}})),
                ElementsAre("friendList's friend_key is out of bounds"));
    EXPECT_THAT(faultsOf(request("deleteMessage", {{"message_id", "4a"}})),
                ElementsAre("deleteMessage's message_id is no number"));
    EXPECT_THAT(faultsOf(request("friendRequest", {{"friend_list", VariantList{VariantMap{{"code", "K"}}}}})),
                ElementsAre("friendRequest does not read code", "friendRequest leaves out friend_search_code"));
}

}  // namespace
