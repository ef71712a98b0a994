#pragma once

#include "UtilClasses/Network/VQHttpResponse.h"

/// The base of the HTTP clients: sends a request and sorts its response into success (200) and failure.
/// The request in flight keeps its client alive, so a caller may send and forget.
class KRTHttpClientInterface : public Ref {
public:
    using Bytes = VQHttpResponse::Bytes;

    /// Sends the last request again, unchanged. Its answer comes on the main thread.
    virtual void retry() = 0;

    /// Whether the last request failed by stalling or running out of time (`VQHttpResponse::isWaitedOut`).
    bool isLastWaitedOut() const { return isLastWaitedOut_; }

    /// The longest body that the client's requests take (`VQHttpRequest::setMostBytes`).
    void setMostBytes(std::uint64_t mostBytes) { mostBytes_ = mostBytes; }
    /// Has the client's requests write their bodies to this file (`VQHttpRequest::setBodyFile`).
    void setBodyFile(std::string path) { bodyFile_ = std::move(path); }

protected:
    /// `param` is the query, already escaped.
    void get(const std::string& url, const std::string& param, VQHttpRequest::ThreadType threadType);
    void post(const std::string& url, const std::string& body, VQHttpRequest::ThreadType threadType);

    /// Whether a successful response is JSON, which the network thread then parses for `didSuccessRequest`.
    virtual bool parsesJson() const { return false; }
    /// A response of status 200.
    virtual void didSuccessRequest(VQHttpResponse& response) = 0;
    /// `code` is the HTTP status, or -1 without a response.
    virtual void didFailRequest(long code) = 0;

private:
    void send(VQHttpRequest::Type type, const std::string& url, const std::string& body,
              VQHttpRequest::ThreadType threadType);
    void callback(VQHttpResponse* response);

    std::uint64_t mostBytes_ = VQHttpRequest::kMostBytesInMemory;
    std::string bodyFile_;
    bool isLastWaitedOut_ = false;
};
