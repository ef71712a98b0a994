#pragma once

#include "server/core/Rules.h"

namespace server {

inline constexpr int kNoPartner = 15;

/// Who the player is, and the balances that several features share.
struct Profile {
    static constexpr char kSection[] = "profile";
    static constexpr int kMaxTickets = 5;
    static constexpr int kMaxStamina = 100;
    static constexpr int kMaxLove = 100;

    Time createdAt = 0;
    std::string nickname;
    /// What the player says of herself to other players.
    std::string introduction;
    bool isTutorialFinished = false;
    /// No "top" has been answered yet on this game day.
    bool isFirstLoginOfDay = true;
    int partner = kNoPartner;
    int gold = 0;
    int points = 0;
    int tickets = kMaxTickets;
    int stamina = kMaxStamina;
    int loveA = 0;
    int loveB = 0;
    int gachaPoints = 0;
    /// What the parameter check asks for; it starts again with each love story.
    int elegance = 0;
    int totalElegance = 0;
    /// The charm of the avatar items bought so far.
    int charm = 0;
    int roomLimit = 50;
    int gardenLimit = 50;
    int friendLimit = 20;

    JSON_FIELDS(Profile, createdAt, nickname, introduction, isTutorialFinished, isFirstLoginOfDay, partner, gold,
                points, tickets, stamina, loveA, loveB, gachaPoints, elegance, totalElegance, charm, roomLimit,
                gardenLimit, friendLimit)
};

/// The player record's actions. Other features fill in their own keys of "status", "badge", "footer" and "mypage".
void addProfileRules(Rules& rules);

}  // namespace server
