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
    /// An answer held in memory: far more than any the game's servers send, and little enough that what it parses
    /// into leaves the game well within its memory.
    static constexpr std::uint64_t kMostBytesInMemory = 8 << 20;
    /// A transfer that moves less than `kProgressBytes` in this time has stalled: no player waits longer.
    static constexpr int kStallSeconds = 20;
    static constexpr std::uint64_t kProgressBytes = 4 << 10;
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
    /// The longest body taken: one that is longer, or says that it will be, ends the transfer as a failure at once.
    std::uint64_t getMostBytes() const { return mostBytes_; }
    void setMostBytes(std::uint64_t mostBytes) { mostBytes_ = mostBytes; }
    /// When set, the body goes to this file rather than to memory, whole or not at all: it is written under a
    /// temporary name (`partialPath`), which takes the file's place only once a status of 200 has come whole.
    const std::string& getBodyFile() const { return bodyFile_; }
    void setBodyFile(std::string path) { bodyFile_ = std::move(path); }
    static constexpr std::string_view kPartialSuffix = ".part";
    static std::string partialPath(const std::string& path) { return path + std::string(kPartialSuffix); }
    /// Seconds in which a transfer must move `kProgressBytes`, or fail.
    int getStallSeconds() const { return stallSeconds_; }
    void setStallSeconds(int seconds) { stallSeconds_ = seconds; }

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
    std::uint64_t mostBytes_ = kMostBytesInMemory;
    std::string bodyFile_;
    int stallSeconds_ = kStallSeconds;
    RefPtr<Ref> target_;
    Callback selector_;
};
