#pragma once

#include "UtilClasses/Network/VQHttpRequest.h"

/// The outcome of one transfer.
class VQHttpResponse : public Ref {
public:
    using Bytes = std::vector<char>;
    static constexpr long kNoResponse = -1;
    static constexpr long kOk = 200;

    explicit VQHttpResponse(RefPtr<VQHttpRequest> request) : request_(std::move(request)) {}

    VQHttpRequest* getHttpRequest() const { return request_; }
    Bytes* getResponseData() { return &data_; }
    /// The header lines as they came, those of every response in a chain of redirects.
    Bytes* getResponseHeader() { return &header_; }
    /// The body, parsed on the network thread, where the request asked for that and the status is 200; else empty.
    const VariantMap& getResponseJson() const { return json_; }
    void setResponseJson(VariantMap json) { json_ = std::move(json); }
    long getResponseCode() const { return code_; }
    void setResponseCode(long code) { code_ = code; }
    /// True for a status from 200 to 299.
    bool isSucceed() const { return succeeded_; }
    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    /// Whether the transfer stalled or ran out of time, rather than being refused or cut: the player has waited for it.
    bool isWaitedOut() const { return waitedOut_; }
    void setWaitedOut(bool waitedOut) { waitedOut_ = waitedOut; }
    const std::string& getErrorBuffer() const { return errorText_; }
    void setErrorBuffer(std::string text) { errorText_ = std::move(text); }

private:
    RefPtr<VQHttpRequest> request_;
    Bytes data_;
    Bytes header_;
    VariantMap json_;
    long code_ = kNoResponse;
    bool succeeded_ = false;
    bool waitedOut_ = false;
    std::string errorText_;
};
