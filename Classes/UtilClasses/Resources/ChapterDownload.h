#pragma once

#include <deque>
#include <map>

#include "UtilClasses/Resources/ArchiveDownload.h"

/// Fetches what the version file has that is new for some story chapters. They count as downloaded only when all of
/// their archives are extracted.
class ChapterDownload final : public ArchiveDownload {
public:
    using StoryType = ResourceDownloadClient::StoryType;

    ChapterDownload(ResourceDownloadClient* client, FinishCallback finishCallback, VQHttpRequest::ThreadType threadType,
                    StoryType storyType, std::vector<int> chapterIds)
        : ArchiveDownload(client, std::move(finishCallback), threadType),
          storyType_(storyType),
          chapterIds_(std::move(chapterIds)) {}

    void processDownload() override;

private:
    struct Archive {
        Listed listed;
        int chapterId;
    };

    /// False when the chapter is not listed.
    bool planChapter(int chapterId, const VariantList& chapters);
    void downloadChapterQue();

    StoryType storyType_;
    std::vector<int> chapterIds_;
    std::deque<Archive> chapterQueue_;
    std::map<int, int> chapterLastUpdates_;
};
