/*
 * Keeps what a ticket shows and turns directions into the keys of the next scene. Keys in lasting_
 * are repeated in every scene until new scenery or a still replaces them, while those in once_ go
 * out with one scene. takeScene merges both, adds the figures on stage and then clears what was
 * momentary; it throws while lasting_ is empty. Pictures of scenery, stills and cut-ins are
 * ordered as their direction arrives, those of figures when the scene is taken.
 */
#include "tools/content/Stage.h"

#include <map>

#include "tools/content/Expression.h"

namespace content {
namespace {

using Json = Stage::Json;
using Codes = std::map<std::string, int>;

constexpr std::size_t kPair = 2, kCrowd = 3;
constexpr int kInPlace = 1, kHidden = 2, kFadeIn = 3, kFadeOut = 4;

// Figures and cut-ins come and go by the same codes.
const Codes kEntrances = {{"", kFadeIn}, {"cut", kInPlace}, {"right", 5}, {"left", 6}, {"top", 7}, {"bottom", 8}};
// No code may appear in kEntrances as well, because isLeaving tells an exit by its number alone.
const Codes kExits = {{"", kFadeOut}, {"cut", kHidden}, {"right", 9}, {"left", 10}, {"top", 11}, {"bottom", 12}};
const Codes kWeathers = {{"none", -1}, {"snow", 1},    {"rain", 2},   {"sparkles", 3},
                         {"stars", 4}, {"flowers", 5}, {"hearts", 6}, {"sunbeams", 7}};
const Codes kTones = {{"none", 0}, {"grey", 1}, {"sepia", 2}};
const Codes kFilters = {{"none", 0}, {"memory", 1}, {"dark", 2}};
const Codes kSoundManners = {{"", 1}, {"stop", 2}, {"loop", 3}};

/// The directions that are a single word.
const std::map<std::string, Json> kCues = {
    {"shake", {{"shake", 1}}},
    {"bounce", {{"shake", 2}}},
    {"flash", {{"flash_flg", true}}},
    {"vibrate", {{"vibration_flg", true}}},
    {"fade", {{"background_effect", kFadeOut}}},
    {"cut", {{"background_effect", kInPlace}}},
    {"blackout", {{"background_effect", kHidden}}},
    {"propose", {{"popup_type", 1}}},
    {"gift", {{"show_popup", {{"type", 1}, {"data", Json::object()}}}}},
};

// An unknown word throws instead of falling back to a default; the empty word counts only where
// the table lists it.
int codeOf(const Codes& codes, const std::string& word) {
    if (!codes.contains(word)) throw std::runtime_error("\"" + word + "\" has no meaning here.");
    return codes.at(word);
}

int toInt(const std::string& text) {
    return static_cast<int>(toNumber(text));
}

bool isLeaving(int effect) {
    return std::ranges::count(kExits, effect, &Codes::value_type::second) > 0;
}

}  // namespace

void Stage::direct(const std::string& key, const std::string& value, const std::string& manner) {
    if (kCues.contains(key)) return once_.update(kCues.at(key));
    if (key == "scene") return setScenery(value, manner.empty() ? "day" : manner);
    if (key == "still") return setStill(value);
    if (key == "item") return setCutIn(value, manner);
    if (key == "music") return setMusic(value, manner);
    if (key == "sound") return once_.update({{"se_id", toInt(value)}, {"se_effect", codeOf(kSoundManners, manner)}});

    if (key == "weather") {
        // The code goes out with one scene only, so hasWeather_ keeps in mind that setScenery has
        // to send none.
        once_["screen_effect"] = codeOf(kWeathers, value);
        hasWeather_ = value != "none";
    } else if (key == "crowd") {
        isCrowded_ = true;
    } else if (key == "tone") {
        lasting_["change_color"] = codeOf(kTones, value);
    } else if (key == "filter") {
        lasting_["filter"] = codeOf(kFilters, value);
    } else if (key == "base") {
        lasting_["bg_base_color"] = value;
    } else if (key == "effect") {
        once_.update(
            {{"ss_effect", value == "none" ? -1 : toInt(value)}, {"ss_position_x", 320}, {"ss_position_y", 640}});
    } else if (key == "mission") {
        once_["mission_id"] = toInt(value);
    } else if (key == "button") {
        once_["show_button"] = {{"type", 1}, {"text", value}, {"margin_bottom", 480}};
    } else {
        throw std::runtime_error("There is no direction \"" + key + "\".");
    }
}

// Replacing lasting_ whole also drops the tone, filter and base colour, so those directions must
// follow the scene they are for. So must weather: if any is set, the last line overwrites it with
// none, even when it was given for this very scene.
void Stage::setScenery(const std::string& name, const std::string& time) {
    const std::string picture = name + "_" + time;
    order_(picture + ".png", "640x1136 scene-" + name + " time=" + time);
    lasting_ = {{"background_img_hash", picture}, {"extension", "png"}};
    once_["background_effect"] = kFadeIn;
    figures_.clear();
    isCrowded_ = false;
    if (hasWeather_) direct("weather", "none", {});
}

void Stage::setStill(const std::string& id) {
    // While still_image_1 is among these keys, show brings nobody on; the next scenery removes it.
    lasting_ = Json::object();
    for (const std::string version : {"1", "2"}) {
        const std::string picture = "still_" + id + "_" + version + ".png";
        order_(picture, "640x1136 still-" + id + " version=" + version);
        lasting_["still_image_" + version] = picture;
    }
    lasting_["bg_base_color"] = "ffffff";
    once_["background_effect"] = kFadeIn;
    figures_.clear();
}

// cutIn_ outlives the scene so that none can name the picture that leaves. After the icon key,
// none with the manner left sends item_key.png again with code 10, where an entrance from the left
// has 6.
void Stage::setCutIn(const std::string& icon, const std::string& manner) {
    if (icon != "none") {
        cutIn_ = "item_" + icon + ".png";
        order_(cutIn_, "300 cut-in icon=" + icon);
    }
    once_.update({{"cut_in_file", cutIn_}, {"cut_in_effect", codeOf(icon == "none" ? kExits : kEntrances, manner)}});
}

// Here cut has its own code each way, 2 to stop and 1 to start; late starts like cut, with a delay
// added.
void Stage::setMusic(const std::string& id, const std::string& manner) {
    if (id == "none") {
        once_["bgm_effect"] = codeOf({{"", kFadeOut}, {"cut", 2}}, manner);
        return;
    }
    once_.update({{"bgm_id", toInt(id)}, {"bgm_effect", codeOf({{"", kFadeIn}, {"cut", 1}, {"late", 1}}, manner)}});
    if (manner == "late") once_["bgm_delay"] = 1;
}

void Stage::show(const Actor& actor, const std::string& face, const std::string& manner) {
    if (actor.figure.empty() || lasting_.contains("still_image_1")) return;
    auto figure = std::ranges::find(figures_, actor.figure, &Figure::id);
    // The manner counts only for a newcomer. On a full stage of two, the comparison gives 1 if the
    // first figure was shown last, so the second is replaced; otherwise it gives 0 and the first
    // goes.
    if (figure == figures_.end()) {
        // On a full stage, whoever has been silent longer makes room.
        figure = figures_.size() < (isCrowded_ ? kCrowd : kPair)
                     ? figures_.emplace(figures_.end())
                     : figures_.begin() + (figures_.front().id == lastShown_);
        *figure = {actor.figure, "normal", codeOf(kEntrances, manner)};
    }
    if (!face.empty()) figure->face = face;
    lastShown_ = actor.figure;
}

void Stage::exit(const Actor& actor, const std::string& manner) {
    const auto figure = std::ranges::find(figures_, actor.figure, &Figure::id);
    if (figure == figures_.end()) throw std::runtime_error(actor.name + " is not on the stage.");
    // Only marks the figure: the next scene still has to show it going, and takeScene removes it
    // afterwards.
    figure->effect = codeOf(kExits, manner);
}

Json Stage::describe(const Figure& figure, int position) const {
    // As high as the tallest screen, since the game centres it; the figure fades out inside the text window.
    const auto picture = [&](const std::string& kind, const std::string& part, const std::string& face) {
        const std::string name = kind + "_" + figure.id + "_" + face + ".png";
        order_(name, "680x1136 " + part + " id=" + figure.id + " face=" + face);
        return name;
    };
    // The main picture always has the normal face, and another face is sent beside it: figure 3
    // with the face smile orders figure_3_normal.png and figure-face_3_smile.png.
    Json entry = {{"position_type", position},
                  {"main_chara_img", picture("figure", "stage-figure", "normal")},
                  {"chara_effect", figure.effect}};
    if (figure.face != "normal") entry["sub_chara_img"] = picture("figure-face", "stage-face", figure.face);
    // Someone who comes on with the scenery waits for it to appear.
    if (figure.effect != kInPlace && once_.value("background_effect", 0) == kFadeIn) entry["position_delay"] = 0.3;
    return entry;
}

Json Stage::takeScene() {
    constexpr int kCentre = 1, kLeft = 2, kRight = 3;
    // By the number of figures, from left to right.
    constexpr int kPositions[kCrowd][kCrowd] = {{kCentre}, {kLeft, kRight}, {kLeft, kCentre, kRight}};
    if (lasting_.empty()) throw std::runtime_error("The ticket needs a scene= direction first.");
    Json scene = lasting_;
    scene.update(once_);
    // With nobody on stage the loop is skipped, so there is no characters key and no row index
    // below zero. Two figures use the second row and get 2 and 3.
    for (std::size_t i = 0; i < figures_.size(); ++i)
        scene["characters"].push_back(describe(figures_[i], kPositions[figures_.size() - 1][i]));

    // describe reads once_ and the effects, so they are reset only after the loop. Leaving figures
    // have now been sent with their exit code and go; the rest become kInPlace, or they would
    // enter again in the next scene.
    once_ = Json::object();
    std::erase_if(figures_, [](const Figure& figure) { return isLeaving(figure.effect); });
    for (Figure& figure : figures_) figure.effect = kInPlace;
    return scene;
}

}  // namespace content
