/*
 * Names the mission codes that the game tells apart; `MissionInfoModel` casts the stored number
 * straight to this type, so the values cannot be renumbered, and a code without a name passes
 * through unchanged.
 */
#pragma once

/// The server's code for a kind of story mission.
enum class StoryMissionType {
    None = 0,
    TurningPoint = 17,
    AvatarCheck = 18,
    ParameterCheck = 19,
    OpenedGacha = 20,
    RouteNormal = 21,
    SelectPOV = 22,
    DefaultAvatarsChange = 24,
    MyPageAppear = 25,
    TicketEnd = 26,
    TicketEndSecond = 27,
    TicketRecovery = 29,
    TicketEndThird = 34,
    SelectPrince = 35,
    MyPageButtonOpen = 38,
    LetterAnnouncement = 41,
    SecretInsufficient = 42,
    EnterRouteNormal = 43,
    EnterFirstClear = 44,
    TutorialFinished = 46,
    BothRouteFavorableMax = 47,
};
