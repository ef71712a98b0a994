#pragma once

#include "UtilClasses/Network/VQHttpClientDelegate.h"
#include "UtilClasses/Resources/ArchiveDownload.h"

/// Works off a selection of the download queue, oldest archive first, and reports its progress. A row leaves the queue
/// only once its archive is extracted, so an interrupted download resumes where it stopped.
class QueueDownload final : public ArchiveDownload, private VQHttpClientDelegate {
public:
    QueueDownload(ResourceDownloadClient* client, FinishCallback finishCallback, VQHttpRequest::ThreadType threadType,
                  DownloadType downloadType)
        : ArchiveDownload(client, std::move(finishCallback), threadType), downloadType_(downloadType) {}
    ~QueueDownload() override { stopFollowingBytes(); }

    void processDownload() override;

private:
    void downloadQue();
    void didDownload(const VariantMap& row, const Outcome& outcome);
    void didRecreateQue() override { downloadType_ = DownloadType::All; }

    void didDownloadProgress() const;
    void didDownloadProgressDetail(double now, double total) override;
    void reportBytes(double bytesOfCurrentFile) const;
    void stopFollowingBytes();

    DownloadType downloadType_;
    int doneFileCount_ = 0;
    int totalFileCount_ = 0;
    double doneByteCount_ = 0;
    double totalByteCount_ = 0;
    /// The network thread's own.
    double lastTransferBytes_ = 0;
};
