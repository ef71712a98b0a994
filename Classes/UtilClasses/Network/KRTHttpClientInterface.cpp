/*
 * Turns an address and its parameters into a `VQHttpRequest` and sorts the answer by its status.
 * `get` and `post` both end in `send`, which hands the request to the shared `VQHttpClient`; the
 * response returns through `callback` to the derived class's handlers. The byte limit and the body
 * file are read at sending, so they must be set before it.
 */
#include "UtilClasses/Network/KRTHttpClientInterface.h"

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/VQHttpClient.h"
#include "UtilClasses/Print.h"
#include "platform/Url.h"

void KRTHttpClientInterface::get(const std::string& url, const std::string& param,
                                 VQHttpRequest::ThreadType threadType) {
    // An empty `param` adds no "?"; "x=1" adds "?x=1".
    send(VQHttpRequest::Type::Get, param.empty() ? url : url + "?" + param, {}, threadType);
}

void KRTHttpClientInterface::post(const std::string& url, const std::string& body,
                                  VQHttpRequest::ThreadType threadType) {
    send(VQHttpRequest::Type::Post, url, body, threadType);
}

void KRTHttpClientInterface::send(VQHttpRequest::Type type, const std::string& url, const std::string& body,
                                  VQHttpRequest::ThreadType threadType) {
    const std::string userAgent = engine::format(
        "User-Agent: %s/%s (%s %s)", CommonUtility::getPlatform().c_str(), CommonUtility::getAppVersion().c_str(),
        CommonUtility::getDeviceName().c_str(), CommonUtility::getOSVersion().c_str());
    LOG("リクエストURL: %s", platform::url::forLog(url).c_str());
    if (type == VQHttpRequest::Type::Post) LOG("userAgent: %s", userAgent.c_str());

    auto* request = engine::make<VQHttpRequest>();
    request->setRequestType(type);
    request->setUrl(url);
    request->setRequestData(body);
    request->setHeaders({userAgent});
    request->setThreadType(threadType);
    request->setParsesJson(parsesJson());
    request->setMostBytes(mostBytes_);
    request->setBodyFile(bodyFile_);
    // The lambda holds a bare `this`, so the client must live until the answer comes.
    request->setResponseCallback(this, [this](VQHttpClient*, VQHttpResponse* response) { callback(response); });
    VQHttpClient::getInstance()->send(request);
}

void KRTHttpClientInterface::callback(VQHttpResponse* response) {
    const long code = response->getResponseCode();
    // Set before either handler runs, so that a handler can already ask about this response.
    isLastWaitedOut_ = response->isWaitedOut();
    if (code == VQHttpResponse::kOk) {
        didSuccessRequest(*response);
    } else {
        didFailRequest(code);
    }
}
