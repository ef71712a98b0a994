/*
 * Counts a player's deeds once the tutorial is finished and until 14 days after the account was
 * created, and pays for each mission once. Hooks that run after other features' actions hand one
 * deed at a time to count, which keeps it in a set of the saved Newcomer state, so repeating a
 * deed adds nothing. When a set is large enough for a goal, the mission's present goes into the
 * present box and the action's own answer reports it. The board that newcomerTop answers with is
 * worked out anew from the achieved missions and the presents still waiting.
 */
#include "server/features/Newcomer.h"

#include "server/core/Calendar.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"

namespace server {
namespace {

constexpr char kMaster[] = "newcomer/json/newcomer.json";
constexpr Time kPeriod = 14 * kSecondsPerDay;

struct Newcomer {
    static constexpr char kSection[] = "newcomer";
    // Ids of the missions already paid for. Membership here is what stops a second payment.
    std::set<int> achieved;
    /// The different tickets read, the game days on which My Page was seen, the letters opened, the game days on which
    /// the message board was written, and the players asked to be friends.
    std::set<int> tickets;
    std::set<int> days;
    std::set<int> letters;
    std::set<int> boards;
    std::set<int> requests;
    /// Holds 1 once the player has trained, and once she has drawn a heart gacha.
    std::set<int> trainings;
    std::set<int> draws;
    JSON_FIELDS(Newcomer, achieved, tickets, days, letters, boards, requests, trainings, draws)
};

// A mission is achieved when the set that tally points to holds at least needed different deeds.
struct Goal {
    int mission;
    std::set<int> Newcomer::*tally;
    size_t needed;
};
// Two goals share the ticket set: the first ticket achieves mission 4, and the fifth different one
// achieves mission 7. Reading tickets 3, 3 and 8 leaves the set at two.
constexpr Goal kGoals[] = {{1, &Newcomer::draws, 1},   {2, &Newcomer::trainings, 1}, {4, &Newcomer::tickets, 1},
                           {7, &Newcomer::tickets, 5}, {5, &Newcomer::days, 3},      {8, &Newcomer::letters, 1},
                           {6, &Newcomer::boards, 1},  {3, &Newcomer::requests, 1}};

// The end is exclusive: exactly 14 days after creation the player is no longer a newcomer.
// Finishing the tutorial late does not lengthen the period.
bool isNewcomer(Call& call) {
    const Profile& profile = call.state<Profile>();
    return profile.isTutorialFinished && call.now < profile.createdAt + kPeriod;
}

bool isComplete(Call& call) {
    return call.state<Newcomer>().achieved.size() >= call.masters.list(kMaster, "mission_list").size();
}

/// Counts a deed, and rewards and reports the missions that it achieves.
void count(Call& call, Json& answer, std::set<int> Newcomer::*tally, int deed) {
    // Deeds outside the period are not even stored, so those done before the tutorial ends do not
    // count later.
    if (!isNewcomer(call)) return;
    Newcomer& newcomer = call.state<Newcomer>();
    (newcomer.*tally).insert(deed);
    for (const Goal& goal : kGoals) {
        const Json* mission = call.masters.find(kMaster, "newcomer_mission_id", goal.mission, "mission_list");
        // A mission that the master lacks is passed over, but the deed stays in its set.
        if (!mission || goal.tally != tally || (newcomer.*tally).size() < goal.needed) continue;
        // Once a set is large enough, every later deed of its kind gets this far, and the failed
        // insert ends it here.
        if (!newcomer.achieved.insert(goal.mission).second) continue;
        sendPresent(call, mission->at("present_id"));
        answer[out::kNewcomerMissionList].push_back({{out::kNewcomerMissionId, goal.mission}});
        answer[out::kNewcomerAllCompFlg] = isComplete(call) ? 1 : 0;
        // Tested only after a new achievement, so the bonus follows the mission that completes the
        // list.
        if (isComplete(call)) sendPresent(call, call.masters.file(kMaster).at("comp_present_id"));
    }
}

int presentStatus(Call& call, bool isEarned, int presentId) {
    constexpr int kNotEarned = -1, kWaiting = 0, kReceived = 1;
    if (!isEarned) return kNotEarned;
    // The box is searched by master id: 0 while such a present waits, 1 once none is left there.
    return isWaiting(call, presentId) ? kWaiting : kReceived;
}

Json describeBoard(Call& call) {
    Json missions = Json::array();
    for (const Json& mission : call.masters.list(kMaster, "mission_list")) {
        const bool isAchieved = call.state<Newcomer>().achieved.contains(mission.at("newcomer_mission_id"));
        missions.push_back({{out::kNewcomerMissionId, mission.at("newcomer_mission_id")},
                            {out::kNewcomerMissionFlg, isAchieved ? 1 : 0},
                            {out::kPresentFlg, presentStatus(call, isAchieved, mission.at("present_id"))}});
    }
    const int bonus = call.masters.file(kMaster).at("comp_present_id");
    return {{out::kTimestamp, call.state<Profile>().createdAt},
            {out::kAllCompPresentFlg, presentStatus(call, isComplete(call), bonus)},
            {out::kMissionList, missions}};
}

}  // namespace

void addNewcomerRules(Rules& rules) {
    rules.section<Newcomer>();
    rules.action("newcomerTop", describeBoard);
    rules.after("completeTicket", [](Call& call, Json& answer) {
        // A ticket completed without a partner does not count.
        if (call.state<Profile>().partner == kNoPartner) return;
        count(call, answer, &Newcomer::tickets, call.number(param::kTicketMstId));
    });
    rules.after("introduction",
                [](Call& call, Json& answer) { count(call, answer, &Newcomer::boards, gameDay(call.now)); });
    rules.after("setMinigame", [](Call& call, Json& answer) { count(call, answer, &Newcomer::trainings, 1); });
    rules.after("setGacha", [](Call& call, Json& answer) { count(call, answer, &Newcomer::draws, 1); });
    rules.after("mypage", [](Call& call, Json& answer) {
        answer[out::kNewFaceFlg] = isNewcomer(call) ? 1 : 0;
        count(call, answer, &Newcomer::days, gameDay(call.now));
    });
    rules.after("friendRequest", [](Call& call, Json& answer) {
        // Each player asked is a deed of its own, so one request can add several.
        for (const Json& entry : call.list(param::kFriendList)) {
            count(call, answer, &Newcomer::requests,
                  call.other(call.textInEntry(entry, param::kFriendSearchCode)).account.id());
        }
    });
    rules.after("readLetter", [](Call& call, Json& answer) {
        count(call, answer, &Newcomer::letters, call.number(param::kUserLetterId));
    });
}

}  // namespace server
