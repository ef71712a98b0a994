/*
 * Moves HTTP work off the main thread: `send` queues a request, `networkThread` takes the jobs
 * from the front one by one, and `dispatchResponseCallbacks` hands each response to its callback.
 * `queueMutex_` guards the queue and `delegateMutex_` the delegate, so a progress report does not
 * hold up a sender. The thread starts with the first request and runs until `stopThread` sets
 * `quit_` at process exit.
 */
#include "UtilClasses/Network/VQHttpClient.h"

#include <cstdlib>

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/CURLRaii.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/SpareThreads.h"
#include "engine/scene/Director.h"
#include "platform/Url.h"

VQHttpClient* VQHttpClient::getInstance() {
    // Never deleted, so the network thread and the exit handler can still use it while static
    // objects are being destroyed.
    static auto* instance = new VQHttpClient();
    return instance;
}

void VQHttpClient::send(VQHttpRequest* request) {
    if (!request) return;
    const std::lock_guard lock(queueMutex_);
    // After `stopThread` has joined, the thread is no longer joinable either; `quit_` keeps a late
    // request from starting a new one.
    if (!thread_.joinable() && !quit_) {
        thread_ = engine::spareThreads::run([this](std::stop_token) { networkThread(); });
        // A transfer must not go on while the process takes its libraries down.
        std::atexit([] { getInstance()->stopThread(); });
    }
    queue_.push_back({request, {}});
    wake_.notify_one();
}

void VQHttpClient::stopThread() {
    {
        const std::lock_guard lock(queueMutex_);
        // Set under the lock, so that it cannot fall between the thread's test of the condition
        // and its sleep, where the wake-up would be lost.
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void VQHttpClient::networkThread() {
    while (true) {
        std::unique_lock lock(queueMutex_);
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Released before the transfer, or every `send` would block until it ends.
        lock.unlock();
        const engine::PendingWork::Doing doing(job.pending);

        Print::log("the request URL is : %s", platform::url::forLog(job.request->getUrl()).c_str());
        // Read now, because the next statement moves the request out of the job.
        const bool reportsProgress = job.request->getRequestType() == VQHttpRequest::Type::Get;
        auto response = RefPtr<VQHttpResponse>::adopt(new VQHttpResponse(std::move(job.request)));
        CURLRaii(*response, [&](double now, double total) {
            if (reportsProgress) reportProgress(now, total);
            return !quit_;
        }).perform();
        // An answer of many actions takes a while to parse, which the main thread is spared: it only stores it.
        if (response->getHttpRequest()->parsesJson() && response->getResponseCode() == VQHttpResponse::kOk) {
            const VQHttpResponse::Bytes& body = *response->getResponseData();
            response->setResponseJson(JsonUtils::getMapFromJsonString(std::string(body.begin(), body.end())));
        }
        dispatchResponseCallbacks(std::move(response));
    }
}

void VQHttpClient::dispatchResponseCallbacks(RefPtr<VQHttpResponse> response) {
    const auto deliver = [this](VQHttpResponse* answered) {
        if (const auto& selector = answered->getHttpRequest()->getSelector()) selector(this, answered);
    };
    const bool deliversHere = response->getHttpRequest()->getThreadType() == VQHttpRequest::ThreadType::Network;
    if (deliversHere && !quit_) {
        deliver(response);
        engine::drainAutoreleasePool();
    }
    // The response goes to the main thread in either case, since whatever its callback holds must be released there.
    engine::Director::getInstance()->getScheduler()->post([deliver, deliversHere, response = std::move(response)] {
        if (!deliversHere) deliver(response);
    });
}

void VQHttpClient::setDelegate(VQHttpClientDelegate* delegate) {
    const std::lock_guard lock(delegateMutex_);
    delegate_ = delegate;
}

VQHttpClientDelegate* VQHttpClient::getDelegate() const {
    const std::lock_guard lock(delegateMutex_);
    return delegate_;
}

void VQHttpClient::reportProgress(double now, double total) const {
    // Held during the call, so `setDelegate` waits for a running report and the old delegate may
    // be destroyed afterwards. The delegate must not call `setDelegate` or `getDelegate` from its
    // report: the mutex is not recursive.
    const std::lock_guard lock(delegateMutex_);
    if (delegate_) delegate_->didDownloadProgressDetail(now, total);
}
