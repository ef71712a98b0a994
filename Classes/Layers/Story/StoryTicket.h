#pragma once

#include <optional>
#include <string>

#include "Models/Story/StoryType.h"
#include "UtilClasses/Prelude.h"

class StoryModelManager;
class StorySceneModel;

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
    /// The scene stored for a ticket read halfway, where it resumes: none when it starts at its first scene, or its
    /// script has no such scene.
    std::optional<int> sceneToResume(const StoryModelManager& script) const;
    /// A ticket that resumes asks first, over the backdrop, where to go on from, unless the player is reading on.
    bool asksWhereToResume() const;
    /// The scene that the answer the server recorded for this ticket leads to, of the choices that `scene` ends with,
    /// for a ticket read again after its answer was sent: none when it recorded none. The record is used up.
    std::optional<int> takeRecordedAnswer(const StorySceneModel& scene) const;

    int chapterId = 0;
    int id = 0;
    StoryType type = StoryType::Main;
    int scenarioEventId = kNoEvent;
    bool resumes = false;
    bool isPushed = false;
    int endType = -1;
    std::string actionUrl;
};
