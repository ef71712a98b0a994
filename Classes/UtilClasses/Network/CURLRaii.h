#pragma once

#include "UtilClasses/Network/VQHttpResponse.h"
#include "engine/net/Curl.h"

/// One transfer on a libcurl handle of its own. Only the transport includes this.
class CURLRaii {
public:
    /// Gets the bytes received and expected, at least once a second; false abandons the transfer.
    using Progress = std::function<bool(double now, double total)>;

    CURLRaii(VQHttpResponse& response, Progress progress) : response_(response), progress_(std::move(progress)) {}
    ~CURLRaii();
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    /// Performs the response's request and fills the response in.
    void perform();

private:
    template <class Value>
    bool setOption(CURLoption option, Value value) {
        return engine::curl::calls().easy_setopt(handle_, option, value) == CURLE_OK;
    }
    bool init(const VQHttpRequest& request);
    bool setMethod(const VQHttpRequest& request);
    static int getProgressValueCallBack(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    VQHttpResponse& response_;
    Progress progress_;
    CURL* handle_ = engine::curl::calls().easy_init();
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};
