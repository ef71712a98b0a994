/*
 * Brings the story folders of the requested chapters up to date. processDownload builds a queue
 * from the version file and the stored times, then downloadChapterQue works through it one archive
 * at a time, each extracted one starting the next. A failure goes to the base's didFail, and a
 * retry plans everything afresh.
 */
#include "UtilClasses/Resources/ChapterDownload.h"

#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "engine/base/FileUtils.h"

namespace {
std::string folderOf(int chapterId) {
    return engine::format("story/%d", chapterId);
}
}  // namespace

void ChapterDownload::processDownload() {
    if (chapterIds_.empty()) return finish();
    // Holding the pointer keeps the map alive while versions refers into it.
    const std::shared_ptr<const VariantMap> read = ResourceDownloadClient::getVersionFileMap();
    const VariantMap& versions = *read;
    const char* key = storyType_ == StoryType::Story ? "story" : "otherstory";
    if (!getValue(versions, key).isList()) {
        LOG("バージョン管理ファイルに%sがありません", key);
        return askForNewVersion();
    }

    chapterQueue_.clear();
    chapterLastUpdates_.clear();
    bool isAnyListed = false;
    // The |= calls planChapter for every id; a short-circuiting || would stop planning after the
    // first chapter found.
    for (const int chapterId : chapterIds_) isAnyListed |= planChapter(chapterId, getList(versions, key));
    if (!isAnyListed) {
        LOG("ダウンロードしたいチャプターが見つかりませんでした / チャプターID:%d", chapterIds_.front());
        if (client().getIsRetry()) {
            showFailureDialog([self = RefPtr(this)] { self->retryProcess(); }, client().getGiveUpCallback());
        }
        return;
    }
    chapterQueue_.empty() ? finish() : downloadChapterQue();
}

bool ChapterDownload::planChapter(int chapterId, const VariantList& chapters) {
    const auto chapter = std::ranges::find(chapters, chapterId,
                                           [](const Variant& entry) { return getInt(entry.asMap(), "chapter_id"); });
    if (chapter == chapters.end()) return false;

    // Forgetting the time keeps a folder that is only half refilled from counting as up to date.
    if (!engine::FileUtils::isFileExist(folderOf(chapterId))) ResourceDBHelper::updateTimeByChapterId(chapterId, 0);
    const int lastUpdate = ResourceDBHelper::getTimeByChapterId(chapterId);
    const VariantList& archives = getList(chapter->asMap(), "chapter_list");
    for (const Variant& archive : ResourceDownloadClient::getDownloadResourceInfoList(lastUpdate, archives)) {
        const VariantMap& entry = archive.asMap();
        chapterQueue_.push_back(
            {{getString(entry, "zip_url"), getString(entry, "zip_hash"), getInt(entry, "zip_size")}, chapterId});
        int& newest = chapterLastUpdates_[chapterId];
        // Keeps the latest time whatever the order of the list: 120, 150, 90 leaves 150.
        newest = std::max(newest, getInt(archive.asMap(), "zip_created_at"));
    }
    return true;
}

void ChapterDownload::downloadChapterQue() {
    if (chapterQueue_.empty()) {
        // Stored only when the whole queue is done, so a download broken off halfway keeps the old
        // times and its archives are planned again.
        for (const auto& [chapterId, time] : chapterLastUpdates_)
            ResourceDBHelper::updateTimeByChapterId(chapterId, time);
        return didFinishAllDownload();
    }
    const Archive& next = chapterQueue_.front();
    // The base holds a reference to this object until the callback has run, so capturing a bare
    // this is enough.
    fetchArchive(next.listed, folderOf(next.chapterId), [this](const Outcome& outcome) {
        if (!outcome.isExtracted) return didFail(outcome);
        chapterQueue_.pop_front();
        downloadChapterQue();
    });
}
