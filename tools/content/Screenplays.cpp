/*
 * Turns screenplays into one JSON file of linked scenes for each ticket, and returns the recipes
 * of the pictures that its stages order. The sounds are read first, then the actors of all
 * screenplays, then the lines, so that a line may name an actor who is declared further on. Reader
 * sends each line to the ticket begun last, where directions change the stage and a text takes the
 * stage's state into a new scene. Ticket keeps the links that have no target yet, and the next
 * scene becomes their target.
 */
#include "tools/content/Screenplays.h"

#include <set>

#include "tools/content/Expression.h"
#include "tools/content/Stage.h"

namespace content {
namespace {

using Json = Stage::Json;
using Words = std::vector<std::string>;

// Ticket 12 has the scenes 1201 to 1299, and ticket 1205 lies in the folder "story/12".
constexpr int kIdsPerLevel = 100;
// The next scene of whatever is not followed by another.
constexpr int kEndOfTicket = -1;
/// Three lines of the text window.
constexpr int kLongestText = 54;
// Holds for the names of actors as well.
constexpr int kLongestAnswer = 18;

/// What comes before and after the first `separator`.
std::pair<std::string, std::string> cutAt(const std::string& text, char separator) {
    // "3 5 Yes, please" cut at a space gives "3" and "5 Yes, please". Without the separator, the
    // first is the whole text and the second is empty.
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == std::string::npos ? "" : text.substr(place + 1)};
}

/// The text as the game wants it. The mark for the player's name is as long as the longest name.
std::string finished(std::string text, int limit) {
    const std::string mark = "＠";
    for (std::size_t place; (place = text.find(mark)) != std::string::npos;) text.replace(place, mark.size(), "%NAME%");
    // Counts characters, not bytes: in UTF-8 every byte but a character's first has the top bits
    // 10, and those are left out. The name's mark has been replaced by now, so it counts as the
    // six characters of "%NAME%".
    if (std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; }) > limit)
        throw std::runtime_error("The text is longer than " + std::to_string(limit) + " characters.");
    if (text.find(':') != std::string::npos)
        throw std::runtime_error("The speaker is unknown, or the text has a colon, which the back-log cannot hold.");
    return text;
}

/// The scenes of one ticket, and the ways between them.
class Ticket {
public:
    Ticket(int id, std::string origin, Stage stage) : id_(id), origin_(std::move(origin)), stage_(std::move(stage)) {}

    Stage& stage() { return stage_; }

    void addScene(const std::string& speaker, const std::string& text) {
        const int place = static_cast<int>(scenes_.size());
        // The hundredth scene would get the first number of the next ticket's range.
        if (place + 1 == kIdsPerLevel) throw std::runtime_error("The ticket has too many scenes.");
        const int sceneId = id_ * kIdsPerLevel + place + 1;
        Json scene = {{"scene_id", sceneId},
                      {"next_scene_id", kEndOfTicket},
                      {"name_window_text", speaker},
                      {"story_text", finished(text, kLongestText)}};
        // Must come after the directions and the speaker's entrance have reached the stage, as it
        // takes what they set. Its keys replace those of the same name above.
        scene.update(stage_.takeScene());
        scenes_.push_back(std::move(scene));
        // The links are JSON pointers and not C++ references, because the scenes move in memory
        // when the array grows.
        for (const Link& link : looseEnds_) scenes_[link]["next_scene_id"] = sceneId;
        // From here on only this scene leads on.
        looseEnds_ = {Link() / place};
    }

    // The first answer opens a choice on the scene before it, and each further one ends the branch
    // of the answer before. An answer within a branch is thus the next answer of the same choice,
    // so choices do not nest.
    void addAnswer(int loveA, int loveB, const std::string& text) {
        if (!choice_) {
            // There is no such end before the first scene, and there may be several right after
            // branches were joined.
            if (looseEnds_.size() != 1) throw std::runtime_error("A choice needs a scene of its own before it.");
            choice_.emplace(looseEnds_.front(), stage_);
        } else {
            // What the last branch left open waits here until the branches are joined.
            std::ranges::move(looseEnds_, std::back_inserter(choice_->branchEnds));
        }
        Json& answers = scenes_[choice_->scene]["answers"];
        // Taken before the answer is added, while the size is still its index. The scenes that
        // follow then hang on this answer.
        looseEnds_ = {choice_->scene / "answers" / answers.size()};
        answers.push_back({{"answer_no", answers.size() + 1},
                           {"next_scene_id", kEndOfTicket},
                           {"answer_word", finished(text, kLongestAnswer)},
                           {"love_a", loveA},
                           {"love_b", loveB}});
        // What happened on stage in one branch must not show in the next. After joining, though,
        // the stage stays as the last branch left it.
        stage_ = choice_->stage;
    }

    void joinBranches() {
        if (!choice_) throw std::runtime_error("No choice is open.");
        // looseEnds_ still holds the end of the last branch. With the others added, the next scene
        // follows all of them, and an answer without scenes of its own leads straight to it.
        std::ranges::move(choice_->branchEnds, std::back_inserter(looseEnds_));
        choice_.reset();
    }

    void addTo(Catalogue& catalogue) const {
        // The fault is noted, but the file is still added. Branches that were not joined simply
        // end the ticket, since their last links keep kEndOfTicket.
        if (scenes_.empty()) catalogue.faults.push_back(origin_ + ": The ticket has no scenes.");
        catalogue.add("story/" + std::to_string(id_ / kIdsPerLevel) + "/json/" + std::to_string(id_) + ".json", origin_,
                      Json{{"tickets", {{"scenes", scenes_}}}}.dump());
    }

private:
    /// A scene or an answer.
    using Link = Json::json_pointer;

