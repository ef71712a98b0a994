/*
 * Fetches URLs in the background through one reused curl handle and posts each response to the
 * director's scheduler, where the completion runs. A failed transfer is reported as status 0 with
 * an empty body, whereas an HTTP error such as 404 keeps its own status. Curl's callbacks collect
 * the body, read the picture's density from the headers and stop the transfer when the program
 * ends.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/Log.h"
#include "engine/net/Curl.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 30;
constexpr long kMaxRedirects = 5;
// 32 shifted left by 20 is 33,554,432 bytes, or 32 MiB.
constexpr std::size_t kMaxBodyBytes = 32 << 20;

/// The download thread, and the handle that keeps its connections open from one picture to the next.
class Downloader {
public:
    // `calls` waits here until the library is loaded, so the first request may pause its caller
    // for that long.
    Downloader() : curl_(curl::calls().easy_init(), curl::calls().easy_cleanup) {}
    /// Cuts the transfer under way short, so that the program can end.
    ~Downloader() { isStopping_ = true; }

    void add(std::function<void()> job) { queue_.add(std::move(job)); }

    HttpResponse fetch(const std::string& url, float pixelScale) {
        HttpResponse response{url, 0, {}};
        CURL* curl = curl_.get();
        const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
            pixelScale > 1 ? curl::calls().slist_append(nullptr, format("DPR: %g", pixelScale).c_str()) : nullptr,
            curl::calls().slist_free_all);
        // Options persist on the reused handle. At a scale of 1 or less the list is null, and no
        // header of an earlier request is sent.
        curl::calls().easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl::calls().easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
        curl::calls().easy_setopt(curl, CURLOPT_HEADERDATA, &response);
        curl::calls().easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl::calls().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl::calls().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl::calls().easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps libcurl from using signals for its timeouts, which do not suit a program with
        // several threads.
        curl::calls().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl::calls().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl::calls().easy_setopt(curl, CURLOPT_TIMEOUT, kTransferSeconds);
        curl::calls().easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl::calls().easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        // Progress reporting is off by default, and without it `shouldAbort` would not be called.
        curl::calls().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl::calls().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldAbort);
        curl::calls().easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        const CURLcode result = curl::calls().easy_perform(curl);
        // The handle outlives `headers`, which is freed on return, so it must not keep pointing at
        // the list.
        curl::calls().easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
        // Discards whatever part of the body had arrived before the failure.
        if (result != CURLE_OK) return {url, 0, {}};
        curl::calls().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        return response;
    }

private:
    /// Each header of each answer, one at a time; a redirection's are followed by the next answer's.
    static std::size_t readHeader(char* data, std::size_t, std::size_t size, void* target) {
        constexpr std::string_view kDensity = "content-dpr:";
        const std::string_view line(data, size);
        auto* response = static_cast<HttpResponse*>(target);
        // A status line opens each answer, so a density sent with a redirection does not carry
        // over to the picture it leads to.
        if (line.starts_with("HTTP/")) response->pixelDensity = 1;
        // Header names may come in any case, so the line is lowered for the comparison; `kDensity`
        // has to stay in lower case.
        if (line.size() > kDensity.size() &&
            std::ranges::equal(line.substr(0, kDensity.size()), kDensity,
                               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            // From "Content-DPR: 2.0" `strtof` skips the space and reads 2. Text that is no number
            // gives 0, which fails the range check and leaves the density as it was.
            const float density = std::strtof(std::string(line.substr(kDensity.size())).c_str(), nullptr);
            if (density >= 1 && density <= 4) response->pixelDensity = density;
        }
        return size;
    }

    static std::size_t append(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl fail the transfer, so a body over the limit
        // comes back as status 0, not cut short.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    static int shouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // Any value other than 0 makes curl abort the transfer.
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
    // The pixel scale is read here, on the caller's thread, and travels with the job.
    downloader.add([director, url = std::move(url), pixelScale = director->getPixelScale(),
                    completion = std::move(completion)]() mutable {
        director->getScheduler()->post(
            [response = downloader.fetch(url, pixelScale), completion = std::exchange(completion, {})] {
                if (completion) completion(response);
            });
    });
}

}  // namespace engine
