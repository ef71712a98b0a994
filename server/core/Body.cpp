#include "server/core/Body.h"

#include "server/core/GameError.h"

namespace server {
namespace {

struct Shape {
    int depth = 0;
    /// Of the longest list that is a member of the top object, such as a batch's entries.
    std::size_t entries = 0;
};

/// Reads the shape of a body without parsing it. The library's own depth check runs through its parse callback,
/// which rescans an array at the end of each of its objects, and so takes time that grows with its square.
Shape shapeOf(std::string_view text) {
    Shape shape;
    int depth = 0;
    bool quoted = false, listing = false, empty = true;
    std::size_t commas = 0;
    for (std::size_t place = 0; place < text.size(); ++place) {
        const char c = text[place];
        if (quoted) {
            if (c == '\\') ++place;
            quoted = c != '"';
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (listing && depth == 2 && c != ']') empty = false;
        if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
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
        }
    }
    return shape;
}

}  // namespace

Json parseBody(std::string_view text) {
    if (shapeOf(text).depth > kDeepestBody) throw GameError{status::kBadRequest, "入れ子が深すぎます。"};
    return Json::parse(text);
}

Json parseBatch(std::string_view text) {
    const Shape shape = shapeOf(text);
    if (shape.depth > kDeepestBody) throw GameError{status::kBadRequest, "入れ子が深すぎます。"};
    if (shape.entries > kMostEntries) throw GameError{status::kBadRequest, "一度に送れる操作の数を超えています。"};
    return Json::parse(text);
}

}  // namespace server
