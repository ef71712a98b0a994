/*
 * Works through the queued archives one at a time. `downloadQue` starts the transfer of the oldest
 * row, `didDownload` books the result and calls `downloadQue` again, and the chain ends when the
 * selection reads back empty. The totals are taken once at the start, while the done counts grow
 * with each archive. Byte progress comes in on the network thread and is posted to the main
 * thread.
 */
#include "UtilClasses/Resources/QueueDownload.h"

#include "UtilClasses/Network/VQHttpClient.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/TimeCountManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"

void QueueDownload::processDownload() {
    doneFileCount_ = 0;
    totalFileCount_ = ResourceDBHelper::getCountDownloadQue(downloadType_);
    doneByteCount_ = 0;
    totalByteCount_ = ResourceDownloadClient::getDownloadSize(downloadType_);
    didDownloadProgress();
    reportBytes(0);
    downloadQue();
}

// The queue is read anew for each archive, so rows that a new version file added or dropped
// meanwhile are taken into account.
void QueueDownload::downloadQue() {
    if (client().isStopped()) return;
    const VariantList queue = ResourceDBHelper::getDownloadQue(downloadType_);
    if (queue.empty()) return didFinishAllDownload();

    if (client().getDelegate()) VQHttpClient::getInstance()->setDelegate(this);
    const VariantMap& row = queue.front().asMap();
    fetchArchive({getString(row, "url"), getString(row, "hash"), getInt(row, "size")}, getString(row, "type"),
                 [this, row](const Outcome& outcome) { didDownload(row, outcome); });
}

void QueueDownload::didDownload(const VariantMap& row, const Outcome& outcome) {
    // Comes before the outcome check, so that a failed transfer lets go of the transport's
    // delegate too.
    stopFollowingBytes();
    if (!outcome.isExtracted) return didFail(outcome);

    const std::string url = getString(row, "url");
    const std::string type = getString(row, "type");
    AdSDKSender::sendIntervalGoogleAnalytics("GetOneFile", outcome.downloadTime, url, "");
    AdSDKSender::sendIntervalGoogleAnalytics("UnZIPOneFile", outcome.unzipTime, url, "");

    auto* stopwatch = TimeCountManager::getInstance();
    stopwatch->startTimeCounter(url);
    // The row is still queued here: if the app dies within the hook, the next download fetches the
    // archive and runs the hook again.
    ResourceDownloadClient::runExtractedHook(type);
    // A new version file may have dropped the archive from the queue while it was on its way.
    if (const int createdAt = ResourceDBHelper::getCreateTime(url)) ResourceDBHelper::updateTimeByType(type, createdAt);
    ResourceDBHelper::removeDownloadQue(url);
    ResourceDBHelper::removeCreateTime(url);
    AdSDKSender::sendIntervalGoogleAnalytics("AfterUnZIPOneFile", stopwatch->finishTimeCounter(url), url, "");

    ++doneFileCount_;
    doneByteCount_ += getInt(row, "size");
    didDownloadProgress();
    downloadQue();
}

void QueueDownload::didDownloadProgress() const {
    if (auto* delegate = client().getDelegate()) delegate->didDownloadProgress(doneFileCount_, totalFileCount_);
}

void QueueDownload::didDownloadProgressDetail(double now, double /*total*/) {
    if (std::exchange(lastTransferBytes_, now) == now) return;
    engine::Director::getInstance()->getScheduler()->post([self = RefPtr(this), now] { self->reportBytes(now); });
}

void QueueDownload::reportBytes(double bytesOfCurrentFile) const {
    if (auto* delegate = client().getDelegate()) {
        // With 100 of 400 bytes done, a transfer that reaches 320 would add up to 420; the cap
        // reports 400.
        delegate->didDownloadProgressDetail(std::min(doneByteCount_ + bytesOfCurrentFile, totalByteCount_),
                                            totalByteCount_);
    }
}

void QueueDownload::stopFollowingBytes() {
    auto* transport = VQHttpClient::getInstance();
    // Another download may have become the delegate since, and must keep its progress.
    if (transport->getDelegate() == this) transport->setDelegate(nullptr);
}