    struct Choice {
        Choice(Link scene, Stage stage) : scene(std::move(scene)), stage(std::move(stage)) {}
        Link scene;
        /// Every branch starts from it.
        Stage stage;
        // The ends of the finished branches; those of the current one are in looseEnds_.
        std::vector<Link> branchEnds;
    };

    int id_;
    std::string origin_;
    Stage stage_;
    Json scenes_ = Json::array();
    /// What leads to the scene that is written next.
    std::vector<Link> looseEnds_;
    // Set from the first answer until the branches are joined.
    std::optional<Choice> choice_;
};

/// Reads the lines of all screenplays.
class Reader {
public:
    std::vector<Ticket> tickets;
    std::vector<Source> recipes;

    void readSound(const Words& words) {
        // Directions name a sound by its id: the line "music 3 title" allows "music=3". Every kind
        // other than "music" is entered as "sound".
        if (words.size() > 1) sounds_.insert((words[0] == "music" ? "music=" : "sound=") + words[1]);
    }

    void readActor(const Words& words) {
        if (words[0] != "actor") return;
        if (words.size() < 3) throw std::runtime_error("An actor needs a short name and a name.");
        // When a short name is declared twice, the last declaration holds in all screenplays.
        actors_[words[1]] = {finished(words[2], kLongestAnswer), words.size() > 3 ? words[3] : ""};
    }

    void readLine(const std::string& line, const std::string& origin) {
        origin_ = origin;
        const auto [head, rest] = cutAt(line, ' ');
        // Was read by readActor in the pass before.
        if (head == "actor") return;
        if (head == "ticket") return startTicket(static_cast<int>(toNumber(rest)));
        if (tickets.empty()) throw std::runtime_error("No ticket has begun.");

        Ticket& ticket = tickets.back();
        const auto [speaker, face] = cutAt(head, ':');
        if (head == "@") {
            for (const std::string& word : wordsOf(rest)) direct(ticket.stage(), word);
        } else if (head == "?") {
            const auto [loveA, others] = cutAt(rest, ' ');
            const auto [loveB, text] = cutAt(others, ' ');
            ticket.addAnswer(static_cast<int>(toNumber(loveA)), static_cast<int>(toNumber(loveB)), text);
        } else if (head == "=") {
            ticket.joinBranches();
        } else if (std::isalpha(static_cast<unsigned char>(head[0])) && head.size() < line.size()) {
            // Before addScene, which takes the stage's state into the scene.
            ticket.stage().show(actor(speaker), face);
            ticket.addScene(actor(speaker).name, rest);
        } else {
            // A "-" makes a scene without text, which lets directions show on their own.
            ticket.addScene("", line == "-" ? "" : line);
        }
    }

private:
    const Actor& actor(const std::string& shortName) const {
        if (!actors_.contains(shortName)) throw std::runtime_error("There is no actor \"" + shortName + "\".");
        return actors_.at(shortName);
    }

    void startTicket(int id) {
        const std::string folder = "story/" + std::to_string(id / kIdsPerLevel) + "/thumbnail/";
        // The stage keeps this function, which points to the Reader, so the Reader must stay in
        // place while its tickets are in use.
        const auto order = [this, folder](const std::string& name, const std::string& recipe) {
            // A picture is ordered once for each path. The first recipe holds, and later orders
            // for the same path are dropped.
            if (!pictures_.insert(folder + name).second) return;
            // On the same line as in the screenplay, so that a fault in the recipe is reported there.
            const auto [file, line] = cutAt(origin_, ':');
            recipes.push_back({file, std::string(std::stoi(line) - 1, '\n') + folder + name + " " + recipe});
        };
        tickets.emplace_back(id, origin_, Stage(order));
    }

    void direct(Stage& stage, const std::string& word) const {
        // "music=3/slow" gives the key "music", the value "3" and the manner "slow".
        const auto [setting, manner] = cutAt(word, '/');
        const auto [key, value] = cutAt(setting, '=');
        // "none" needs no entry among the sounds.
        if ((key == "music" || key == "sound") && value != "none" && !sounds_.contains(setting))
            throw std::runtime_error("There is no " + key + " " + value + ".");
        if (key == "enter") return stage.show(actor(value), {}, manner);
        if (key == "exit") return stage.exit(actor(value), manner);
        stage.direct(key, value, manner);
    }

    std::map<std::string, Actor> actors_;
    /// As directions name them.
    std::set<std::string> sounds_;
    // The paths ordered so far, over all tickets.
    std::set<std::string> pictures_;
    // Where the current line stands. Orders for pictures read it when they are made, while a
    // ticket keeps the place of its own first line.
    std::string origin_;
};

}  // namespace

std::vector<Source> addScreenplays(Catalogue& catalogue, const std::vector<Source>& screenplays,
                                   const std::vector<Source>& sounds) {
    Reader reader;
    for (const Source& source : sounds)
        source.forEachLine(catalogue, [&](const std::string& line, auto&) { reader.readSound(wordsOf(line)); });
    for (const Source& source : screenplays)
        source.forEachLine(catalogue, [&](const std::string& line, auto&) { reader.readActor(wordsOf(line)); });
    for (const Source& source : screenplays) source.forEachLine(catalogue, std::bind_front(&Reader::readLine, &reader));
    for (const Ticket& ticket : reader.tickets) ticket.addTo(catalogue);
    // The recipes are a member of a local object, so without the move they would be copied.
    return std::move(reader.recipes);
}

}  // namespace content
