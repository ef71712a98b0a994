#pragma once

#include "UtilClasses/Prelude.h"

class VQHttpClient;
class VQHttpResponse;

/// One transfer for `VQHttpClient` to perform. It must not be changed once it has been sent.
class VQHttpRequest : public Ref {
public:
    enum class Type { Get = 0, Post = 1, Put = 2, Delete = 3, Unknown = 4 };
    /// Where the response callback runs.
    enum class ThreadType { Main = 0, Network = 1 };
    using Callback = std::function<void(VQHttpClient*, VQHttpResponse*)>;

    Type getRequestType() const { return type_; }
    void setRequestType(Type type) { type_ = type; }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getRequestData() const { return data_; }
    void setRequestData(std::string data) { data_ = std::move(data); }
    /// Whole header lines.
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    ThreadType getThreadType() const { return threadType_; }
    void setThreadType(ThreadType threadType) { threadType_ = threadType; }
    /// Whether a successful response is JSON, for the network thread to parse (`VQHttpResponse::getResponseJson`).
    bool parsesJson() const { return parsesJson_; }
    void setParsesJson(bool parsesJson) { parsesJson_ = parsesJson; }

    /// The request keeps `target` alive, and lets go of it on the main thread.
    void setResponseCallback(Ref* target, Callback selector) {
        target_ = target;
        selector_ = std::move(selector);
    }
    const Callback& getSelector() const { return selector_; }

private:
    Type type_ = Type::Unknown;
    std::string url_;
    std::string data_;
    std::vector<std::string> headers_;
    ThreadType threadType_ = ThreadType::Main;
    bool parsesJson_ = false;
    RefPtr<Ref> target_;
    Callback selector_;
};
