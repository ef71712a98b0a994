#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = std::map<std::string, Variant, std::less<>>;
using VariantIntMap = std::map<int, Variant>;

/// A value of any JSON-like type. Copies are deep, and every read is lenient: scalars convert to one another, and
/// anything else reads as 0, "", false or an empty container.
class Variant {
public:
    enum class Type : std::uint8_t { Null, Bool, Integer, Float, Double, String, List, Map, IntMap };

    Variant() = default;
    Variant(bool value) : type_(Type::Bool), value_{.integer = value} {}
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) Variant(T value)
        : type_(Type::Integer), value_{.integer = static_cast<std::int64_t>(value)} {}
    Variant(float value) : type_(Type::Float), value_{.real = value} {}
    Variant(double value) : type_(Type::Double), value_{.real = value} {}
    Variant(const char* value);
    Variant(std::string_view value);
    Variant(std::string value);
    Variant(VariantList value);
    Variant(VariantMap value);
    Variant(VariantIntMap value);
    /// Any other pointer would silently become a bool.
    Variant(const void*) = delete;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Float || type_ == Type::Double; }
    bool isString() const { return type_ == Type::String; }
    bool isList() const { return type_ == Type::List; }
    bool isMap() const { return type_ == Type::Map; }

    /// Text is true unless it is empty, "0" or "false".
    bool asBool() const;
    /// Fractions are cut off, text gives its leading digits, and a number out of range gives the nearest limit.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A whole number reads without a fraction, whatever its type.
    std::string asString() const;

    const VariantList& asList() const;
    const VariantMap& asMap() const;
    const VariantIntMap& asIntMap() const;

    /// For changing in place; a value of another type is replaced by an empty container first.
    VariantList& editList();
    VariantMap& editMap();

    /// Numbers are equal by value, whatever their types.
    bool operator==(const Variant& other) const;

private:
    union Storage {
        std::int64_t integer;
        double real;
        std::string* text;
        VariantList* list;
        VariantMap* map;
        VariantIntMap* intMap;
    };

    Type type_ = Type::Null;
    Storage value_{};
};

// Reads of one key. `fallback` is for a key that is absent or null.
bool has(const VariantMap& map, std::string_view key);
const Variant& getValue(const VariantMap& map, std::string_view key);
bool getBool(const VariantMap& map, std::string_view key, bool fallback = false);
int getInt(const VariantMap& map, std::string_view key, int fallback = 0);
std::int64_t getInt64(const VariantMap& map, std::string_view key, std::int64_t fallback = 0);
float getFloat(const VariantMap& map, std::string_view key, float fallback = 0);
double getDouble(const VariantMap& map, std::string_view key, double fallback = 0);
std::string getString(const VariantMap& map, std::string_view key, std::string_view fallback = {});
const VariantList& getList(const VariantMap& map, std::string_view key);
const VariantMap& getMap(const VariantMap& map, std::string_view key);

}  // namespace engine
