#pragma once

#include <string>

#include "Models/Story/StoryType.h"
#include "UtilClasses/Prelude.h"

/// What the story screen's arguments say about the ticket it plays, and where the player goes once it has ended.
struct StoryTicket {
    static constexpr int kNoEvent = -1;

    /// Where the screen leads once the ticket has been read through.
    enum class WayOut {
        /// The server is told, and says what follows.
        Report,
        MyPage,
        NewcomerTop,
        /// The link that the ticket was opened with.
        ActionUrl,
        /// Back to the screen that the story was opened over.
        Previous,
        /// A kind of story that leads nowhere.
        Unexpected,
    };

    static StoryTicket from(const VariantMap& arguments);
    bool isEvent() const { return scenarioEventId != kNoEvent; }
    /// A story over another screen is never resumed, and must not take the main story's place.
    bool isResumable() const { return isEvent() || type == StoryType::Main; }
    WayOut wayOut() const;

    int chapterId = 0;
    int id = 0;
    StoryType type = StoryType::Main;
    int scenarioEventId = kNoEvent;
    bool resumes = false;
    bool isPushed = false;
    int endType = -1;
    std::string actionUrl;
};
