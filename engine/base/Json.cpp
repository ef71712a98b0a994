#include "engine/base/Json.h"

#include "engine/base/RapidJson.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Up to here a double holds every whole number.
constexpr double kMaxExactInteger = 9007199254740992.0;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// Builds a Variant from the reader's events. Numbers arrive as their text and are read here, since the reader's own
/// exact reading of decimals misreads some, such as "0e57".
class VariantBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, VariantBuilder> {
public:
    Variant result;
    /// Why the builder stopped the reader, if it did.
    std::string refusal;

    bool Null() { return add(Variant()); }
    bool Bool(bool value) { return add(value); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        double number = 0;
        const auto read = std::from_chars(text, text + length, number);
        if (read.ec != std::errc() || read.ptr != text + length) return refuse("A number is out of range.");
        return add(number);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(VariantMap()); }
    bool StartArray() { return open(VariantList()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    /// The value that comes next: the whole text's, a list's next element, or an object's member under the last key.
    Variant& next() {
        if (open_.empty()) return result;
        Variant& container = *open_.back();
        if (container.getType() == Variant::Type::List) return container.editList().emplace_back();
        // Of a key given twice, the last value counts.
        return container.editMap()[key_] = Variant();
    }
    bool add(Variant value) {
        next() = std::move(value);
        return true;
    }
    bool open(Variant container) {
        if (open_.size() >= kMaxDepth) return refuse("Nested too deep.");
        Variant& place = next();
        place = std::move(container);
        // A container's place stays put while it is open: its parent gains no other element meanwhile, and the
        // members of a map never move.
        open_.push_back(&place);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    bool refuse(std::string why) {
        refusal = std::move(why);
        return false;
    }

    std::vector<Variant*> open_;
    std::string key_;
};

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
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    VariantBuilder builder;
    rapidjson::Reader reader;
    if (reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(input, builder)) {
        return std::move(builder.result);
    }
    if (error) {
        *error =
            format("at byte %zu: %s", reader.GetErrorOffset(),
                   builder.refusal.empty() ? GetParseError_En(reader.GetParseErrorCode()) : builder.refusal.c_str());
    }
    return std::nullopt;
}

std::string writeJson(const Variant& value) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
