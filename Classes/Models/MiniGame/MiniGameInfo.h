#pragma once

/// The outcomes of the queen training and its challenge.
struct MiniGameInfo {
    /// The bonus also pays gacha points.
    enum class TrainingResultType { Good = 0, Excellent = 1, ExcellentBonus = 2 };
    /// Any value but `Success` is a miss.
    enum class ChallengeResultType { Miss = 0, Success = 1 };
};
