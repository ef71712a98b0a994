/*
 * Turns the source folder into a catalogue of products that are mostly made later, when the
 * builder calls them. `Catalogue::read` sorts files by place and extension, then hands each kind
 * to its own reader in an order that matters, since some readers feed others. Faults in single
 * lines and clashes of paths are collected, so one run can report many of them.
 */
#include "tools/content/Catalogue.h"

#include <sstream>

#include "tools/content/Avatars.h"
#include "tools/content/LayoutCompiler.h"
#include "tools/content/Movie.h"
#include "tools/content/Pictures.h"
#include "tools/content/Productions.h"
#include "tools/content/Screenplays.h"

namespace content {
namespace {

using Sources = std::vector<Source>;

fs::path cacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    return (cache ? cache : home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "revuda-vezoru/content";
}

void addLayouts(Catalogue& catalogue, const Source& source) {
    CompiledLayouts layouts = compileLayouts(source.text);
    for (auto& [path, json] : layouts.files) catalogue.add(path, source.name, std::move(json));
    for (const auto& [line, sentence] : layouts.faults) {
        catalogue.faults.push_back(source.name + ":" + std::to_string(line) + ": " + sentence);
    }
}

void addArchives(Catalogue& catalogue, const Source& source) {
    source.forEachLine(catalogue, [&](const std::string& line, const std::string&) {
        // The part before the first slash becomes the type: "chara/thumbnail/" is filed under
        // "chara". The builder names the archive by it and cuts it off its members' paths, so it
        // has to be their first folder.
        for (const std::string& prefix : wordsOf(line))
            catalogue.archives[prefix.substr(0, prefix.find('/'))].push_back(prefix);
    });
}

/// The property file gives ranges, and the game wants a line for each narrow character.
std::string narrowCharacters() {
    std::istringstream lines(readFile("/usr/share/unicode/EastAsianWidth.txt"));
    std::ostringstream table;
    for (std::string line; std::getline(lines, line);) {
        unsigned first = 0, last = 0;
        char category[3] = "";
        // Tries a range first, then a single code, and skips lines that fit neither, such as
        // comments. "0021..0023;Na" gives three lines, for 21, 22 and 23 in hexadecimal.
        if (std::sscanf(line.c_str(), "%x..%x ; %2s", &first, &last, category) != 3) {
            if (std::sscanf(line.c_str(), "%x ; %2s", &first, category) != 2) continue;
            last = first;
        }
        if (category != std::string("H") && category != std::string("Na")) continue;
        for (unsigned code = first; code <= last; ++code) table << std::hex << code << ';' << category << " # narrow\n";
    }
    return table.str();
}

void addSystemFiles(Catalogue& catalogue) {
    for (const std::string font : {"migu-2m-regular.ttf", "migu-2m-bold.ttf"}) {
        // The font is read when the product is made, so a missing one becomes a fault of the build
        // and does not stop the reading of sources.
        catalogue.add("fonts/" + font,
                      {"fonts-migmix", font, [font] { return readFile("/usr/share/fonts/truetype/migmix/" + font); }});
    }
    catalogue.add("ngword/json/EastAsianWidth.txt", {"unicode-data", "narrow characters", narrowCharacters});
}

}  // namespace

Catalogue Catalogue::read(const fs::path& folder) {
    Catalogue catalogue;
    std::map<std::string, Sources> byExtension;
    for (const fs::path& file : filesBelow(folder)) {
        const std::string name = file.lexically_relative(folder.parent_path());
        const std::string inFeatures = file.lexically_relative(folder);
        // Drops the feature's folder: "gifts/data/present/json/present.json" is added below as
        // "present/json/present.json". A file directly in `folder` has no slash, and npos + 1 is
        // 0, so it keeps its whole name.
        const std::string inFeature = inFeatures.substr(inFeatures.find('/') + 1);
        if (inFeature.starts_with("data/")) {
            catalogue.add(inFeature.substr(inFeature.find('/') + 1), name, readFile(file));
        } else if (inFeature.starts_with("web/")) {
            catalogue.add(inFeature, name, readFile(file));
        } else {
            byExtension[file.extension()].push_back({name, readFile(file)});
        }
    }

    addSystemFiles(catalogue);
    for (const Source& source : byExtension[".layouts"]) addLayouts(catalogue, source);
    for (const Source& source : byExtension[".archives"]) addArchives(catalogue, source);
    // Screenplays yield picture sources of their own, so they must be read before `Pictures` is
    // built from the list.
    std::ranges::move(addScreenplays(catalogue, byExtension[".story"], byExtension[".sounds"]),
                      std::back_inserter(byExtension[".pictures"]));
    Pictures pictures(catalogue, byExtension[".parts"], byExtension[".pictures"]);
    pictures.addTo(catalogue);
    for (const Source& source : byExtension[".avatars"]) addAvatars(catalogue, pictures, source);
    addSounds(catalogue, byExtension[".sounds"]);
    addEffects(catalogue, byExtension[".effects"], byExtension[".effect"]);
    addParticles(catalogue, byExtension[".particles"]);
    for (const Source& source : byExtension[".movies"]) addMovies(catalogue, source);
    return catalogue;
}

void Catalogue::add(const std::string& path, const std::string& origin, std::string bytes) {
    const std::string fingerprint = digest(bytes);
    // The digest is taken above, in a statement of its own, because the bytes are moved away here.
    add(path, {origin, fingerprint, [bytes = std::move(bytes)] { return bytes; }});
}

// The recipe must name everything that the result depends on, since a cached file is reused for as
// long as the recipe's digest stays the same.
void Catalogue::addCached(const std::string& path, const std::string& origin, const std::string& recipe,
                          std::function<std::string()> make) {
    const std::string fingerprint = digest(recipe);
    const auto cached = [file = cacheFolder() / fingerprint, make = std::move(make)] {
        // Two threads may both find the file missing; each then makes it, and the later rename
        // replaces the earlier file whole.
        if (!fs::exists(file)) writeFile(file, make());
        return readFile(file);
    };
    add(path, {origin, fingerprint, cached});
}

void Catalogue::add(const std::string& path, Product product) {
    // The first product of a path stays and later ones become faults. Files under "data/" are
    // added while the folder is read, so they win over generated ones.
    const auto [earlier, isNew] = products.try_emplace(path, product);
    if (!isNew) faults.push_back(product.origin + ": " + path + " is already made by " + earlier->second.origin + ".");
}

void Source::forEachLine(Catalogue& catalogue,
                         const std::function<void(const std::string&, const std::string&)>& read) const {
    std::vector<std::pair<std::string, int>> joined;
    std::istringstream lines(text);
    int number = 0;
    // The count goes up before each read, so skipped lines count too and the first line is 1.
    for (std::string line; ++number, std::getline(lines, line);) {
        line.erase(0, line.find_first_not_of(' '));
        if (line.empty() || line.starts_with('#')) continue;
        // The "+" stays in the text: "a b" followed by "+ c" is read as "a b + c", under the first
        // line's number. A "+" with no line before it stands as a line of its own.
        if (line.starts_with('+') && !joined.empty()) {
            joined.back().first += " " + line;
        } else {
            joined.emplace_back(line, number);
        }
    }
    for (const auto& [line, lineNumber] : joined) {
        const std::string origin = name + ":" + std::to_string(lineNumber);
        try {
            read(line, origin);
        } catch (const std::exception& error) {
            // A line that throws costs only itself; the lines after it are still read.
            catalogue.faults.push_back(origin + ": " + error.what());
        }
    }
}

// The last element is the word in progress, and a blank starts a new one only if that holds
// something, so runs of blanks add no empty words. `say "big cat"` gives two words, and an empty
// pair of quotes gives none.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words(1);
    bool isQuoted = false;
    for (const char c : line) {
        if (c == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted || (c != ' ' && c != '\n')) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

}  // namespace content
