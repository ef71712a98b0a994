#include "UtilClasses/Resources/DownloadClient.h"

#include <filesystem>
#include <mutex>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"

namespace {

std::string downloadFolder() {
    return CommonUtility::getWritablePath() + "download/";
}

}  // namespace

void DownloadClient::removePartialFiles() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(downloadFolder(), error)) {
        if (entry.path().string().ends_with(VQHttpRequest::kPartialSuffix))
            std::filesystem::remove(entry.path(), error);
    }
}

void DownloadClient::start(const std::string& url, Callback callback, VQHttpRequest::ThreadType threadType) {
    static std::once_flag firstOfTheRun;
    std::call_once(firstOfTheRun, removePartialFiles);
    url_ = url;
    callback_ = std::move(callback);
    CommonUtility::createDirectory(downloadFolder());
    // The transfer writes the file as it comes, so that no download is held in memory whole.
    auto* client = KRTHttpClient::create();
    // The request in flight keeps the client alive until its callback has run.
    const auto didAnswer = [self = RefPtr(this), client](const std::string&, long code, KRTHttpClient::Bytes* body) {
        if (body) {
            self->didSuccessDownload();
        } else {
            self->didFailDownload(code, client->isLastWaitedOut());
        }
    };
    client->setBodyFile(getFilePath());
    client->setMostBytes(mostBytes_);
    client->get(url, "", threadType, didAnswer);
}

std::string DownloadClient::getFilePath() const {
    // Downloads keep to a folder of their own, under names that the address has no say in, so that no address can
    // aim one at the saves. The same address keeps the same name, so a retry replaces its last attempt.
    const std::string name =
        createFileName_.empty() ? engine::format("%016zx", std::hash<std::string>{}(url_)) : createFileName_;
    return downloadFolder() + name;
}

void DownloadClient::didSuccessDownload() {
    if (const auto callback = callback_) callback(this, nullptr);
}

void DownloadClient::didFailDownload(long responseCode, bool isWaitedOut) {
    LOG("エラーレスポンスコード: %ld", responseCode);
    auto* error = RequestError::create();
    error->setResponseCode(responseCode);
    error->setWaitedOut(isWaitedOut);
    if (const auto callback = callback_) callback(this, error);
}
