/*
 * Gives handlers checked access to an action's parameters and to other players' accounts. A read
 * by protocol key passes through `declaredKey`, then a bounds check; a read by raw key skips both.
 * Either way numbers end in `toNumber`.
 */
#include "server/core/Call.h"

#include <charconv>
#include <climits>
#include <span>
#include <stdexcept>

namespace server {

Call Call::other(int userId) {
    return on(batch_.find(userId));
}

Call Call::other(const std::string& friendCode) {
    return on(batch_.findByCode(friendCode));
}

// The new call shares the batch, masters and time, but starts with empty parameters and no
// declared action.
Call Call::on(Account* other) {
    require(other, "プレイヤーが見つかりません。");
    return {batch_, *other, masters, now, address};
}

int Call::number(const std::string& key) const {
    return toNumber(parameters.at(key));
}

std::string Call::text(const std::string& key) const {
    return parameters.at(key).get<std::string>();
}

const Json& Call::list(const std::string& key) const {
    const Json& value = parameters.at(key);
    if (!value.is_array()) throw GameError::badRequest();
    return value;
}

const protocol::Key& Call::declaredKey(const protocol::Key& key, bool inEntry) const {
    if (!declared) return key;
    const std::span parameters(declared->parameters, declared->parameterCount);
    // Keys match by address, not by name, so a copy of a table key counts as undeclared.
    const bool isDeclared = std::ranges::any_of(parameters, [&](const protocol::Parameter& parameter) {
        return parameter.key == &key && (parameter.within != nullptr) == inEntry;
    });
    if (!isDeclared) {
        throw std::logic_error(std::string("the action \"") + declared->name + "\" reads \"" + key.name +
                               "\", which the protocol table does not give it");
    }
    return key;
}

const Json& Call::list(const protocol::Key& key) const {
    const Json& value = list(declaredKey(key, false).name);
    // For a list the key's bounds count entries; in `numberIn` they limit the value itself.
    if (std::ssize(value) < key.least || std::ssize(value) > key.most) throw GameError::badRequest();
    return value;
}

int Call::numberIn(const Json& entry, const protocol::Key& key) {
    if (!entry.is_object() || !entry.contains(key.name)) throw GameError::badRequest();
    const int number = toNumber(entry.at(key.name));
    if (number < key.least || number > key.most) throw GameError::badRequest();
    return number;
}

std::string Call::textIn(const Json& entry, const protocol::Key& key) {
    if (!entry.is_object() || !entry.contains(key.name) || !entry.at(key.name).is_string())
        throw GameError::badRequest();
    std::string text = entry.at(key.name).get<std::string>();
    // Length is in bytes: a kana of three UTF-8 bytes counts as three.
    if (std::ssize(text) < key.least || std::ssize(text) > key.most) throw GameError::badRequest();
    return text;
}

int Call::toNumber(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // The range is checked before the cast, which would be undefined beyond int. Fractions are cut
    // toward zero: 2.9 gives 2.
    if (value.is_number() && std::abs(value.get<double>()) <= INT_MAX) return static_cast<int>(value.get<double>());
    if (value.is_string()) {
        const auto& digits = value.get_ref<const std::string&>();
        const char* end = digits.data() + digits.size();
        int number = 0;
        const auto read = std::from_chars(digits.data(), end, number);
        // The whole text must be digits, after an optional minus: "-7" gives -7, while "12a", "+5"
        // and "" are refused.
        if (read.ec == std::errc() && read.ptr == end) return number;
    }
    throw GameError::badRequest();
}

}  // namespace server
