/*
 * Remembers the latest request with its callback, so that it can be sent again and its answer can
 * be matched to it. Both get and post store it and send it through the base class, whose success
 * and failure hooks end in report.
 */
#include "UtilClasses/Network/KRTHttpClient.h"

#include "UtilClasses/Print.h"

void KRTHttpClient::get(const std::string& url, const std::string& param, VQHttpRequest::ThreadType threadType,
                        Callback callback) {
    // Stored before sending, because sendLast and report read everything from last_.
    last_ = {VQHttpRequest::Type::Get, url, param, std::move(callback)};
    sendLast(threadType);
}

void KRTHttpClient::post(const std::string& url, const std::string& body, VQHttpRequest::ThreadType threadType,
                         Callback callback) {
    last_ = {VQHttpRequest::Type::Post, url, body, std::move(callback)};
    sendLast(threadType);
}

void KRTHttpClient::retry() {
    // The first call's thread type is not stored, so a retry uses Main whatever that was.
    sendLast(VQHttpRequest::ThreadType::Main);
}

void KRTHttpClient::sendLast(VQHttpRequest::ThreadType threadType) {
    if (last_.type == VQHttpRequest::Type::Post) {
        KRTHttpClientInterface::post(last_.url, last_.param, threadType);
    } else {
        KRTHttpClientInterface::get(last_.url, last_.param, threadType);
    }
}

void KRTHttpClient::didSuccessRequest(VQHttpResponse& response) {
    report(response.getResponseCode(), response.getResponseData());
}

void KRTHttpClient::didFailRequest(long code) {
    LOG("エラーレスポンスコード: %ld", code);
    report(code, nullptr);
}

void KRTHttpClient::report(long code, Bytes* body) const {
    // A copy, since the callback may send this client's next request.
    const Exchange answered = last_;
    if (answered.callback) answered.callback(answered.url, code, body);
}
