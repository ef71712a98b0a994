#pragma once

#include <optional>

#include "Models/Story/StoryType.h"
#include "UtilClasses/Prelude.h"

class ResourceDownloadClient;
struct StoryTicket;

/// Fetches a ticket's chapter before it is read, and what will be needed next while it is. Each pass has a client of
/// its own, so none disturbs another. Nothing is called back once this is gone.
class StoryDownloads final : public Ref {
public:
    /// Gets the chapter that holds the ticket, or nothing when none does.
    using Callback = std::function<void(std::optional<int> chapterId)>;

    static StoryDownloads* create() { return engine::make<StoryDownloads>(); }
    /// Has the version file, which every ticket's chapter is looked up in, read ahead on a worker.
    StoryDownloads();
    ~StoryDownloads() override { stop(); }

    /// Once a ticket of the main story is had, its next chapters follow in the background.
    void fetchTicket(const StoryTicket& ticket, Callback done);
    /// What the player's giving up on a ticket's download does, from the dialog that follows a failure.
    void setGiveUpCallback(std::function<void()> giveUp) { giveUp_ = std::move(giveUp); }
    /// The main story's next chapters, and during the tutorial the rest of the game's resources after them.
    void downloadNextChapter();
    void stop();

private:
    void fetchChapters(StoryType type, std::vector<int> chapterIds, int ticketId, Callback done);
    void downloadResource();
    ResourceDownloadClient* startBackgroundPass();

    WeakPtr<ResourceDownloadClient> backgroundClient_;
    std::function<void()> giveUp_;
};
