#pragma once

#include "UtilClasses/Network/KRTHttpClientInterface.h"

/// The client for every address but the game server's. One request at a time.
class KRTHttpClient : public KRTHttpClientInterface {
public:
    /// `url` is without the query. `body` is null unless `code` is 200, and lasts only for the call; it is empty when
    /// the body went to a file (`setBodyFile`).
    using Callback = std::function<void(const std::string& url, long code, Bytes* body)>;

    static KRTHttpClient* create() { return engine::make<KRTHttpClient>(); }

    void get(const std::string& url, const std::string& param, VQHttpRequest::ThreadType threadType, Callback callback);
    void post(const std::string& url, const std::string& body, VQHttpRequest::ThreadType threadType, Callback callback);
    void retry() override;

private:
    struct Exchange {
        VQHttpRequest::Type type = VQHttpRequest::Type::Get;
        std::string url;
        std::string param;
        Callback callback;
    };

    void sendLast(VQHttpRequest::ThreadType threadType);
    void didSuccessRequest(VQHttpResponse& response) override;
    void didFailRequest(long code) override;
    void report(long code, Bytes* body) const;

    Exchange last_;
};
