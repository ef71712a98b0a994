#include "UtilClasses/Resources/ArchiveDownload.h"

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/DownloadClient.h"
#include "UtilClasses/Resources/ZipClient.h"
#include "UtilClasses/TimeCountManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kAutomaticRetries = 3;

/// Archives hold pictures and sounds that are compressed already, so they unpack to little more than their size.
constexpr std::uint64_t kUnpackedPerListedByte = 16, kUnpackedSlackBytes = 1 << 20;

}  // namespace

bool ArchiveDownload::extract(const std::string& archivePath, const std::string& folder, int listedSize) {
    const auto pieces = CommonUtility::split(folder, "/");
    if (pieces.empty() || !std::ranges::all_of(pieces, ZipClient::isPlainName)) {
        Print::log("フォルダの外には解凍できません: %s", folder.c_str());
        return false;
    }
    std::string path = CommonUtility::getWritablePath();
    for (const auto& piece : pieces) {
        path += piece + "/";
        CommonUtility::createDirectory(path);
    }
    LOG("解凍する : %s", archivePath.c_str());
    const std::uint64_t mostBytes = kUnpackedPerListedByte * std::max(listedSize, 0) + kUnpackedSlackBytes;
    return ZipClient::unzip(archivePath, path, mostBytes);
}

void ArchiveDownload::showFailureDialog(std::function<void()> retry, std::function<void()> giveUp) {
    using enum SystemDialog::DialogType;
    auto* dialog = SystemDialog::create(giveUp ? CancelOrRetry : RetryOnly);
    dialog->setMessage("ダウンロードに失敗しました");
    dialog->setRetryCallback(std::move(retry));
    if (giveUp) dialog->setCancelCallback(std::move(giveUp));
    dialog->show();
}

void ArchiveDownload::fetchArchive(const std::string& url, const std::string& folder, int listedSize,
                                   std::function<void(const Outcome&)> done) {
    auto* stopwatch = TimeCountManager::getInstance();
    stopwatch->startTimeCounter(url);
    const auto didDownload = [=, self = RefPtr(this)](DownloadClient* downloader, RequestError* error) {
        Outcome outcome{.downloadTime = stopwatch->finishTimeCounter(url)};
        if (!error) {
            stopwatch->startTimeCounter(url);
            outcome.isExtracted = extract(downloader->getFilePath(), folder, listedSize);
            outcome.unzipTime = stopwatch->finishTimeCounter(url);
        }
        engine::Director::getInstance()->getScheduler()->post([self, done, outcome] { done(outcome); });
    };
    auto* downloader = DownloadClient::create();
    // The version file says how long the archive is; one that does not say is held to the downloads' own bound.
    if (listedSize > 0) downloader->setMostBytes(listedSize);
    downloader->start(url, didDownload, threadType_);
}

void ArchiveDownload::retryProcess() {
    if (retryCount_ >= kAutomaticRetries) return askForNewVersion();
    ++retryCount_;
    processDownload();
}

void ArchiveDownload::askForNewVersion() {
    if (!client_->getIsRetry()) return;
    const auto didAnswer = [self = RefPtr(this)](KRTHttpClientApi::UpdateType type, RequestError*) {
        // Without an answer the queue is empty, which must not pass for finished.
        if (type == KRTHttpClientApi::UpdateType::Failed) return self->askForNewVersion();
        self->retryCount_ = 0;
        self->didRecreateQue();
        self->processDownload();
    };
    showFailureDialog([didAnswer] { ResourceDownloadClient::recreateDownloadQue(didAnswer); },
                      client_->getGiveUpCallback());
}

void ArchiveDownload::didFinishAllDownload() const {
    LOG("全てのマスターをダウンロード終了");
    finish();
}

void ArchiveDownload::finish() const {
    if (finishCallback_) finishCallback_();
}
