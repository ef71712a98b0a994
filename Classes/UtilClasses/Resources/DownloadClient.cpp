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
    return CommonUtility::getWritablePath() +
           (createFileName_.empty() ? CommonUtility::getFileNameFromPath(url_) : createFileName_);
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
