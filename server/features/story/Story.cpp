/*
 * Registers the story's saved section and rules, and builds the answers that report where the
 * player stands. storyStatus, tutorialProgress and clearHistory answer actions of their own, while
 * addToStatus and addToMyPage are hooked after "status" and "mypage" and add their fields to an
 * answer passed in. Handlers that need the current step, route or memory build a Path from the
 * call; the rest is read straight from the Story and Profile sections.
 */
#include "server/features/story/Story.h"

#include "server/features/story/Partner.h"
#include "server/features/story/Path.h"
#include "server/features/story/Reading.h"

namespace server {
namespace {

/// The chart counts a route's chapters from the turning point.
Json chartOf(const std::map<std::string, int>& chapters) {
    // "0" is the shared part, whose chapter is sent as it is. For any other route, chapter
    // kSharedChapters + 1 is sent as 1.
    Json chart = Json::array();
    for (const auto& [route, chapter] : chapters)
        chart.push_back(
            {{out::kRoute, route}, {out::kChapterNo, route == "0" ? chapter : chapter - Path::kSharedChapters}});
    return chart;
}

Json storyStatus(Call& call) {
    const Path path(call);
    Json list = Json::array();
    for (const Json& lead : call.masters.list(kRouteMaster, "leads")) {
        const int id = lead.at("id");
        const bool isPartner = id == call.state<Profile>().partner;
        // The map is keyed by the id as text. A lead without memories gets an empty entry here,
        // and so an empty history, no mementos and a bonus flag of 0.
        const Story::Memory& memory = call.state<Story>().memories[std::to_string(id)];
        std::map<std::string, int> current;
        // Only the partner has a current place; the other leads send an empty chart. The shared
        // part is reported as complete, and the route by the step's chapter.
        if (isPartner) {
            current["0"] = Path::kSharedChapters;
            current[path.route()] = path.step().chapter;
        }
        list.push_back({{out::kCharaMstId, id},
                        {out::kSelectFlg, int{isPartner}},
                        {out::kCurrent, chartOf(current)},
                        {out::kHistory, chartOf(memory.chapters)},
                        {out::kCompBonusFlg, int{memory.isViewpointOpen}},
                        {out::kItemList, {{out::kItemMstId, memory.mementos}}}});
    }
    return {{out::kCharaList, list}};
}

Json tutorialProgress(Call& call) {
    constexpr int kFirstPlate = 4, kLastPlate = 20;
    // The plate moves on with the place and is held at the last one: place 3 gives 7, and place 16
    // or more gives 20.
    return {{out::kTutorialFlg, int{call.state<Profile>().isTutorialFinished}},
            {out::kTutorialProgress, std::min(kFirstPlate + Path(call).place(), kLastPlate)}};
}

Json clearHistory(Call& call) {
    Json list = Json::array();
    for (const Story::Clear& clear : call.state<Story>().clears)
        list.push_back({{out::kDate, clear.date}, {out::kCharaId, clear.partner}, {out::kClearEndName, clear.name}});
    return {{out::kClearEndHistory, list}};
}

void addToStatus(Call& call, Json& answer) {
    const Path path(call);
    const Story& story = call.state<Story>();
    // Both lists are set as empty arrays, so that they are sent even when the code below appends
    // nothing. The ending's name is that of the latest clear, and back() is reached only when
    // there is one.
    answer.update({{out::kChapterSimple, path.step().chapter},
                   {out::kRoute, path.route()},
                   {out::kStoryStatus, story.ticketEnd},
                   {out::kClearCount, story.clears.size()},
                   {out::kEndingName, story.clears.empty() ? "" : story.clears.back().name},
                   {out::kMissionList, Json::array()},
                   {out::kClearStatus, Json::array()}});
    if (path.step().mission != Mission::None) {
        answer[out::kMissionList].push_back(
            {{out::kMissionMstId, path.missionId()}, {out::kMissionGroupCd, path.step().mission}});
    }
    for (const std::string& ending : path.memory().endings)
        answer[out::kClearStatus].push_back({{out::kEndingCd, ending}});
}

// The buttons count from 1, so kStart is 5. isOver is tested first and wins over the mission;
// tickets and missions without a case, such as Letter, give kContinue.
int storyButtonOf(const Step& step) {
    enum Button { kContinue = 1, kCheck, kChoice, kEnding, kStart };
    if (step.isOver) return kStart;
    switch (step.mission) {
        case Mission::AvatarTrial:
        case Mission::Elegance: return kCheck;
        case Mission::TurningPoint:
        case Mission::ChoosePartner: return kChoice;
        case Mission::NormalEnd:
        case Mission::SecretEnd: return kEnding;
        default: return kContinue;
    }
}

void addToMyPage(Call& call, Json& answer) {
    const Path path(call);
    answer[out::kButtonName] = storyButtonOf(path.step());
    answer[out::kUserInitFlg] = int{path.step().isOver};
    // At other steps the flag is left untouched, not set to 0.
    if (path.step().mission == Mission::PresentBox) answer[out::kPresentFlg] = 1;
}

}  // namespace

void addStoryRules(Rules& rules) {
    rules.section<Story>();
    // A regular player is part-way through her partner's route.
    rules.onNewAccount([](Call& call, Preset preset) {
        if (preset != Preset::Regular) return;
        // The path advances step by step until "2-1" is current, so a step of that name must lie
        // ahead of where a new account starts.
        Path path(call);
        while (path.step().name != "2-1") path.advance();
    });
    addReadingRules(rules);
    addPartnerRules(rules);
    rules.action("storyStatus", storyStatus);
    rules.action("getTutorialProgress", tutorialProgress);
    rules.action("clearHistory", clearHistory);
    rules.after("status", addToStatus);
    rules.after("mypage", addToMyPage);
}

}  // namespace server
