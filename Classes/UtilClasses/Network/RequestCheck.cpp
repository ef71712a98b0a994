/*
 * Compares a request with the protocol table and gathers its mismatches in two lists, shape and
 * bounds. `faultsOf` looks up the action and has a `Checker` walk the data, which calls itself for
 * the entries of a list. Each value is tested for its type, then reduced to one number that is
 * held against the key's bounds. `fits` does this for a single value and does not look into a
 * list's entries.
 */
#include "UtilClasses/Network/RequestCheck.h"

#include <charconv>
#include <optional>
#include <span>

namespace request_check {
namespace {

bool isOfType(const Variant& value, protocol::Type type) {
    switch (type) {
        case protocol::Type::Number: return value.isNumber() || value.isString();
        case protocol::Type::Text: return value.isString();
        case protocol::Type::List: return value.isList();
    }
    return false;
}

/// The number, the length in bytes or the number of entries that the key's bounds hold; none for digits that are no
/// number.
std::optional<long long> measureOf(const Variant& value, protocol::Type type) {
    // The value must have passed `isOfType` for the same type, as the branches read it without
    // asking again.
    switch (type) {
        case protocol::Type::Number: {
            if (value.isNumber()) return value.asInt64();
            const std::string& digits = value.asString();
            long long number = 0;
            const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // `from_chars` stops at the first character it cannot use, so the end is compared too:
            // "12a" reads 12 but leaves "a" and gives none. "+12", " 12" and a number too large
            // for `long long` give none as well.
            if (digits.empty() || read.ec != std::errc() || read.ptr != digits.data() + digits.size())
                return std::nullopt;
            return number;
        }
        case protocol::Type::Text: return std::ssize(value.asString());
        case protocol::Type::List: return std::ssize(value.asList());
    }
    return std::nullopt;
}

// Names are compared as text, not as pointers. Null stands for the top level, which a parameter of
// a list does not match.
bool isIn(const protocol::Parameter& parameter, const char* within) {
    return within ? parameter.within && std::string_view(within) == parameter.within : !parameter.within;
}

// Keeps a reference to the name and a view of the table's parameters, so both must outlive it.
class Checker {
public:
    Checker(const std::string& name, const protocol::Action& action)
        : name_(name), parameters_(action.parameters, action.parameterCount) {}

    /// The keys of `data`, which is the request's data or, with `within`, an entry of that list of it.
    void check(const VariantMap& data, const char* within) {
        for (const auto& [key, value] : data) {
            const auto parameter = std::ranges::find_if(parameters_, [&](const protocol::Parameter& parameter) {
                return key == parameter.key->name && isIn(parameter, within);
            });
            if (parameter == parameters_.end()) {
                faults.shape.push_back(name_ + " does not read " + key);
            } else {
                checkValue(*parameter, key, value);
            }
        }
        // A key left out cannot show in the walk over the data, so a second pass goes from the
        // table to the data.
        for (const protocol::Parameter& parameter : parameters_) {
            if (isIn(parameter, within) && !parameter.isOptional && !data.contains(parameter.key->name))
                faults.shape.push_back(name_ + " leaves out " + parameter.key->name);
        }
    }

    Faults faults;

private:
    void checkValue(const protocol::Parameter& parameter, const std::string& key, const Variant& value) {
        const protocol::Key& bounds = *parameter.key;
        // Digits that are no number end without a measure, just as a wrong type does. With bounds
        // of 1 to 99, "abc" is a fault of shape and "100" one of bounds.
        const std::optional<long long> measure =
            isOfType(value, bounds.type) ? measureOf(value, bounds.type) : std::nullopt;
        if (!measure) return faults.shape.push_back(name_ + "'s " + key + " is of another type");
        if (*measure < bounds.least || *measure > bounds.most)
            return faults.bounds.push_back(name_ + "'s " + key + " is out of bounds");
        if (bounds.type != protocol::Type::List) return;
        for (const Variant& entry : value.asList()) {
            if (!entry.isMap()) {
                faults.shape.push_back(name_ + "'s " + key + " holds an entry that is no map");
            } else {
                // The list's own name becomes `within`, so the entry is held to the parameters
                // that the table places in that list.
                check(entry.asMap(), bounds.name);
            }
        }
    }

    const std::string& name_;
    std::span<const protocol::Parameter> parameters_;
};

}  // namespace

Faults faultsOf(const Variant& request) {
    const VariantMap& fields = request.asMap();
    const std::string name = getString(fields, "action");
    const protocol::Action* action = protocol::find(name.c_str());
    // Without an action there are no parameters to compare with, so this is the only fault
    // returned.
    if (!action) return {.shape = {name + " is no action"}};
    Checker checker(name, *action);
    checker.check(getMap(fields, "data"), nullptr);
    return checker.faults;
}

bool fits(const protocol::Key& key, const Variant& value) {
    if (!isOfType(value, key.type)) return false;
    const std::optional<long long> measure = measureOf(value, key.type);
    return measure && *measure >= key.least && *measure <= key.most;
}

}  // namespace request_check
