/*
 * Writes C++ headers as text from compiled layouts. layoutNamesHeader puts out one struct for each
 * layout through writeLayout, which turns the folders of the path into namespaces, the file's stem
 * into a type and the part names into constants. screenPicturesHeader instead gathers pictures
 * across layouts and writes a function with one case for each screen. The small helpers keep the
 * written names valid C++, so a change to them renames what code including these headers refers
 * to.
 */
#include "tools/content/LayoutNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace content {
namespace {

/// The words that cannot name a namespace, as far as a folder is likely to be called one.
const std::set<std::string, std::less<>> kKeywords = {
    "auto",    "bool",      "break",   "case",     "catch",    "char",      "class",    "const",    "continue",
    "default", "delete",    "do",      "double",   "else",     "enum",      "export",   "extern",   "false",
    "float",   "for",       "friend",  "goto",     "if",       "import",    "inline",   "int",      "long",
    "module",  "namespace", "new",     "operator", "private",  "protected", "public",   "register", "return",
    "short",   "signed",    "sizeof",  "static",   "struct",   "switch",    "template", "this",     "throw",
    "true",    "try",       "typedef", "union",    "unsigned", "using",     "virtual",  "void",     "while",
};

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

/// A folder as a namespace: its name, with anything but letters and digits as `_`.
std::string namespaceOf(std::string_view folder) {
    std::string name;
    for (const char c : folder) name += isWordCharacter(c) ? c : '_';
    // A name cannot start with a digit or be empty: `2024` becomes `n2024`.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "n");
    // Compared as a whole and with case, so `new` becomes `new_` while `news` stays.
    if (kKeywords.contains(name)) name += '_';
    return name;
}

/// A file's stem as a type: `did_use_item_popup` is `DidUseItemPopup`.
std::string typeOf(std::string_view stem) {
    // Only the first letter of each word is changed, so capitals inside a word survive:
    // `2d_viewMode` becomes `L2dViewMode`. No check for keywords is needed, as the result starts
    // with a capital or a digit that gets an `L`.
    std::string name;
    bool startsWord = true;
    for (const char c : stem) {
        if (!isWordCharacter(c)) {
            startsWord = true;
            continue;
        }
        name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startsWord = false;
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "L");
    return name;
}

// `receiveAll` gives `kReceiveAll`. The name must not be empty, since substr(1) would throw.
std::string constantOf(const std::string& name) {
    return "k" + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))) + name.substr(1);
}

// to_string writes a fixed run of decimals, so the zeros at the end go first and then a bare
// point: 480.5 comes from `480.500000`, and 100 from `100.000000`. The point stops the trimming,
// which keeps the zeros of 100 itself.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

void writeLayout(std::string& out, const CompiledLayouts::Names& layout) {
    const std::string_view path = layout.path;
    const std::size_t slash = path.rfind('/');
    const std::string_view folders = slash == path.npos ? "" : path.substr(0, slash);
    const std::string_view file = path.substr(slash == path.npos ? 0 : slash + 1);
    std::string scope;
    // Each round takes one folder, up to the next slash or the end. For
    // `layout/presentbox/buttons.json` the folders are `layout/presentbox`, and the scope grows
    // from `layout` to `layout::presentbox`.
    for (std::size_t at = 0; at < folders.size();) {
        const std::size_t end = std::min(folders.find('/', at), folders.size());
        scope += (scope.empty() ? "" : "::") + namespaceOf(folders.substr(at, end - at));
        at = end + 1;
    }
    // A path without a folder would otherwise open an unnamed namespace.
    if (scope.empty()) scope = "layouts";
    // Only the last extension is cut: `popup.v2.json` gives `PopupV2`.
    out += "\nnamespace " + scope + " {\n\nstruct " + typeOf(file.substr(0, file.rfind('.'))) + " {\n";
    out += "    static constexpr const char* kPath = \"" + layout.path + "\";\n";
    if (layout.size)
        out += "    static constexpr engine::Size kSize{" + number(layout.size->first) + ", " +
               number(layout.size->second) + "};\n";
    for (const auto& [name, tag] : layout.tags)
        out += "    static constexpr int " + constantOf(name) + " = " + std::to_string(tag) + ";\n";
    for (const auto& [name, count] : layout.counts)
        out += "    static constexpr int " + constantOf(name) + " = " + std::to_string(count) + ";\n";
    out += "};\n\n}  // namespace " + scope + "\n";
}

}  // namespace

std::string screenPicturesHeader(const std::vector<CompiledLayouts::Names>& layouts) {
    // A map gives each screen a single case, since a repeated case label would not compile, and
    // sorts the cases by name whatever the order of the layouts.
    std::map<std::string, std::vector<std::string>> screens;
    for (const CompiledLayouts::Names& layout : layouts) {
        for (const std::string& screen : layout.screens) {
            // Makes the entry even when the layout has no pictures; such a screen gets a case that
            // returns an empty list.
            std::vector<std::string>& pictures = screens[screen];
            // The first sighting sets the place: layouts with `a`, `b` and then `b`, `c` for one
            // screen give `a`, `b`, `c`.
            for (const std::string& picture : layout.pictures)
                if (std::ranges::find(pictures, picture) == pictures.end()) pictures.push_back(picture);
        }
    }
    std::string out =
        "// Written by the content builder from the layouts that name a screen (`screen=`): the pictures that each "
        "screen's\n// layouts show as soon as it is built, decoded while its answers are on their way.\n"
        "#pragma once\n\n#include <string>\n#include <vector>\n\n#include \"ScreenKit/LayerType.h\"\n\n"
        "namespace layout {\n\ninline std::vector<std::string> picturesOfScreen(LayerType type) {\n"
        "    switch (type) {\n";
    for (const auto& [screen, pictures] : screens) {
        out += "        case LayerType::" + screen + ":\n            return {\n";
        for (const std::string& picture : pictures) out += "                \"" + picture + "\",\n";
        out += "            };\n";
    }
    // A screen that no layout names falls to the default and gets an empty list.
    out += "        default: return {};\n    }\n}\n\n}  // namespace layout\n";
    return out;
}

std::string layoutNamesHeader(const CompiledLayouts& layouts, std::string_view origin) {
    std::string out = "// Written by the content builder from " + std::string(origin) +
                      ": each layout's path and size, and the tags of its parts.\n#pragma once\n\n"
                      "#include \"engine/base/Geometry.h\"\n";
    // Each layout opens and closes its own namespace, so layouts from one folder need no grouping;
    // C++ lets a namespace be reopened.
    for (const CompiledLayouts::Names& layout : layouts.names) writeLayout(out, layout);
    return out;
}

}  // namespace content
