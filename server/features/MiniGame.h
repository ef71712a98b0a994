#pragma once

#include <functional>

#include "server/core/Rules.h"

namespace server {

/// The queen training: trainings against other players, the queen challenge that may follow one, and their history.
struct MiniGame {
    static constexpr char kSection[] = "minigame";
    static constexpr int kStaminaCost = 20;
    /// The training that completes this many excellent ones carries the bonus, and the count starts again.
    static constexpr int kExcellentsForBonus = 5;
    static constexpr std::size_t kHistoryLength = 20;

    enum Result { kGood = 0, kExcellent = 1, kExcellentBonus = 2 };
    /// Where the challenge offered by the last training stands.
    enum Challenge { kNone = 0, kOffered = 1, kAccepted = 2 };

    struct Training {
        int result = kGood;
        Time at = 0;
        int totalGold = 0;
        /// Of the training and its challenge together.
        int addedGold = 0;
        /// The player's elegance after the training, before any challenge.
        int totalElegance = 0;
        int trainingElegance = 0;
        int challengeElegance = 0;
        int totalGachaPoints = 0;
        int addedGachaPoints = 0;
        JSON_FIELDS(Training, result, at, totalGold, addedGold, totalElegance, trainingElegance, challengeElegance,
                    totalGachaPoints, addedGachaPoints)
    };

    /// The newest `kHistoryLength` trainings, shown newest first.
    static constexpr RowList<Training> kHistory{.section = kSection, .field = "history", .isNewestFirst = true};
    int excellentCount = 0;
    int challenge = kNone;
    /// What the next chances give, in the order drawn, before chance decides: whether a training is excellent,
    /// whether it offers the challenge, whether the challenge is won. For tests and demonstrations.
    std::vector<bool> queued;
    JSON_FIELDS(MiniGame, excellentCount, challenge, queued)
};

/// The first of `queued`, which it takes, or else a draw that is true with `probability`.
bool drawChance(Call& call, std::vector<bool>& queued, double probability);
/// A few of the other players, in an order of chance, for the player to measure herself against.
std::vector<int> chooseRivals(Call& call);
/// The rival that the request names by "friend_search_code", which must be one that `chooseRivals` may offer; fails
/// the batch for anyone else.
Call namedRival(Call& call);
/// The rivals as the mini games list them, each with her picture, name, charm and `scoreKey` = `score(rival)`.
Json listRivals(Call& call, const char* scoreKey, const std::function<int(Call& rival)>& score);

void addMiniGameRules(Rules& rules);

}  // namespace server
