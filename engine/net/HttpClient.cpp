#include "engine/net/HttpClient.h"

#include <atomic>
#include <memory>

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/net/Curl.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 32 << 20;

/// The download thread, and the handle that keeps its connections open from one picture to the next.
class Downloader {
public:
    Downloader() : curl_(curl::calls().easy_init(), curl::calls().easy_cleanup) {}
    /// Cuts the transfer under way short, so that the program can end.
    ~Downloader() { isStopping_ = true; }

    void add(std::function<void()> job) { queue_.add(std::move(job)); }

    HttpResponse fetch(const std::string& url) {
        HttpResponse response{url, 0, {}};
        CURL* curl = curl_.get();
        curl::calls().easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl::calls().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl::calls().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl::calls().easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl::calls().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl::calls().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl::calls().easy_setopt(curl, CURLOPT_TIMEOUT, kTransferSeconds);
        curl::calls().easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl::calls().easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        curl::calls().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl::calls().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldAbort);
        curl::calls().easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        if (curl::calls().easy_perform(curl) != CURLE_OK) return {url, 0, {}};
        curl::calls().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        return response;
    }

private:
    static std::size_t append(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    static int shouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Downloader*>(self)->isStopping_;
    }

    std::atomic<bool> isStopping_ = false;
    std::unique_ptr<CURL, void (*)(CURL*)> curl_;
    /// Last, so that the thread ends before the rest goes.
    BackgroundQueue queue_;
};

}  // namespace

void httpGet(std::string url, std::function<void(const HttpResponse&)> completion) {
    Director* director = Director::getInstance();
    static Downloader downloader;
    downloader.add([director, url = std::move(url), completion = std::move(completion)]() mutable {
        director->getScheduler()->post([response = downloader.fetch(url), completion = std::exchange(completion, {})] {
            if (completion) completion(response);
        });
    });
}

}  // namespace engine
