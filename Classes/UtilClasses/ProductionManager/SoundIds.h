#pragma once

/// The ids, in the sound catalogue, of the sounds that the code itself plays.
namespace sound {

inline constexpr int kNone = -1;

inline constexpr int kBgmMain = 301;
inline constexpr int kBgmEventGacha = 302;
inline constexpr int kBgmMiniGame = 303;
inline constexpr int kBgmScenarioEvent = 304;

inline constexpr int kFirstClear = 101;
inline constexpr int kGateFanfare = 204;
inline constexpr int kQueenChallenge = 307;
inline constexpr int kResultExcellentBonus = 309;
inline constexpr int kResultExcellent = 310;
inline constexpr int kResultGood = 311;
inline constexpr int kOk = 312;
inline constexpr int kCancel = 313;
inline constexpr int kTab = 314;
inline constexpr int kProductionStart = 315;

// Loop values; any other plays once.
inline constexpr int kLoopForever = -1;
inline constexpr int kLoopAsCatalogued = -2;

}  // namespace sound
