/*
 * Turns JSON text into a tree of variants and back. Reading parses the text into a rapidjson
 * document, then copies that recursively; a parse error gives a null variant, from which the
 * public readers take their map or list. Writing walks the variant tree and feeds a rapidjson
 * writer over a string buffer. Nothing is shared between calls.
 */
#include "UtilClasses/JsonUtils.h"

#include "engine/base/RapidJson.h"

#include "UtilClasses/Print.h"
#include "engine/base/FileUtils.h"

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Far beyond any real file, and well within the stack.
constexpr int kDeepest = 64;

Variant getJsonObject(const rapidjson::Value& value, int depth) {
    if (value.IsBool()) return value.GetBool();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsString()) return value.GetString();
    // Scalars are tested before the depth, so only containers are cut: an array at depth 65
    // becomes null, while a number there is still read.
    if (value.IsNull() || depth > kDeepest) return {};
    if (value.IsArray()) {
        VariantList list;
        list.reserve(value.Size());
        for (const auto& element : value.GetArray()) list.push_back(getJsonObject(element, depth + 1));
        return list;
    }
    // Only an object is left by now, which GetObject requires.
    VariantMap map;
    for (const auto& member : value.GetObject())
        map.try_emplace(member.name.GetString(), getJsonObject(member.value, depth + 1));
    return map;
}

Variant parse(const std::string& text) {
    rapidjson::Document document;
    // The iterative parser does not recurse per level, so deep nesting cannot exhaust the stack
    // before getJsonObject applies its own limit.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    return document.HasParseError() ? Variant() : getJsonObject(document, 0);
}

Variant parseFile(const std::string& path) {
    const std::string text = engine::FileUtils::getStringFromFile(path);
    Variant root = parse(text);
    // An empty text gives null too but is not logged; a file holding just "null" is.
    if (root.isNull() && !text.empty()) Print::error("JSON形式が不正 / %s", path.c_str());
    return root;
}

void write(Writer& writer, const Variant& value) {
    using enum Variant::Type;
    switch (value.getType()) {
        case Bool: writer.Bool(value.asBool()); break;
        // Integers do not go through "%g", so 1234567 keeps its digits, where the same value as a
        // double becomes 1.23457e+06.
        case Integer: writer.Int64(value.asInt64()); break;
        case Float:
        case Double: {
            // JSON has no form for infinity or NaN, so these become null.
            const std::string number =
                std::isfinite(value.asDouble()) ? engine::format("%g", value.asDouble()) : "null";
            // RawValue puts the text in unquoted, while the writer still sets the commas around
            // it.
            writer.RawValue(number.data(), number.size(), rapidjson::kNumberType);
            break;
        }
        case String: writer.String(value.asString().c_str()); break;
        case List:
            writer.StartArray();
            for (const Variant& element : value.asList()) write(writer, element);
            writer.EndArray();
            break;
        case Map:
            writer.StartObject();
            for (const auto& [key, member] : value.asMap()) {
                writer.Key(key.c_str());
                write(writer, member);
            }
            writer.EndObject();
            break;
        default: writer.Null();
    }
}

std::string stringOf(const Variant& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return buffer.GetString();
}

}  // namespace

VariantMap JsonUtils::getMapFromFilePath(const std::string& path) {
    return std::move(parseFile(path).editMap());
}

VariantList JsonUtils::getVectorFromFilePath(const std::string& path) {
    return std::move(parseFile(path).editList());
}

VariantMap JsonUtils::getMapFromJsonString(const std::string& text) {
    return std::move(parse(text).editMap());
}

std::string JsonUtils::getStringFromMap(const VariantMap& map) {
    return stringOf(map);
}

std::string JsonUtils::getStringFromList(const VariantList& list) {
    return stringOf(list);
}
