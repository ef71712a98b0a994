/*
 * Turns lines of settings into the files of sounds, effects and particles, and into a JSON list
 * for each of the three. addList does the shared work of cutting a line into an Entry, and calls
 * back once for each entry. The callback adds the entry's own file to the catalogue and returns
 * its row, and after the last source the rows become the list.
 */
#include "tools/content/Productions.h"

#include <nlohmann/json.hpp>

#include "tools/content/Synth.h"

namespace content {
namespace {

using Json = nlohmann::json;

/// "KIND ID NAME key=value ...".
struct Entry {
    std::string kind;
    int id;
    std::string name;
    // The words after the name, by key. In a std::map they come out sorted by key, not in the
    // order of the line.
    Variables settings;
    // The whole line, which addSounds hands on with the sound as the text that it is made from.
    std::string line;
    std::string origin;
};

/// Adds a catalogue file of the rows that `read` gives; a null row is left out.
void addList(Catalogue& catalogue, const std::string& path, const std::vector<Source>& sources,
             const std::function<Json(const Entry&)>& read) {
    Json rows = Json::array();
    for (const Source& source : sources) {
        source.forEachLine(catalogue, [&](const std::string& line, const std::string& origin) {
            const std::vector<std::string> words = wordsOf(line);
            if (words.size() < 3) throw std::runtime_error("A line is a kind, an id, a name and settings.");
            Entry entry{words[0], static_cast<int>(toNumber(words[1])), words[2], {}, line, origin};
            for (const std::string& word : std::span(words).subspan(3)) {
                // A key that stands again goes on where it stopped.
                std::string& value = entry.settings[word.substr(0, word.find('='))];
                // "notes=c notes=e" gives notes the value "c e". A word without "=" becomes both
                // key and value, because npos + 1 wraps to 0.
                value += (value.empty() ? "" : " ") + word.substr(word.find('=') + 1);
            }
            // A lone "+" may thus stand between settings to part them for the eye, without
            // becoming a setting.
            entry.settings.erase("+");
            // A null row keeps the entry out of the list, but the file that the callback added
            // stays.
            if (Json row = read(entry); !row.is_null()) rows.push_back(std::move(row));
        });
    }
    // Without rows there is no list. Rows can only come from a source, so front() is not reached
    // when there are none.
    if (!rows.empty()) catalogue.add(path, sources.front().name, rows.dump(1));
}

std::string propertyList(const Variables& settings) {
    std::string xml = "<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : settings) {
        // The key tells text from numbers, but a value of true or false is written as a flag
        // whatever its key, since that is tested first. Other values must be numbers.
        const bool isText = key == "texture" || key.ends_with("Color");
        const bool isFlag = value == "true" || value == "false";
        xml += "<key>" + key + "</key>";
        xml += isFlag   ? "<" + value + "/>\n"
               : isText ? "<string>" + value + "</string>\n"
                        : "<real>" + toText(toNumber(value)) + "</real>\n";
    }
    return xml + "</dict></plist>\n";
}

}  // namespace

void addSounds(Catalogue& catalogue, const std::vector<Source>& sources) {
    addList(catalogue, "sound/json/sound.json", sources, [&](const Entry& entry) {
        // Every kind other than "music" counts as a sound effect.
        const bool isMusic = entry.kind == "music";
        const std::string file = entry.name + ".wav";
        // The function gets a copy of the settings, because the entry is gone once addList moves
        // on to the next line.
        catalogue.addCached((isMusic ? "sound/bgm/" : "sound/se/") + file, entry.origin, entry.line,
                            [score = entry.settings, isMusic] { return synthesise(score, isMusic); });
        const double volume = entry.settings.contains("volume") ? toNumber(entry.settings.at("volume")) : 0.7;
        return Json{{"sound_id", entry.id},
                    {"sound_type", isMusic ? "BGM" : "SE"},
                    {"file_name", file},
                    {"loop_count", isMusic ? -1 : 0},
                    {"volume", volume},
                    {"start", 0},
                    {"end", 0}};
    });
}

void addEffects(Catalogue& catalogue, const std::vector<Source>& sources, const std::vector<Source>& styles) {
    addList(catalogue, "spritestudio/json/ss_effect.json", sources, [&](const Entry& entry) {
        // The kind picks the style by file name without folder and extension: "spark" finds
        // "styles/spark.effect".
        const auto style = std::ranges::find(
            styles, entry.kind, [](const Source& source) { return fs::path(source.name).stem().string(); });
        if (style == styles.end()) throw std::runtime_error("There is no " + entry.kind + ".effect.");
        // The style's text goes in unchanged, so effects of one kind differ in name and id alone.
        catalogue.add("spritestudio/effect/" + entry.name + "/" + entry.name + ".ssbp", entry.origin, style->text);
        return Json{{"ss_effect_id", entry.id}, {"file_name", entry.name}, {"loop_count", 1}};
    });
}

void addParticles(Catalogue& catalogue, const std::vector<Source>& sources) {
    addList(catalogue, "particle_effect/json/particle_effect.json", sources, [&](const Entry& entry) {
        // Story particles lie in the story's folder and get a null row, so they have no id in the
        // list. If a project has no others, the list is not written.
        const bool isWeather = entry.kind == "story";
        const std::string folder = isWeather ? "story/particle/" : "particle_effect/effect/" + entry.name + "/";
        catalogue.add(folder + entry.name + ".plist", entry.origin, propertyList(entry.settings));
        return isWeather ? Json() : Json{{"particle_effect_id", entry.id}, {"file_name", entry.name}};
    });
}

}  // namespace content
