#include "UtilClasses/Network/CURLRaii.h"

#include "UtilClasses/Network/VQHttpClient.h"
#include "UtilClasses/Print.h"

namespace {

constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 5;

std::size_t append(char* data, std::size_t size, std::size_t count, void* sink) {
    auto& bytes = *static_cast<VQHttpResponse::Bytes*>(sink);
    bytes.insert(bytes.end(), data, data + size * count);
    return size * count;
}

}  // namespace

CURLRaii::~CURLRaii() {
    engine::curl::calls().easy_cleanup(handle_);
    engine::curl::calls().slist_free_all(headers_);
}

void CURLRaii::perform() {
    const VQHttpRequest& request = *response_.getHttpRequest();
    const CURLcode result =
        init(request) && setMethod(request) ? engine::curl::calls().easy_perform(handle_) : CURLE_FAILED_INIT;
    long code = VQHttpResponse::kNoResponse;
    if (result == CURLE_OK) {
        engine::curl::calls().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
        LOG("CURLのコード: %ld", code);
    } else {
        LOG("CURLの処理に失敗しました: %d", result);
        response_.setErrorBuffer(errorBuffer_[0] ? errorBuffer_ : engine::curl::calls().easy_strerror(result));
    }
    response_.setResponseCode(code);
    response_.setSucceed(code >= 200 && code <= 299);
}

bool CURLRaii::init(const VQHttpRequest& request) {
    for (const auto& line : request.getHeaders()) headers_ = engine::curl::calls().slist_append(headers_, line.c_str());
    // Addresses come from the server's answers too, and must not reach local files or other protocols.
    return handle_ && setOption(CURLOPT_ERRORBUFFER, errorBuffer_) && setOption(CURLOPT_PROTOCOLS_STR, "http,https") &&
           setOption(CURLOPT_TIMEOUT, long{VQHttpClient::getTimeoutForRead()}) &&
           setOption(CURLOPT_CONNECTTIMEOUT, long{VQHttpClient::getTimeoutForConnect()}) &&
           setOption(CURLOPT_NOSIGNAL, 1L) && setOption(CURLOPT_HTTPHEADER, headers_) &&
           setOption(CURLOPT_URL, request.getUrl().c_str()) && setOption(CURLOPT_WRITEFUNCTION, append) &&
           setOption(CURLOPT_WRITEDATA, response_.getResponseData()) && setOption(CURLOPT_HEADERFUNCTION, append) &&
           setOption(CURLOPT_HEADERDATA, response_.getResponseHeader()) && setOption(CURLOPT_NOPROGRESS, 0L) &&
           setOption(CURLOPT_XFERINFOFUNCTION, getProgressValueCallBack) && setOption(CURLOPT_XFERINFODATA, this);
}

bool CURLRaii::setMethod(const VQHttpRequest& request) {
    const auto setBody = [&] {
        return setOption(CURLOPT_POSTFIELDS, request.getRequestData().c_str()) &&
               setOption(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getRequestData().size()));
    };
    switch (request.getRequestType()) {
        case VQHttpRequest::Type::Get:
            return setOption(CURLOPT_FOLLOWLOCATION, 1L) &&
                   setOption(CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond) &&
                   setOption(CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        case VQHttpRequest::Type::Post: return setOption(CURLOPT_POST, 1L) && setBody();
        case VQHttpRequest::Type::Put: return setOption(CURLOPT_CUSTOMREQUEST, "PUT") && setBody();
        case VQHttpRequest::Type::Delete:
            return setOption(CURLOPT_CUSTOMREQUEST, "DELETE") && setOption(CURLOPT_FOLLOWLOCATION, 1L);
        case VQHttpRequest::Type::Unknown: break;
    }
    return false;
}

int CURLRaii::getProgressValueCallBack(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    return static_cast<CURLRaii*>(self)->progress_(static_cast<double>(now), static_cast<double>(total)) ? 0 : 1;
}
