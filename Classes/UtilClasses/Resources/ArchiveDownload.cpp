#include "UtilClasses/Resources/ArchiveDownload.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>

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

/// The SHA-256 of the file, in hexadecimal; empty when it cannot be read. Read a piece at a time.
std::string sha256Of(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        EVP_DigestUpdate(context.get(), buffer, file.gcount());
    if (file.bad()) return {};
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), hash, &length);
    std::string text;
    for (unsigned int i = 0; i < length; ++i) text += engine::format("%02x", hash[i]);
    return text;
}

}  // namespace

bool ArchiveDownload::hasHash(const std::string& path, const std::string& hash) {
    const std::string actual = sha256Of(path);
    return !hash.empty() && std::ranges::equal(actual, hash, [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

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

void ArchiveDownload::showFailureDialog(std::function<void()> retry, std::function<void()> giveUp,
                                        std::uint64_t bytes) {
    using enum SystemDialog::DialogType;
    const StorageCheck::Fault fault = StorageCheck::check(bytes);
    auto* dialog = SystemDialog::create(giveUp ? CancelOrRetry : RetryOnly, fault);
    if (fault == StorageCheck::Fault::None) dialog->setMessage("ダウンロードに失敗しました");
    dialog->setRetryCallback(std::move(retry));
    if (giveUp) dialog->setCancelCallback(std::move(giveUp));
    dialog->show();
}

void ArchiveDownload::fetchArchive(const Listed& archive, const std::string& folder,
                                   std::function<void(const Outcome&)> done) {
    fetchArchive(archive, folder, std::move(done), false);
}

void ArchiveDownload::fetchArchive(const Listed& archive, const std::string& folder,
                                   std::function<void(const Outcome&)> done, bool isSecondTry) {
    lastListedSize_ = archive.size;
    auto* stopwatch = TimeCountManager::getInstance();
    stopwatch->startTimeCounter(archive.url);
    const auto didDownload = [=, self = RefPtr(this)](DownloadClient* downloader, RequestError* error) {
        auto* scheduler = engine::Director::getInstance()->getScheduler();
        Outcome outcome{.isWaitedOut = error && error->isWaitedOut(),
                        .downloadTime = stopwatch->finishTimeCounter(archive.url)};
        const std::string path = downloader->getFilePath();
        if (!error && !hasHash(path, archive.hash)) {
            LOG_ERROR("ダウンロードしたファイルが一覧と一致しません: %s", archive.url.c_str());
            std::remove(path.c_str());
            if (!isSecondTry) return scheduler->post([=] { self->fetchArchive(archive, folder, done, true); });
            outcome.isMismatched = true;
        } else if (!error) {
            stopwatch->startTimeCounter(archive.url);
            outcome.isExtracted = extract(path, folder, archive.size);
            outcome.unzipTime = stopwatch->finishTimeCounter(archive.url);
            // A retry fetches it anew, so it would only take room, which may be what it failed for.
            if (!outcome.isExtracted) std::remove(path.c_str());
        }
        scheduler->post([self, done, outcome] { done(outcome); });
    };
    auto* downloader = DownloadClient::create();
    // The version file says how long the archive is; one that does not say is held to the downloads' own bound.
    if (archive.size > 0) downloader->setMostBytes(archive.size);
    downloader->start(archive.url, didDownload, threadType_);
}

void ArchiveDownload::didFail(const Outcome& outcome) {
    // The same address would only bring the same bytes again: the version file itself has to change. A transfer that
    // stalled has cost the player all the patience there is; trying it unasked would make the wait four times as long.
    outcome.isMismatched || outcome.isWaitedOut ? askForNewVersion() : retryProcess();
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
    // Room for the archive and for what it unpacks to.
    showFailureDialog([didAnswer] { ResourceDownloadClient::recreateDownloadQue(didAnswer); },
                      client_->getGiveUpCallback(), 2 * static_cast<std::uint64_t>(std::max(lastListedSize_, 0)));
}

void ArchiveDownload::didFinishAllDownload() const {
    LOG("全てのマスターをダウンロード終了");
    finish();
}

void ArchiveDownload::finish() const {
    if (finishCallback_) finishCallback_();
}
