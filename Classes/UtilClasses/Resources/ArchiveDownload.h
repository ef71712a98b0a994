#pragma once

#include "UtilClasses/Resources/ResourceDownloadClient.h"

/// One download of a `ResourceDownloadClient`, from its start to its finish callback. The base fetches and extracts
/// single archives and owns the rule for retries; it is kept alive by the transfer or the dialog that it waits for.
class ArchiveDownload : public Ref {
public:
    using FinishCallback = ResourceDownloadClient::didFinishDownloadCallback;

    ArchiveDownload(ResourceDownloadClient* client, FinishCallback finishCallback, VQHttpRequest::ThreadType threadType)
        : client_(client), finishCallback_(std::move(finishCallback)), threadType_(threadType) {}

    /// Works out what is still to be fetched, and starts on it.
    virtual void processDownload() = 0;

    /// The dialog after a failed download, whose only button runs `retry`; with `giveUp`, it offers that too. When the
    /// writable folder is read-only, or has no room for `bytes` more, the dialog says so.
    static void showFailureDialog(std::function<void()> retry, std::function<void()> giveUp = nullptr,
                                  std::uint64_t bytes = 0);
    /// Extracts an archive into `folder` of the writable folder, which must be made of plain names, and deletes it. An
    /// archive that unpacks to far more than `listedSize` is refused, and so is an entry that would land outside.
    static bool extract(const std::string& archivePath, const std::string& folder, int listedSize);
    /// Whether the file's SHA-256 is `hash`, in hexadecimal. An empty hash matches nothing.
    static bool hasHash(const std::string& path, const std::string& hash);

protected:
    /// An archive as the version file lists it.
    struct Listed {
        std::string url;
        std::string hash;
        int size = 0;
    };
    /// How one archive fared, and how many milliseconds that took.
    struct Outcome {
        bool isExtracted = false;
        /// Twice fetched, and neither time the archive that the version file lists.
        bool isMismatched = false;
        /// The transfer stalled or ran out of time: the player has waited as long as a player waits.
        bool isWaitedOut = false;
        int downloadTime = 0;
        int unzipTime = 0;
    };

    /// Fetches the archive, checks it against its hash and extracts it into `folder` of the writable folder, then
    /// calls `done` on the main thread. One that is not what the list says is removed unused and fetched once more.
    void fetchArchive(const Listed& archive, const std::string& folder, std::function<void(const Outcome&)> done);
    /// After an archive that failed: one that came wrong twice, or whose transfer the player has waited out, asks the
    /// player at once; anything else, such as a dropped connection, retries.
    void didFail(const Outcome& outcome);
    /// Starts over three times; after that, `askForNewVersion`.
    void retryProcess();
    /// If the client may ask the player: a dialog whose retry fetches the version file anew and starts over.
    void askForNewVersion();
    virtual void didRecreateQue() {}
    void didFinishAllDownload() const;
    void finish() const;

    ResourceDownloadClient& client() const { return *client_; }

private:
    void fetchArchive(const Listed& archive, const std::string& folder, std::function<void(const Outcome&)> done,
                      bool isSecondTry);

    RefPtr<ResourceDownloadClient> client_;
    FinishCallback finishCallback_;
    VQHttpRequest::ThreadType threadType_;
    int retryCount_ = 0;
    /// The listed size of the last archive fetched, and so of the one that failed.
    int lastListedSize_ = 0;
};
