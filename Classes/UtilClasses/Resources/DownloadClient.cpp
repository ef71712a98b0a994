#include "UtilClasses/Resources/DownloadClient.h"

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"
#include "engine/base/FileUtils.h"

void DownloadClient::start(const std::string& url, Callback callback, VQHttpRequest::ThreadType threadType) {
    url_ = url;
    callback_ = std::move(callback);
    const auto didAnswer = [self = RefPtr(this)](const std::string&, long code, KRTHttpClient::Bytes* body) {
        if (body && engine::FileUtils::writeFile(self->getFilePath(), std::string_view(body->data(), body->size()))) {
            self->didSuccessDownload();
        } else {
            self->didFailDownload(code);
        }
    };
    KRTHttpClient::create()->get(url, "", threadType, didAnswer);
}

std::string DownloadClient::getFilePath() const {
    // Downloads keep to a folder of their own, under names that the address has no say in, so that no address can
    // aim one at the saves. The same address keeps the same name, so a retry replaces its last attempt.
    const std::string name =
        createFileName_.empty() ? engine::format("%016zx", std::hash<std::string>{}(url_)) : createFileName_;
    return CommonUtility::getWritablePath() + "download/" + name;
}

void DownloadClient::didSuccessDownload() {
    if (const auto callback = callback_) callback(this, nullptr);
}

void DownloadClient::didFailDownload(long responseCode) {
    LOG("エラーレスポンスコード: %ld", responseCode);
    auto* error = RequestError::create();
    error->setResponseCode(responseCode);
    if (const auto callback = callback_) callback(this, error);
}
