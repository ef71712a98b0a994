#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

/// What the short form of layouts (docs/content.md, "Layouts") stands for.
struct CompiledLayouts {
    struct File {
        std::string path;
        std::string json;
    };
    struct Fault {
        int line;
        std::string sentence;
    };
    /// What the code calls a layout's parts, for a header of names.
    struct Names {
        std::string path;
        /// Width and height in points; absent when the code gives the size.
        std::optional<std::pair<double, double>> size;
        std::vector<std::pair<std::string, int>> tags;
        /// How many copies a repeated part makes (`stillCount` for `still:1 repeat=4x2`); their tags follow its own.
        std::vector<std::pair<std::string, int>> counts;
        /// The screens that show the layout as soon as they are built (`screen=FriendTop`), by their type's name.
        std::vector<std::string> screens;
        /// The pictures that the layout's parts draw from the texture cache, in order, each once: not a placeholder,
        /// nor an item's icon, which is laid on its frame.
        std::vector<std::string> pictures;
    };

    std::vector<File> files;
    /// One for each file, in the same order.
    std::vector<Names> names;
    /// Each faulty line is left out of its layout.
    std::vector<Fault> faults;
};

CompiledLayouts compileLayouts(std::string_view source);

}  // namespace content
