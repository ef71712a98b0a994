#pragma once

#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/RequestError.h"

/// Fetches one address into a file of the download folder. It keeps itself alive until its callback has run.
class DownloadClient : public Ref {
public:
    /// The error is null on success. A file that cannot be written is a failure too.
    using Callback = std::function<void(DownloadClient*, RequestError*)>;

    /// Far more than any archive of the game, whose largest are a few megabytes.
    static constexpr std::uint64_t kMostFileBytes = 256 << 20;

    static DownloadClient* create() { return engine::make<DownloadClient>(); }
    /// Removes the files that transfers left half-written, which a killed run leaves behind. The first download of a
    /// run does so before it starts.
    static void removePartialFiles();

    /// The file is written, and `callback` run, on the thread that `threadType` names.
    void start(const std::string& url, Callback callback, VQHttpRequest::ThreadType threadType);
    /// Starts again, ending on the main thread.
    void retry() { start(url_, callback_, VQHttpRequest::ThreadType::Main); }

    const std::string& getUrl() const { return url_; }
    /// By default the file has a name of its own, which the address cannot choose.
    void setCreateFileName(std::string name) { createFileName_ = std::move(name); }
    /// The full path of the file.
    std::string getFilePath() const;
    /// The longest file taken, at most `kMostFileBytes`: a longer one fails the download, and leaves nothing behind.
    void setMostBytes(std::uint64_t mostBytes) { mostBytes_ = std::min(mostBytes, kMostFileBytes); }

private:
    void didSuccessDownload();
    void didFailDownload(long responseCode, bool isWaitedOut);

    std::string url_;
    std::string createFileName_;
    std::uint64_t mostBytes_ = kMostFileBytes;
    Callback callback_;
};
