/*
 * Looks for references that lead nowhere: file names that no product makes, ids without a row, and
 * scenes that lead to a missing scene. `check` makes and parses each JSON product, runs the tests
 * that need one document, and keeps the flattened masters. Ids are compared after that loop,
 * because a row may lie in a master that is read later. What it finds is added to the catalogue's
 * faults.
 */
#include "tools/content/Checker.h"

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace content {
namespace {

using Json = nlohmann::json;
using Report = std::function<void(const std::string& sentence)>;

// As a scene's successor, this ends the ticket and needs no scene of that id.
constexpr int kEndOfTicket = -1;

/// The keys that, in whichever master, hold an id of the rows of other masters.
struct Reference {
    // An id under one of `keys` is good if a row in any of `masters` has it under `idKey`. The
    // first master is the one that reports name.
    std::vector<std::string> keys;
    std::vector<std::string> masters;
    std::string idKey;
};

const Reference kReferences[] = {
    {{"item_id", "normal_item_id", "premium_item_id"},
     {"item/json/item.json", "avatar/json/avatar_item.json"},
     "item_id"},
    {{"present_id", "present_item_id", "present_item_mst_id", "comp_present_id", "from_character_present_id"},
     {"present/json/present.json"},
     "id"},
    {{"chara_id", "chara_mst_id", "character_id"}, {"chara/json/chara.json"}, "chara_id"},
    {{"letter_id"}, {"letter/json/letter.json"}, "id"},
    {{"still_id"}, {"still/json/still.json"}, "still_id"},
    {{"special_story_id", "special_story_mst_id"}, {"specialstory/json/specialstory.json"}, "story_id"},
    {{"gacha_id", "gacha_mst_id"}, {"gacha/json/free_gacha.json", "specialgacha/json/special_gacha.json"}, "gacha_id"},
    {{"panel_id"}, {"gacha/json/gacha_panel.json", "specialgacha/json/gacha_panel.json"}, "panel_id"},
    {{"material_id", "back_layer_material_id"}, {"avatar/json/avatar_material.json"}, "material_id"},
    {{"category_drawing_id"}, {"avatar/json/category_drawing.json"}, "category_drawing_id"},
    {{"category_selection_id"}, {"avatar/json/category_selection.json"}, "category_selection_id"},
    {{"sprite_studio_mst_id"}, {"spritestudio/json/ss_effect.json"}, "ss_effect_id"},
};

/// Their values hold frames of a sprite sheet, not files.
const std::set<std::string> kFrameKeys = {"avatar_image", "info"};

// Places are JSON pointers from `flatten`, so "/rows/3/item_id" gives "item_id".
std::string keyOf(const std::string& place) {
    return place.substr(place.rfind('/') + 1);
}

/// A file of the game, as opposed to an address or a pattern.
bool isFileName(const std::string& text) {
    return (text.ends_with(".png") || text.ends_with(".json") || text.ends_with(".plist")) &&
           text.find_first_of("{%:$") == std::string::npos;
}

// Exactly three parts: "item/json/item.json" is a master, while "story/3/json/1.json" has four and
// is not.
bool isMaster(const std::string& path) {
    static const std::regex kMaster(R"([^/]+/json/[^/]+)");
    return std::regex_match(path, kMaster);
}

bool isScript(const std::string& path) {
    static const std::regex kScript(R"(story/\d+/json/\d+\.json)");
    return std::regex_match(path, kScript);
}

void checkFile(const Catalogue& catalogue, const std::string& place, const std::string& path, const Report& report) {
    if (!catalogue.products.contains(path)) report(place + " names " + path + ", which nothing makes.");
}

/// A master names its pictures from some folder below its own first one; which, only its model knows.
bool isBesideMaster(const Catalogue& catalogue, const std::string& master, const std::string& name) {
    const std::string folder = master.substr(0, master.find('/') + 1);
    const auto& products = catalogue.products;
    // The map is sorted, so the paths of one folder lie together and the walk can stop at the
    // first that differs. The slash before the name keeps "5.png" from matching
    // "item/thumbnail/15.png".
    for (auto file = products.lower_bound(folder); file != products.end() && file->first.starts_with(folder); ++file) {
        if (file->first.ends_with("/" + name)) return true;
    }
    return false;
}

void checkFiles(const Catalogue& catalogue, const std::string& path, const Json& leaves, const Report& report) {
    const bool inMaster = isMaster(path);
    for (const auto& [place, value] : leaves.items()) {
        // The type is tested first, because the calls after it need a string.
        if (!value.is_string() || !isFileName(value) || kFrameKeys.contains(keyOf(place))) continue;
        const std::string name = value;
        // In a master, a name found nowhere beside it is taken for a whole path, so a missing
        // picture is reported. Elsewhere a bare name says nothing of its folder and is passed
        // over; `checkScript` looks up those of scenes.
        const bool isWholePath = inMaster ? !isBesideMaster(catalogue, path, name) : name.find('/') != name.npos;
        if (isWholePath) checkFile(catalogue, place, name, report);
    }
}

/// The ids under any of `keys`, by place. An unused id is -1, and a missing one reads as 0.
std::map<std::string, int> idsUnder(const Json& leaves, const std::vector<std::string>& keys) {
    std::map<std::string, int> ids;
    for (const auto& [place, value] : leaves.items()) {
        // Testing for more than 0 leaves out both the unused -1 and the 0 that stands for none.
        if (value.is_number() && value > 0 && std::ranges::count(keys, keyOf(place))) ids[place] = value;
    }
    return ids;
}

/// The pictures that a scene shows, as bare names within its chapter's picture folder.
std::vector<std::string> picturesOf(const Json& scene) {
    std::vector<std::string> names;
    if (const std::string background = scene.value("background_img_hash", ""); !background.empty()) {
        const std::string extension = scene.value("extension", "");
        // The background is stored without its extension, so "sky" becomes "sky.png" unless the
        // scene gives another. The names below are used as they are written.
        names.push_back(background + "." + (extension.empty() ? "png" : extension));
    }
    for (const char* key : {"still_image_1", "still_image_2", "cut_in_file"}) names.push_back(scene.value(key, ""));
    for (const Json& character : scene.value("characters", Json::array())) {
        for (const char* key : {"main_chara_img", "sub_chara_img"}) names.push_back(character.value(key, ""));
    }
    // Absent keys were read as "", and would otherwise be looked up as the folder itself.
    std::erase(names, "");
    return names;
}

/// Where a scene can lead: by each of its answers or, without any, by itself.
std::vector<int> successorsOf(const Json& scene) {
    std::vector<int> ids;
    for (const Json& answer : scene.value("answers", Json::array())) ids.push_back(answer.value("next_scene_id", 0));
    // The scene's own successor counts only when there are no answers. A missing one reads as 0,
    // which is reported unless there is a scene 0.
    if (ids.empty()) ids.push_back(scene.value("next_scene_id", 0));
    return ids;
}

void checkScript(const Catalogue& catalogue, const fs::path& path, const Json& script, const Report& report) {
    // `at` throws when a key is missing, and `check` turns that into a fault of this script.
    const Json& scenes = script.at("tickets").at("scenes");
    // The ids are gathered in a pass of their own, since a scene may lead to one further down.
    // Starting with the end mark lets -1 pass as a successor.
    std::set<int> ids{kEndOfTicket};
    for (const Json& scene : scenes) {
        const int id = scene.value("scene_id", 0);
        if (!ids.insert(id).second) report("There are two scenes " + std::to_string(id) + ".");
    }
    // Two steps up from "story/3/json/12.json" is "story/3", which gives "story/3/thumbnail".
    const fs::path pictureFolder = path.parent_path().parent_path() / "thumbnail";
    for (const Json& scene : scenes) {
        const std::string place = "Scene " + std::to_string(scene.value("scene_id", 0));
        for (const std::string& name : picturesOf(scene)) checkFile(catalogue, place, pictureFolder / name, report);
        for (const int next : successorsOf(scene)) {
            if (!ids.contains(next)) report(place + " leads to scene " + std::to_string(next) + ", which is missing.");
        }
    }
}

// The path is copied into the reporter, but the catalogue is held by reference and must outlive
// it. The path has to be one of the products, as `at` throws for any other.
Report reporterFor(Catalogue& catalogue, const std::string& path) {
    return [&catalogue, path](const std::string& sentence) {
        catalogue.faults.push_back(catalogue.products.at(path).origin + ": " + path + ": " + sentence);
    };
}

void checkIds(Catalogue& catalogue, const std::map<std::string, Json>& masters, const Reference& reference) {
    std::set<int> known;
    for (const std::string& master : reference.masters) {
        // A master that is absent or could not be parsed adds no ids, so references to its rows
        // are reported.
        if (!masters.contains(master)) continue;
        for (const auto& [place, id] : idsUnder(masters.at(master), {reference.idKey})) known.insert(id);
    }
    for (const auto& [path, leaves] : masters) {
        const Report report = reporterFor(catalogue, path);
        // This covers the masters that define the ids too; their own ids are in `known` and pass.
        for (const auto& [place, id] : idsUnder(leaves, reference.keys)) {
            if (known.contains(id)) continue;
            report(place + " is " + std::to_string(id) + ", which " + reference.masters.front() + " does not have.");
        }
    }
}

}  // namespace

void check(Catalogue& catalogue) {
    std::map<std::string, Json> masters;
    for (const auto& [path, product] : catalogue.products) {
        if (!path.ends_with(".json")) continue;
        const Report report = reporterFor(catalogue, path);
        try {
            // This sees plain JSON even for protected paths, because the builder enciphers its own
            // copies of the products.
            const Json document = Json::parse(product.make());
            const Json leaves = document.flatten();
            checkFiles(catalogue, path, leaves, report);
            // Scripts are checked on the nested document, since scenes and their answers have to
            // be walked as objects; the other tests use the flattened leaves.
            if (isScript(path)) checkScript(catalogue, path, document, report);
            if (isMaster(path)) masters[path] = leaves;
        } catch (const Json::exception& error) {
            // A file that fails here is reported under its own path, and the loop goes on with the
            // next.
            report(error.what());
        }
    }
    for (const Reference& reference : kReferences) checkIds(catalogue, masters, reference);
}

}  // namespace content
