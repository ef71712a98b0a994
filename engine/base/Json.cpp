#include "engine/base/Json.h"

#include "engine/base/RapidJson.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Up to here a double holds every whole number.
constexpr double kMaxExactInteger = 9007199254740992.0;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string toString(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// False when the value is nested too deep.
bool convert(const rapidjson::Value& value, Variant& result, int depth) {
    if (depth > kMaxDepth) return false;
    if (value.IsObject()) {
        VariantMap& map = result.editMap();
        for (const auto& member : value.GetObject()) {
            if (!convert(member.value, map[toString(member.name)] = Variant(), depth + 1)) return false;
        }
    } else if (value.IsArray()) {
        VariantList& list = result.editList();
        list.reserve(value.Size());
        for (const auto& element : value.GetArray()) {
            if (!convert(element, list.emplace_back(), depth + 1)) return false;
        }
    } else if (value.IsString()) {
        result = toString(value);
    } else if (value.IsNumber()) {
        result = value.GetDouble();
    } else if (value.IsBool()) {
        result = value.GetBool();
    }
    return true;
}

void writeString(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeReal(Writer& writer, double number) {
    if (!std::isfinite(number)) {
        writer.Null();
    } else if (number == std::trunc(number) && std::abs(number) <= kMaxExactInteger) {
        writer.Int64(static_cast<std::int64_t>(number));
    } else {
        writer.Double(number);
    }
}

void write(Writer& writer, const Variant& value);

template <class Map>
void writeObject(Writer& writer, const Map& map) {
    writer.StartObject();
    for (const auto& [key, value] : map) {
        writeString(writer, Variant(key).asString());
        write(writer, value);
    }
    writer.EndObject();
}

void write(Writer& writer, const Variant& value) {
    switch (value.getType()) {
        case Variant::Type::Null: writer.Null(); break;
        case Variant::Type::Bool: writer.Bool(value.asBool()); break;
        case Variant::Type::Integer: writer.Int64(value.asInt64()); break;
        case Variant::Type::Float:
        case Variant::Type::Double: writeReal(writer, value.asDouble()); break;
        case Variant::Type::String: writeString(writer, value.asString()); break;
        case Variant::Type::Map: writeObject(writer, value.asMap()); break;
        case Variant::Type::IntMap: writeObject(writer, value.asIntMap()); break;
        case Variant::Type::List:
            writer.StartArray();
            for (const Variant& element : value.asList()) write(writer, element);
            writer.EndArray();
            break;
    }
}

}  // namespace

std::optional<Variant> parseJson(std::string_view text, std::string* error) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.empty() ? "" : text.data(),
                                                                                        text.size());
    if (document.HasParseError()) {
        if (error) {
            *error = format("at byte %zu: %s", document.GetErrorOffset(), GetParseError_En(document.GetParseError()));
        }
        return std::nullopt;
    }
    Variant result;
    if (convert(document, result, 0)) return result;
    if (error) *error = "Nested too deep.";
    return std::nullopt;
}

std::string writeJson(const Variant& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
