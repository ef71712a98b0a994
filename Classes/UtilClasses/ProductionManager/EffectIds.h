/*
 * Gives names to plain numbers that must agree with the catalogue's rows. Nothing here checks
 * them; `findEffectInfo` logs an error and returns null for an id that the catalogue lacks.
 */
#pragma once

/// The ids, in the effect catalogue, of the full-screen effects that the code itself plays.
namespace effect {

inline constexpr int kFirstClear = 101;
inline constexpr int kLoginBonus = 102;
inline constexpr int kGateCleared = 103;
inline constexpr int kGateEntry = 104;
inline constexpr int kEventGacha = 105;
inline constexpr int kSingleGacha = 108;
inline constexpr int kMultipleGacha = 109;
inline constexpr int kTrainingResult = 110;
inline constexpr int kCharacterSelectEntry = 111;
inline constexpr int kGachaUnlock = 112;
// The two routes' ids have no fixed distance: the normal end goes from 113 to 116, the turning
// point from 114 to 115.
inline constexpr int kNormalEndFirstRoute = 113;
inline constexpr int kTurningPointFirstRoute = 114;
inline constexpr int kTurningPointOtherRoute = 115;
inline constexpr int kNormalEndOtherRoute = 116;
inline constexpr int kSecretEnd = 117;
inline constexpr int kTurningPointEntry = 118;
inline constexpr int kRareItem = 119;
inline constexpr int kQueenChallenge = 121;
inline constexpr int kQueenChallengeResult = 122;
inline constexpr int kRoomAvatarChange = 123;
inline constexpr int kGardenAvatarChange = 124;

}  // namespace effect
