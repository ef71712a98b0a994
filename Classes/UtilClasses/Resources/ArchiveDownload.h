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

    /// The dialog after a failed download, whose only button runs `retry`; with `giveUp`, it offers that too.
    static void showFailureDialog(std::function<void()> retry, std::function<void()> giveUp = nullptr);
    /// Extracts an archive into `folder` of the writable folder, which must be made of plain names, and deletes it. An
    /// archive that unpacks to far more than `listedSize` is refused, and so is an entry that would land outside.
    static bool extract(const std::string& archivePath, const std::string& folder, int listedSize);

protected:
    /// How one archive fared, and how many milliseconds that took.
    struct Outcome {
        bool isExtracted = false;
        int downloadTime = 0;
        int unzipTime = 0;
    };

    /// Extracts the archive at `url` into `folder` of the writable folder, then calls `done` on the main thread. An
    /// archive that unpacks to far more than its listed size is refused.
    void fetchArchive(const std::string& url, const std::string& folder, int listedSize,
                      std::function<void(const Outcome&)> done);
    /// Starts over three times; after that, `askForNewVersion`.
    void retryProcess();
    /// If the client may ask the player: a dialog whose retry fetches the version file anew and starts over.
    void askForNewVersion();
    virtual void didRecreateQue() {}
    void didFinishAllDownload() const;
    void finish() const;

    ResourceDownloadClient& client() const { return *client_; }

private:
    RefPtr<ResourceDownloadClient> client_;
    FinishCallback finishCallback_;
    VQHttpRequest::ThreadType threadType_;
    int retryCount_ = 0;
};
