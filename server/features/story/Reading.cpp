#include "server/features/story/Reading.h"

#include "server/features/Keepsakes.h"
#include "server/features/PresentBox.h"
#include "server/features/TextRules.h"
#include "server/features/Wardrobe.h"
#include "server/features/story/Gates.h"

namespace server {
namespace {

constexpr int kNoStoryTicket = 407;
// Sent in place of a ticket's id.
constexpr int kMissionDue = 0;
constexpr int kRouteOver = -1;

constexpr int kNameMission = 17;
constexpr int kScenesPerTicket = 100;
constexpr char kOutOfStep[] = "ストーリーの進行状況が変わりました。";

int ticketOrCode(const Path& path) {
    if (path.step().ticket != 0) return path.ticketId();
    return path.step().mission != Mission::None ? kMissionDue : kRouteOver;
}

Json missionKeys(const Path& path) {
    return {{out::kMissionMstId, path.missionId()}, {out::kMissionGroupId, path.step().mission}};
}

/// Adds what the screen of a mission, or of the route's end, needs.
void describeStop(Call& call, const Path& path, Json& answer) {
    const Step& step = path.step();
    if (step.ticket != 0) return;
    if (step.mission != Mission::None) {
        answer.update(missionKeys(path));
        answer[out::kMissionList] = Json::array({missionKeys(path)});
    }
    if (step.appeal != 0) answer[out::kAppealId] = path.idOf(step.appeal);
    if (step.canStartAgain) answer[out::kInitItem] = call.masters.list(kRouteMaster, "new_love_items");
}

void recordEnding(Call& call, const Path& path) {
    static constexpr std::array kStages = {"Normal", "Secret", "Secret MAX"};
    Story& story = call.state<Story>();
    const int stage = path.step().ending;
    path.memory().endings.insert(story.route + std::to_string(stage));
    const std::string title = path.lead().at("endings").at(story.route);
    story.clears.push_back({call.now, call.state<Profile>().partner, title + " " + kStages.at(stage - 1)});
}

void grantRewards(Call& call, const Path& path, Json& answer) {
    const Step& step = path.step();
    Keepsakes& keepsakes = call.state<Keepsakes>();
    const auto announce = [&](const char* key, int number) -> int { return answer[key] = path.idOf(number); };

    if (step.letter != 0) giveLetter(call, announce(out::kLetterMstId, step.letter));
    if (step.letterPresent != 0) sendPresent(call, path.idOf(step.letterPresent));
    if (step.still != 0) keepsakes.stills.insert(announce(out::kStillMstId, step.still));
    if (step.specialStory != 0) keepsakes.specialStories.insert(announce(out::kSpecialStoryMstId, step.specialStory));
    if (step.secretWord != 0) answer[out::kSecretWordId] = step.secretWord;
    if (step.review != 0) answer[out::kReviewingId] = step.review;
    if (step.present != 0) {
        sendPresent(call, path.idOf(step.present));
        answer[out::kPresentList] = Json::array({{{out::kPresentItemId, path.idOf(step.present)}}});
    }
    if (step.ticketsLeft >= 0) call.state<Profile>().tickets = step.ticketsLeft;
    if (step.memento != 0) path.memory().mementos.insert(step.memento);
    if (step.ending != 0) recordEnding(call, path);
}

/// The scene with the current ticket's choice; null if it has none.
const Json* choiceScene(Call& call, const Path& path) {
    const Json& script = call.masters.file("story/" + std::to_string(path.chapterId()) + "/json/" +
                                           std::to_string(path.ticketId()) + ".json");
    if (!script.is_object()) return nullptr;
    for (const Json& scene : script.at("tickets").at("scenes")) {
        if (scene.contains("answers")) return &scene;
    }
    return nullptr;
}

void grantAffection(Call& call, const Path& path, Json& answer) {
    const int selection = call.state<Story>().selection;
    const Json* scene = choiceScene(call, path);
    if (!scene || selection == 0) return;
    const Json& chosen = scene->at("answers").at(selection - 1);
    Profile& profile = call.state<Profile>();
    const int gainA = std::min(chosen.value("love_a", 0), Profile::kMaxLove - profile.loveA);
    const int gainB = std::min(chosen.value("love_b", 0), Profile::kMaxLove - profile.loveB);
    if (gainA + gainB == 0) return;
    profile.loveA += gainA;
    profile.loveB += gainB;
    answer.update({{out::kAddLovePA, gainA},
                   {out::kAddLovePB, gainB},
                   {out::kTotalLovePA, profile.loveA},
                   {out::kTotalLovePB, profile.loveB},
                   {out::kTotalLovePC, profile.loveA + profile.loveB}});
}

void requireStoryTicket(Call& call, const Step& step) {
    require(step.isFree || call.state<Profile>().tickets > 0, "ストーリーチケットがありません。", kNoStoryTicket);
}

Json nextTicket(Call& call) {
    const Path path(call);
    Json answer = {{out::kTicketMstId, ticketOrCode(path)}};
    if (path.step().ticket != 0) {
        requireStoryTicket(call, path.step());
        const int selection = call.state<Story>().selection;
        answer[out::kSelectionId] = selection != 0 ? selection : -1;
    } else {
        answer.update(path.ticketPosition());
        describeStop(call, path, answer);
    }
    return answer;
}

Json nextChapter(Call& call) {
    const Path path(call);
    Json chapters = Json::array({{{out::kNextChapterMstId, path.chapterId()}}});
    if (const auto next = path.nextChapterId()) chapters.push_back({{out::kNextChapterMstId, *next}});
    return {{out::kChapterMstId, path.chapterId()}, {out::kNextChapterList, chapters}};
}

Json answerScene(Call& call) {
    const Path path(call);
    const int sceneId = call.number(param::kSceneMstId), selection = call.number(param::kSelection);
    // Replays and side stories send their answers too, and those count for nothing.
    if (path.step().ticket == 0 || sceneId / kScenesPerTicket != path.ticketId()) return Json::object();
    const Json* scene = choiceScene(call, path);
    if (!scene || scene->at("scene_id") != sceneId || selection < 1 || selection > std::ssize(scene->at("answers")))
        throw GameError::badRequest();
    call.state<Story>().selection = selection;
    return Json::object();
}

Json completeTicket(Call& call, Path& path, int ticketId) {
    const Step& step = path.step();
    require(step.ticket != 0 && ticketId == path.ticketId(), kOutOfStep);
    requireStoryTicket(call, step);
    if (!step.isFree) --call.state<Profile>().tickets;
    call.state<Story>().ticketEnd = step.ticketEnd;

    Json answer = path.ticketPosition();
    if (step.appeal != 0) answer[out::kAppealId] = path.idOf(step.appeal);
    grantAffection(call, path, answer);
    grantRewards(call, path, answer);
    path.advance();
    answer[out::kNextTicketMstId] = ticketOrCode(path);
    describeStop(call, path, answer);
    return answer;
}

void registerName(Call& call) {
    const std::string name = call.text(param::kNickname);
    require(isAcceptableText(name, call.masters, text_rules::kName), "この名前は使えません。");
    call.state<Profile>().nickname = name;
}

Json completeMission(Call& call, Path& path, int missionId) {
    require(path.step().mission != Mission::None && missionId == path.missionId(), kOutOfStep);
    Json answer = passGate(call, path);
    answer.update(path.ticketPosition());
    if (meetsRequirement(call, path)) grantRewards(call, path, answer);
    path.advance();
    return answer;
}

/// Completes the step, or repeats the answer if this is the one that was completed last.
Json completeOnce(Call& call, const protocol::Key& key, Json (*complete)(Call&, Path&, int)) {
    Story& story = call.state<Story>();
    const int id = call.number(key);
    const std::string completion = std::string(key.name) + " " + std::to_string(id);
    Path path(call);
    const bool isCurrent = id == (path.step().ticket != 0 ? path.ticketId() : path.missionId());
    if (isCurrent || story.lastCompleted != completion) {
        story.lastAnswer = complete(call, path, id);
        story.lastCompleted = completion;
    }
    return story.lastAnswer;
}

Json completeAnyMission(Call& call) {
    const int sceneMission = Path(call).step().sceneMission;
    if (sceneMission == 0 || sceneMission != call.number(param::kMissionMstId))
        return completeOnce(call, param::kMissionMstId, completeMission);
    if (sceneMission == kNameMission) {
        registerName(call);
    } else {
        for (const Json& item : call.masters.list("tutorial/json/avatar_received.json", "items"))
            giveAvatarItem(call, item.at("item_id"));
    }
    return Json::object();
}

Json checkMission(Call& call) {
    const Path path(call);
    require(path.step().mission != Mission::None && call.number(param::kMissionId) == path.missionId(), kOutOfStep);
    return {{out::kMissionFlg, int{meetsRequirement(call, path)}}};
}

/// The lesson on the present box ends with a receipt, so the box is never empty during it.
void stockLesson(Call& call, Json&) {
    constexpr int kLessonPresent = 83;
    if (Path(call).step().mission == Mission::PresentBox && waitingPresents(call).empty())
        sendPresent(call, kLessonPresent);
}

}  // namespace

void addReadingRules(Rules& rules) {
    rules.action("nextTicket", nextTicket);
    rules.action("nextChapter", nextChapter);
    rules.action("answerScene", answerScene);
    rules.action("completeTicket", [](Call& call) { return completeOnce(call, param::kTicketMstId, completeTicket); });
    rules.action("completeMission", completeAnyMission);
    rules.action("mission", checkMission);
    for (const char* action : {"top", "nextTicket", "completeTicket", "deletePresent"})
        rules.after(action, stockLesson);
}

}  // namespace server
