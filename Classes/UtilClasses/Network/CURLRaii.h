#pragma once

#include <chrono>
#include <cstdio>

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
    using Clock = std::chrono::steady_clock;

    /// Where one kind of received bytes goes, and how many it may take.
    struct Sink {
        VQHttpResponse::Bytes* bytes = nullptr;
        std::FILE* file = nullptr;
        std::uint64_t taken = 0;
        std::uint64_t most = 0;
        bool isOver = false;
    };

    template <class Value>
    bool setOption(CURLoption option, Value value) {
        return engine::curl::calls().easy_setopt(handle_, option, value) == CURLE_OK;
    }
    bool init(const VQHttpRequest& request);
    bool setMethod(const VQHttpRequest& request);
    bool openBodyFile(const VQHttpRequest& request);
    /// Gives the file its name once the body has come whole, and removes what came of it otherwise.
    bool closeBodyFile(const VQHttpRequest& request, bool isWhole);
    /// Whether the transfer moved enough lately; false once it has stalled.
    bool isMoving(curl_off_t moved);
    static std::size_t take(char* data, std::size_t size, std::size_t count, void* sink);
    static int getProgressValueCallBack(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent);

    VQHttpResponse& response_;
    Progress progress_;
    Sink body_;
    Sink header_;
    Clock::time_point lastProgressTime_ = Clock::now();
    curl_off_t lastProgressBytes_ = 0;
    bool hasStalled_ = false;
    CURL* handle_ = engine::curl::calls().easy_init();
    curl_slist* headers_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};
