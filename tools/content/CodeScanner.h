#pragma once

#include <functional>
#include <map>

#include "tools/content/Bytes.h"

namespace content {

/// A place in the game's code, as "file:line" with the file relative to the code's folder.
struct CodePlace {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A string that the code writes or composes. Each piece that the code fills in is a hole in printf's form: `%d`,
/// `%02d` and `%s` as the code wrote them, `%s` for a joined value or a `{}` of std::format.
struct ComposedText {
    CodePlace place;
    std::string pattern;
    bool hasHoles = false;
};

/// A layout part looked up by a number that the code gives, and the layouts that the same function loads.
struct TagLookup {
    CodePlace place;
    int tag = 0;
    std::vector<std::string> layouts;
    /// Given as a bare number rather than by a name.
    bool isBare = false;
};

/// A number that a file names: `kName = 12` as a constant, or any entry of an enum.
struct NumberConstant {
    int value = 0;
    int line = 0;
};

/// What the code in a folder names: its strings, its tag lookups, and the number constants of each file.
struct CodeNames {
    std::vector<ComposedText> texts;
    std::vector<TagLookup> tags;
    /// By file, then by name.
    std::map<std::string, std::map<std::string, NumberConstant>> numbers;
    /// The literals that calls give as an argument, by "name#position" from 1: "addLayout#2", "gate::addLayout#2"
    /// where it is qualified, "->addLayout#1" for a member. An argument that chooses between literals gives each.
    std::map<std::string, std::map<std::string, CodePlace>> arguments;
};

/// Reads the .cpp and .h files below `folder`. `isLayout` says which strings name a layout.
CodeNames scanCode(const fs::path& folder, const std::function<bool(const std::string&)>& isLayout);

}  // namespace content
