#pragma once

#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/RequestError.h"

/// Fetches one address into a file of the download folder. It keeps itself alive until its callback has run.
class DownloadClient : public Ref {
public:
    /// The error is null on success. A file that cannot be written is a failure too.
    using Callback = std::function<void(DownloadClient*, RequestError*)>;

    static DownloadClient* create() { return engine::make<DownloadClient>(); }

    /// The file is written, and `callback` run, on the thread that `threadType` names.
    void start(const std::string& url, Callback callback, VQHttpRequest::ThreadType threadType);
    /// Starts again, ending on the main thread.
    void retry() { start(url_, callback_, VQHttpRequest::ThreadType::Main); }

    const std::string& getUrl() const { return url_; }
    /// By default the file has a name of its own, which the address cannot choose.
    void setCreateFileName(std::string name) { createFileName_ = std::move(name); }
    /// The full path of the file.
    std::string getFilePath() const;

private:
    void didSuccessDownload();
    void didFailDownload(long responseCode);

    std::string url_;
    std::string createFileName_;
    Callback callback_;
};
