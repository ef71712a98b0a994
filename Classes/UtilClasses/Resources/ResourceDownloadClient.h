#pragma once

#include "UtilClasses/Network/KRTHttpClientApi.h"
#include "UtilClasses/Resources/DownloadType.h"
#include "UtilClasses/Resources/ResourceDownloadClientDelegate.h"

/// Keeps the downloaded resources up to date: turns the version file into a queue of archives, works that queue off,
/// and fetches story chapters on demand. A client keeps itself alive while it works.
///
/// The thread type says only where archives are written and extracted. The bookkeeping, the delegate and the finish
/// callback always run on the main thread.
class ResourceDownloadClient : public Ref {
public:
    using DownloadType = ::DownloadType;
    using ThreadType = VQHttpRequest::ThreadType;
    using didFinishDownloadCallback = std::function<void()>;
    /// Which list of the version file has the chapter.
    enum class StoryType { Story = 0, OtherStory = 1 };

    static ResourceDownloadClient* create() { return engine::make<ResourceDownloadClient>(); }

    /// Sets what follows each extracted archive of a resource type: the launch hook has "avatar" rebuild the avatar
    /// item database, and "sound" reload the sound catalogue.
    static void setExtractedHook(const std::string& type, std::function<void()> hook);
    static void runExtractedHook(const std::string& type);

    static void createTable();
    /// Starts the database afresh, with no rows.
    static void initTable();
    /// Makes ahead what `initTable` writes.
    static void prepareInitTable();
    static std::string getLatestHash();
    static bool isExistsDownloadQue(DownloadType downloadType);
    /// In bytes.
    static int getDownloadSize(DownloadType downloadType);
    /// Fetches the version file, rebuilds the queue and reports `ResourcesChanged`. Until that has worked nothing
    /// stored changes, and the player is asked to retry.
    static void createDownloadQueFromUrl(const std::string& url, const std::string& hash,
                                         KRTHttpClientApi::krtHttpClientApiCallback callback);
    /// Empty when the version file is missing or unreadable. It is read again only once its bytes have changed.
    static std::shared_ptr<const VariantMap> getVersionFileMap();
    /// Has the version file read and parsed on a worker, for what will ask for it soon.
    static void readVersionFileAhead();
    static void addDownloadQueByInfo(const VariantMap& versions);
    /// The archive entries made after `lastUpdate`.
    static VariantList getDownloadResourceInfoList(int lastUpdate, const VariantList& entries);
    /// Forgets the stored version and asks the game server for it again.
    static void recreateDownloadQue(KRTHttpClientApi::krtHttpClientApiCallback callback);
    /// A file of the writable folder, by its full path, that could not be read: when a type's archives put it there,
    /// it is removed and they are fetched again, in the background, once a launch. Any thread.
    static void fetchDamagedAgain(const std::string& fullPath);

    /// Works off a selection of the queue. `finishCallback` runs within the call when there is nothing to do.
    void download(didFinishDownloadCallback finishCallback, ThreadType threadType, DownloadType downloadType);
    /// Fetches what is new for the chapters. `finishCallback` runs within the call when nothing is.
    void downloadChapter(StoryType storyType, std::vector<int> chapterIds, didFinishDownloadCallback finishCallback,
                         ThreadType threadType);
    /// Ends `download` after the archive in flight, without its callback. Chapter downloads go on.
    void stop() { isStopped_ = true; }
    bool isStopped() const { return isStopped_; }

    /// Whether the player is asked to retry after three automatic retries. Otherwise the download ends in silence.
    bool getIsRetry() const { return isRetry_; }
    void setIsRetry(bool isRetry) { isRetry_ = isRetry; }
    /// When set, the dialog after a failed chapter download also lets the player give up, which runs this instead
    /// of the finish callback.
    void setGiveUpCallback(std::function<void()> giveUp) { giveUp_ = std::move(giveUp); }
    const std::function<void()>& getGiveUpCallback() const { return giveUp_; }
    ResourceDownloadClientDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ResourceDownloadClientDelegate* delegate) { delegate_ = delegate; }

private:
    bool isRetry_ = true;
    bool isStopped_ = false;
    std::function<void()> giveUp_;
    WeakPtr<ResourceDownloadClientDelegate> delegate_;
};
