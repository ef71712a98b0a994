#pragma once

#include "server/core/Json.h"

namespace server {

/// The kinds of story mission, by the codes that the game knows them by.
enum class Mission {
    None = 0,
    TurningPoint = 17,
    AvatarTrial = 18,
    Elegance = 19,
    NormalEnd = 21,
    Viewpoint = 22,
    PresentBox = 34,
    ChoosePartner = 35,
    Letter = 41,
    SecretEnd = 42,
    FirstClear = 44,
};

/// One stop of the story: a ticket to read, a mission to complete or, with neither, the end (docs/content.md,
/// "The story's steps"). In a route, what is named by a number is numbered from the partner's id.
struct Step {
    std::string name;
    /// The condition under which the story stops here; empty for always.
    std::string when;
    int chapter = 0;
    /// The ticket's place in its chapter, plus 10 for a second version of it.
    int ticket = 0;
    Mission mission = Mission::None;
    /// Only where it is not the mission's code.
    int missionId = 0;
    /// The mission that a scene of the ticket completes.
    int sceneMission = 0;
    bool isFree = false;
    bool canStartAgain = false;
    /// Nothing is left to do but to start a new love.
    bool isOver = false;

    // How it is presented.
    int ticketEnd = 1;
    int ticketsInChapter = 0;
    int appeal = 0;

    // What finishing it brings.
    int ticketsLeft = -1;
    int present = 0;
    int letter = 0;
    int letterPresent = 0;
    int still = 0;
    int specialStory = 0;
    int secretWord = 0;
    int review = 0;
    int memento = 0;
    int ending = 0;

    /// Set by the list that it is read from.
    bool isInRoute = false;

    JSON_FIELDS(Step, name, when, chapter, ticket, mission, missionId, sceneMission, isFree, canStartAgain, isOver,
                ticketEnd, ticketsInChapter, appeal, ticketsLeft, present, letter, letterPresent, still, specialStory,
                secretWord, review, memento, ending)
};

}  // namespace server
