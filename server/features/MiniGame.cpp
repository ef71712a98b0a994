/*
 * Runs the trainings against seeded rivals and the challenge that may follow one. `train` pays the
 * stamina, draws the result, grants the gain, adds a history row and may offer a challenge;
 * `answerChallenge` accepts or declines it, and `settleChallenge` draws its outcome and amends
 * that same row. The `challenge` field links the three requests, going from `kNone` to `kOffered`
 * to `kAccepted` and back. The rival listing, the rival check and the queued draw are open to
 * other features too.
 */
#include "server/features/MiniGame.h"

#include <algorithm>
#include <random>

#include "server/core/Calendar.h"
#include "server/features/Profile.h"
#include "server/features/social/Portraits.h"

namespace server {
namespace {

using Training = MiniGame::Training;

struct Gain {
    int gold;
    int elegance;
    int gachaPoints;
};
// The bonus replaces the excellent gain and is not added to it: 200 gold and 10 elegance as
// before, with 10 gacha points on top.
constexpr Gain kGood{100, 5, 0}, kExcellent{200, 10, 0}, kBonus{200, 10, 10};
constexpr Gain kChallengeWon{100, 20, 0}, kChallengeLost{0, 0, 0};

// Takes from the one queue in the player's state, so queued outcomes are used up in the order in
// which `train` and `settleChallenge` ask.
bool chance(Call& call, double probability) {
    return drawChance(call, call.state<MiniGame>().queued, probability);
}

void grant(Call& call, const Gain& gain) {
    Profile& profile = call.state<Profile>();
    profile.gold += gain.gold;
    profile.elegance += gain.elegance;
    profile.totalElegance += gain.elegance;
    profile.gachaPoints += gain.gachaPoints;
}

Json describe(Call& call) {
    return {{out::kExcellentCount, call.state<MiniGame>().excellentCount},
            {out::kFriendList,
             listRivals(call, out::kMinigamePoint, [](Call& rival) { return rival.state<Profile>().elegance; })}};
}

Rows<Training>& historyOf(Call& call) {
    return call.rows(MiniGame::kHistory);
}

Json describeHistory(Call& call) {
    Json list = Json::array();
    std::vector<const Training*> trainings = historyOf(call).all();
    // The rows come oldest first, so they are walked backwards to list the newest at the top.
    for (auto newest = trainings.rbegin(); newest != trainings.rend(); ++newest) {
        const Training& training = **newest;
        list.push_back({{out::kResult, training.result},
                        {out::kTimestamp, training.at},
                        {out::kTotalGold, training.totalGold},
                        {out::kAddGold, training.addedGold},
                        {out::kTotalMinigameP, training.totalElegance},
                        {out::kTrainingMinigameP, training.trainingElegance},
                        {out::kChallengeMinigameP, training.challengeElegance},
                        {out::kTotalGachaP, training.totalGachaPoints},
                        {out::kAddGachaP, training.addedGachaPoints}});
    }
    return {{out::kMinigameList, list}};
}

// Must follow `grant`, because the totals are copied from the profile as it stands. With twenty
// rows kept, a twenty-first pushes out the oldest. The row's `challengeElegance` stays 0 until a
// challenge is settled.
void record(Call& call, int result, const Gain& gain) {
    const Profile& profile = call.state<Profile>();
    Rows<Training>& history = historyOf(call);
    history.add({.result = result,
                 .at = call.now,
                 .totalGold = profile.gold,
                 .addedGold = gain.gold,
                 .totalElegance = profile.elegance,
                 .trainingElegance = gain.elegance,
                 .totalGachaPoints = profile.gachaPoints,
                 .addedGachaPoints = gain.gachaPoints});
    while (history.size() > MiniGame::kHistoryLength) history.eraseFirst();
}

/// A better-dressed player trains excellently more often than her rival.
Json train(Call& call) {
    // The rival is checked before any stamina is spent.
    Call rival = namedRival(call);
    Profile& profile = call.state<Profile>();
    require(profile.stamina >= MiniGame::kStaminaCost, "体力が足りません。");

    MiniGame& game = call.state<MiniGame>();
    profile.stamina -= MiniGame::kStaminaCost;
    const int lead = profile.charm - rival.state<Profile>().charm;
    // Equal charm gives 0.5 and a lead of 40 gives 0.7. From a lead of 100 the result is certain
    // and from -100 it is impossible, since `drawChance` clamps the value.
    const bool isExcellent = chance(call, 0.5 + lead / 200.0);
    // The count rises only for an excellent result, as `&&` skips the increment otherwise; a good
    // training neither adds to it nor resets it. At a count of 4, the next excellent training
    // makes 5 and carries the bonus.
    const bool isBonus = isExcellent && ++game.excellentCount >= MiniGame::kExcellentsForBonus;
    if (isBonus) game.excellentCount = 0;
    const Gain& gain = isBonus ? kBonus : isExcellent ? kExcellent : kGood;
    grant(call, gain);
    record(call, isBonus ? MiniGame::kExcellentBonus : isExcellent ? MiniGame::kExcellent : MiniGame::kGood, gain);
    // A bonus training offers no challenge and, as `&&` stops early, takes nothing from the queue.
    // The assignment also drops a challenge still open from an earlier training.
    game.challenge = !isBonus && chance(call, 0.5) ? MiniGame::kOffered : MiniGame::kNone;

    // A bonus is reported here as excellent plus a flag of its own, while the history row stores
    // `kExcellentBonus`.
    return {{out::kResult, isExcellent ? MiniGame::kExcellent : MiniGame::kGood},
            {out::kExcellentbonusFlg, isBonus ? 1 : 0},
            {out::kAppealId, -1},
            {out::kAddMinigamePoint, gain.elegance},
            {out::kAddGachaPoint, gain.gachaPoints},
            {out::kAddGold, gain.gold},
            {out::kChallengeFlg, game.challenge == MiniGame::kOffered ? 1 : 0}};
}

Json answerChallenge(Call& call) {
    const int selection = call.number(param::kSelection);
    if (selection != 0 && selection != 1) throw GameError::badRequest();
    MiniGame& game = call.state<MiniGame>();
    // Only an offered challenge can be answered, so a second answer is refused, whether the first
    // was yes or no.
    require(game.challenge == MiniGame::kOffered, "クイーンチャレンジはありません。");
    game.challenge = selection == 1 ? MiniGame::kAccepted : MiniGame::kNone;
    return Json::object();
}

Json settleChallenge(Call& call) {
    MiniGame& game = call.state<MiniGame>();
    // A new training overwrites `challenge`, so an accepted one belongs to the newest row, which
    // is edited in place through this pointer.
    Training* const last = historyOf(call).findNewest();
    require(game.challenge == MiniGame::kAccepted && last, "クイーンチャレンジはありません。");
    // Cleared before the draw, so that one acceptance is settled once.
    game.challenge = MiniGame::kNone;
    const bool isWon = chance(call, 0.5);
    const Gain& gain = isWon ? kChallengeWon : kChallengeLost;
    grant(call, gain);

    Training& training = *last;
    // Read after `grant`, to include the prize. An excellent training with a won challenge ends
    // with `addedGold` 200 + 100 = 300 and `challengeElegance` 20, while `totalElegance` keeps its
    // value from before the challenge.
    training.totalGold = call.state<Profile>().gold;
    training.addedGold += gain.gold;
    training.challengeElegance = gain.elegance;
    return {{out::kMinigameResult, isWon ? 1 : 0},
            {out::kChallengeResult, training.result == MiniGame::kGood ? MiniGame::kGood : MiniGame::kExcellent},
            {out::kAddMinigamePoint, gain.elegance},
            {out::kAddGachaPoint, gain.gachaPoints},
            {out::kAddGold, gain.gold}};
}

/// A regular player has trained on the last few days, and her last training followed a won challenge. Her elegance
/// has started again with her present love story since.
void rememberTrainings(Call& call, Preset preset) {
    if (preset != Preset::Regular) return;
    const Profile& profile = call.state<Profile>();
    // Three more excellent trainings reach the bonus at five.
    call.state<MiniGame>().excellentCount = 2;
    // Oldest first, as they were added.
    const Training trainings[] = {
        {.result = MiniGame::kExcellent,
         .at = call.now - 2 * kSecondsPerDay,
         .totalGold = profile.gold - 400,
         .addedGold = kExcellent.gold,
         .totalElegance = 30,
         .trainingElegance = kExcellent.elegance,
         .totalGachaPoints = profile.gachaPoints},
        {.result = MiniGame::kGood,
         .at = call.now - kSecondsPerDay,
         .totalGold = profile.gold - 300,
         .addedGold = kGood.gold,
         .totalElegance = 35,
         .trainingElegance = kGood.elegance,
         .totalGachaPoints = profile.gachaPoints},
        {.result = MiniGame::kExcellent,
         .at = call.now - 2 * kSecondsPerHour,
         .totalGold = profile.gold,
         .addedGold = kExcellent.gold + kChallengeWon.gold,
         .totalElegance = 45,
         .trainingElegance = kExcellent.elegance,
         .challengeElegance = kChallengeWon.elegance,
         .totalGachaPoints = profile.gachaPoints},
    };
    // The rows agree with each other: gold goes from 400 below the present balance to 300 below
    // with the 100 of the second row, then up to the balance with the 300 of the third. Elegance
    // goes 30, 35, 45 by the training gains alone.
    for (const Training& training : trainings) historyOf(call).add(training);
}

}  // namespace

// A queued outcome is returned whatever the probability, and the random generator is left
// untouched.
bool drawChance(Call& call, std::vector<bool>& queued, double probability) {
    if (!queued.empty()) {
        const bool outcome = queued.front();
        queued.erase(queued.begin());
        return outcome;
    }
    // `std::bernoulli_distribution` requires a probability from 0 to 1, and callers may pass a
    // value outside it.
    return std::bernoulli_distribution(std::clamp(probability, 0.0, 1.0))(call.random());
}

Call namedRival(Call& call) {
    const std::string code = call.text(param::kFriendSearchCode);
    // The player's own code is refused before the other account is looked up.
    require(code != call.account.code(), "ライバルが見つかりません。");
    Call rival = call.other(code);
    // Another player, however plainly dressed, would make every result excellent.
    require(std::ranges::count(call.seededPlayers(), rival.account.id()) > 0, "ライバルが見つかりません。");
    return rival;
}

std::vector<int> chooseRivals(Call& call) {
    constexpr std::size_t kRivals = 3;
    std::vector<int> others;
    for (const int id : call.seededPlayers()) {
        if (id != call.account.id()) others.push_back(id);
    }
    // Shuffling everyone before cutting to three gives each candidate the same chance. With fewer
    // than three, all are returned.
    std::shuffle(others.begin(), others.end(), call.random());
    others.resize(std::min(others.size(), kRivals));
    return others;
}

// Each call chooses afresh, so two listings may show different rivals. `score` runs once for each
// rival, with the rival's own `Call`.
Json listRivals(Call& call, const char* scoreKey, const std::function<int(Call& rival)>& score) {
    Json list = Json::array();
    for (const int id : chooseRivals(call)) {
        Call rival = call.other(id);
        const Profile& profile = rival.state<Profile>();
        list.push_back({{out::kThumbnailFilename, avatarThumbnailUrl(rival)},
                        {out::kNickname, profile.nickname},
                        {out::kAvatarPoint, profile.charm},
                        {scoreKey, score(rival)},
                        {out::kFriendSearchCode, rival.account.code()}});
    }
    return list;
}

// The history is registered as rows of its own, next to the section that holds the count, the
// challenge and the queue.
void addMiniGameRules(Rules& rules) {
    rules.section<MiniGame>();
    rules.rows<MiniGame>(MiniGame::kHistory);
    rules.onNewAccount(rememberTrainings);
    rules.action("minigame", describe);
    rules.action("minigameHistory", describeHistory);
    rules.action("setMinigame", train);
    rules.action("minigameChallenge", answerChallenge);
    rules.action("challengeResult", settleChallenge);
}

}  // namespace server
