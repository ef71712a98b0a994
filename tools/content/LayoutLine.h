#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A mistake in a line of a layout source; its text is a plain sentence for the author.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a layout source, with its words sorted by their shape.
struct LayoutLine {
    struct Pair {
        double x = 0;
        double y = 0;
    };

    std::size_t indent = 0;
    /// Empty for a blank line or a comment.
    std::string kind;
    std::optional<int> tag;
    /// The tag's name, which the code uses for it: `receiveAll` in `receiveAll:4`.
    std::string name;
    std::optional<Pair> place;
    /// A distance from the place's fraction: `0.5-150,0.5` is 150 left of the middle.
    Pair offset;
    std::optional<Pair> size;
    /// A distance added to the size's fraction, for a spot: `1+40x1+150` is 40 wider and 150 higher than its frame.
    Pair sizeOffset;
    std::optional<std::string> text;
    /// Paths and short names, in their order.
    std::vector<std::string> names;
    std::map<std::string, std::string> options;

    /// Throws LayoutError.
    static LayoutLine parse(std::string_view line);

    /// Removes an option and gives its value.
    std::string take(const std::string& key, std::string_view fallback = {});
};

/// The number that the whole word spells, if any.
std::optional<double> numberIn(std::string_view word);

}  // namespace content
