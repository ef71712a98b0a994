#include "server/core/Body.h"

#include "server/core/GameError.h"

namespace server {
namespace {

struct Shape {
    int depth = 0;
    /// Of the longest list that is a member of the top object, such as a batch's entries.
    std::size_t entries = 0;
    /// Every value at any depth: the top one, each element of an array and each member of an object.
    std::size_t values = 0;
    /// The members of objects, whose keys are strings of their own.
    std::size_t keys = 0;
};

bool isStructural(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
}

/// Reads the shape of a body without parsing it. The library's own depth check runs through its parse callback,
/// which rescans an array at the end of each of its objects, and so takes time that grows with its square.
Shape shapeOf(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool quoted = false, listing = false, empty = true, inWord = false;
    std::size_t commas = 0, strings = 0, words = 0, containers = 0;
    for (std::size_t place = 0; place < text.size(); ++place) {
        const char c = text[place];
        if (quoted) {
            if (c == '\\') ++place;
            quoted = c != '"';
            continue;
        }
        const bool isSpace = std::isspace(static_cast<unsigned char>(c));
        // A number, true, false or null: a run of what is neither space nor structure.
        if (!isSpace && !isStructural(c) && !inWord) ++words;
        inWord = !isSpace && !isStructural(c);
        if (isSpace) continue;
        if (listing && depth == 2 && c != ']') empty = false;
        if (c == '"') {
            quoted = true;
            ++strings;
        } else if (c == '[' || c == '{') {
            ++containers;
            shape.depth = std::max(shape.depth, ++depth);
            if (depth == 2 && c == '[') {
                listing = empty = true;
                commas = 0;
            }
        } else if (c == ']' || c == '}') {
            if (depth == 2 && listing) {
                shape.entries = std::max(shape.entries, commas + !empty);
                listing = false;
            }
            --depth;
        } else if (c == ',' && listing && depth == 2) {
            ++commas;
        } else if (c == ':') {
            ++shape.keys;
        }
    }
    // Each key is a string followed by a colon; the other strings are values.
    shape.values = containers + words + (strings - std::min(strings, shape.keys));
    return shape;
}

void refuseTooDeep(const Shape& shape) {
    if (shape.depth > kDeepestBody) throw GameError{status::kBadRequest, "入れ子が深すぎます。"};
}

}  // namespace

Json parseBody(std::string_view text) {
    refuseTooDeep(shapeOf(text));
    return Json::parse(text);
}

Json parseBatch(std::string_view text) {
    const Shape shape = shapeOf(text);
    refuseTooDeep(shape);
    if (shape.entries > kMostEntries) throw GameError{status::kBadRequest, "一度に送れる操作の数を超えています。"};
    if (shape.values + shape.keys > kMostValues)
        throw GameError{status::kBadRequest, "一度に送れるデータが多すぎます。"};
    return Json::parse(text);
}

}  // namespace server
