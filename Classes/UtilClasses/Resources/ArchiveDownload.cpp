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

bool extract(const std::string& archivePath, const std::string& folder) {
    if (!ZipClient::staysInside(folder)) return false;
    std::string path = CommonUtility::getWritablePath();
    for (const auto& piece : CommonUtility::split(folder, "/")) {
        path += piece + "/";
        CommonUtility::createDirectory(path);
    }
    LOG("解凍する : %s", archivePath.c_str());
    return ZipClient::unzip(archivePath, path);
}

}  // namespace

void ArchiveDownload::showFailureDialog(std::function<void()> retry) {
    auto* dialog = SystemDialog::create(SystemDialog::DialogType::RetryOnly);
    dialog->setMessage("ダウンロードに失敗しました");
    dialog->setRetryCallback(std::move(retry));
    dialog->show();
}

void ArchiveDownload::fetchArchive(const std::string& url, const std::string& folder,
                                   std::function<void(const Outcome&)> done) {
    auto* stopwatch = TimeCountManager::getInstance();
    stopwatch->startTimeCounter(url);
    const auto didDownload = [=, self = RefPtr(this)](DownloadClient* downloader, RequestError* error) {
        Outcome outcome{.downloadTime = stopwatch->finishTimeCounter(url)};
        if (!error) {
            stopwatch->startTimeCounter(url);
            outcome.isExtracted = extract(downloader->getFilePath(), folder);
            outcome.unzipTime = stopwatch->finishTimeCounter(url);
        }
        engine::Director::getInstance()->getScheduler()->post([self, done, outcome] { done(outcome); });
    };
    DownloadClient::create()->start(url, didDownload, threadType_);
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
    showFailureDialog([didAnswer] { ResourceDownloadClient::recreateDownloadQue(didAnswer); });
}

void ArchiveDownload::didFinishAllDownload() const {
    LOG("全てのマスターをダウンロード終了");
    finish();
}

void ArchiveDownload::finish() const {
    if (finishCallback_) finishCallback_();
}
