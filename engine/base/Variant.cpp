/*
 * Implements a tagged union: numbers and booleans lie in the value itself, while strings, lists
 * and maps are heap objects that each Variant owns alone. Reading as another type does not fail
 * but converts, giving zero, false or something empty where nothing fits. The free functions look
 * a key up in a map and convert what they find through the same methods.
 */
#include "engine/base/Variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace engine {
namespace {

template <class T>
const T& empty() {
    // One shared object per type, so that functions returning a reference have something lasting
    // to refer to when there is no value.
    static const T value;
    return value;
}

std::int64_t truncate(double value) {
    constexpr double kLimit = 9.2e18;
    // Casting a double outside the range of int64 is undefined, so it is clamped first, to just
    // inside 2^63 (about 9.22e18). Clamping would let NaN through, hence its own case.
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

template <class Real>
std::string realToString(Real value) {
    constexpr double kLargestExactWhole = 9e15;
    // Whole numbers are written as integers: 3.0 gives "3", and 100000.0 gives "100000" where
    // `to_chars` would choose "1e+05". Infinity fails the second test and NaN the first, so
    // neither reaches the integer path.
    if (value == std::trunc(value) && std::abs(value) < kLargestExactWhole) return std::to_string(truncate(value));
    char buffer[32];
    // Writes the shortest text that reads back as the same `Real`, which fits well within the
    // buffer.
    return {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
}

template <class Result, class Read>
Result readOr(const VariantMap& map, std::string_view key, Result fallback, Read read) {
    const Variant& value = getValue(map, key);
    // The fallback stands in for a missing or null value only. One of another type is converted:
    // the text "abc" read as an int gives 0, not the fallback.
    return value.isNull() ? fallback : (value.*read)();
}

}  // namespace

Variant::Variant(const char* value) : Variant(std::string(value ? value : "")) {}
Variant::Variant(std::string_view value) : Variant(std::string(value)) {}
Variant::Variant(std::string value) : type_(Type::String), value_{.text = new std::string(std::move(value))} {}
Variant::Variant(VariantList value) : type_(Type::List), value_{.list = new VariantList(std::move(value))} {}
Variant::Variant(VariantMap value) : type_(Type::Map), value_{.map = new VariantMap(std::move(value))} {}
Variant::Variant(VariantIntMap value) : type_(Type::IntMap), value_{.intMap = new VariantIntMap(std::move(value))} {}

// Copying `value_` is enough for numbers. For the heap types it holds the other's pointer until
// the switch replaces it with a deep copy; a new heap type needs a case here and in the
// destructor, or two Variants would delete one object.
Variant::Variant(const Variant& other) : type_(other.type_), value_(other.value_) {
    switch (type_) {
        case Type::String: value_.text = new std::string(*other.value_.text); break;
        case Type::List: value_.list = new VariantList(*other.value_.list); break;
        case Type::Map: value_.map = new VariantMap(*other.value_.map); break;
        case Type::IntMap: value_.intMap = new VariantIntMap(*other.value_.intMap); break;
        default: break;
    }
}

// The source becomes null, so its destructor leaves the object that moved here alone.
Variant::Variant(Variant&& other) noexcept : type_(std::exchange(other.type_, Type::Null)), value_(other.value_) {}

// `other` is a finished copy or move before anything changes here, so a Variant can be assigned to
// itself or from an element of its own list. The old value goes when `other` is destroyed.
Variant& Variant::operator=(Variant other) noexcept {
    std::swap(type_, other.type_);
    std::swap(value_, other.value_);
    return *this;
}

Variant::~Variant() {
    switch (type_) {
        case Type::String: delete value_.text; break;
        case Type::List: delete value_.list; break;
        case Type::Map: delete value_.map; break;
        case Type::IntMap: delete value_.intMap; break;
        default: break;
    }
}

bool Variant::asBool() const {
    // Text is compared, not parsed: "0" is false but "0.0" is true.
    if (isString()) return !value_.text->empty() && *value_.text != "0" && *value_.text != "false";
    return asDouble() != 0;
}

int Variant::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Values out of range stop at the limits instead of wrapping: 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Variant::asInt64() const {
    switch (type_) {
        case Type::Bool:
        case Type::Integer: return value_.integer;
        case Type::Float:
        case Type::Double: return truncate(value_.real);
        // Reads the leading whole number and ignores the rest: "12px" gives 12, and "1e3" gives 1,
        // though `asDouble` reads it as 1000.
        case Type::String: return std::strtoll(value_.text->c_str(), nullptr, 10);
        default: return 0;
    }
}

double Variant::asDouble() const {
    switch (type_) {
        case Type::Float:
        case Type::Double: return value_.real;
        case Type::String: return std::strtod(value_.text->c_str(), nullptr);
        default: return static_cast<double>(asInt64());
    }
}

std::string Variant::asString() const {
    switch (type_) {
        case Type::Bool: return value_.integer ? "true" : "false";
        case Type::Integer: return std::to_string(value_.integer);
        // Narrowed to float first, so that 0.1f prints as "0.1" and not with the extra digits it
        // has as a double.
        case Type::Float: return realToString(asFloat());
        case Type::Double: return realToString(value_.real);
        case Type::String: return *value_.text;
        default: return {};
    }
}

const VariantList& Variant::asList() const {
    return isList() ? *value_.list : empty<VariantList>();
}

const VariantMap& Variant::asMap() const {
    return isMap() ? *value_.map : empty<VariantMap>();
}

const VariantIntMap& Variant::asIntMap() const {
    return type_ == Type::IntMap ? *value_.intMap : empty<VariantIntMap>();
}

VariantList& Variant::editList() {
    // A value of another type is thrown away for an empty list, so the caller can append without
    // checking. `editMap` does the same with a map.
    if (!isList()) *this = VariantList();
    return *value_.list;
}

VariantMap& Variant::editMap() {
    if (!isMap()) *this = VariantMap();
    return *value_.map;
}

bool Variant::operator==(const Variant& other) const {
    // Values of different types are equal only as numbers: the integer 1 equals the double 1.0,
    // but not the text "1".
    if (type_ != other.type_) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool:
        case Type::Integer: return value_.integer == other.value_.integer;
        case Type::Float:
        case Type::Double: return value_.real == other.value_.real;
        case Type::String: return *value_.text == *other.value_.text;
        case Type::List: return *value_.list == *other.value_.list;
        case Type::Map: return *value_.map == *other.value_.map;
        case Type::IntMap: return *value_.intMap == *other.value_.intMap;
    }
    return false;
}

bool has(const VariantMap& map, std::string_view key) {
    // A key that holds null counts as present here, though the getters below treat it as missing.
    return map.contains(key);
}

const Variant& getValue(const VariantMap& map, std::string_view key) {
    const auto found = map.find(key);
    // The reference is to the map's own entry, so it must not be used after that entry is erased
    // or the map is gone.
    return found == map.end() ? empty<Variant>() : found->second;
}

bool getBool(const VariantMap& map, std::string_view key, bool fallback) {
    return readOr(map, key, fallback, &Variant::asBool);
}

int getInt(const VariantMap& map, std::string_view key, int fallback) {
    return readOr(map, key, fallback, &Variant::asInt);
}

std::int64_t getInt64(const VariantMap& map, std::string_view key, std::int64_t fallback) {
    return readOr(map, key, fallback, &Variant::asInt64);
}

float getFloat(const VariantMap& map, std::string_view key, float fallback) {
    return readOr(map, key, fallback, &Variant::asFloat);
}

double getDouble(const VariantMap& map, std::string_view key, double fallback) {
    return readOr(map, key, fallback, &Variant::asDouble);
}

std::string getString(const VariantMap& map, std::string_view key, std::string_view fallback) {
    // The fallback becomes a string of its own, as the result must have one type whichever side it
    // comes from.
    return readOr(map, key, std::string(fallback), &Variant::asString);
}

const VariantList& getList(const VariantMap& map, std::string_view key) {
    // A missing key or a value of another type gives the shared empty list, so callers can loop
    // over the result unchecked.
    return getValue(map, key).asList();
}

const VariantMap& getMap(const VariantMap& map, std::string_view key) {
    return getValue(map, key).asMap();
}

}  // namespace engine
