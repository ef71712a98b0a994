#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "UtilClasses/Network/VQHttpClientDelegate.h"
#include "UtilClasses/Network/VQHttpResponse.h"
#include "engine/base/PendingWork.h"

/// The HTTP transport: one network thread performs the requests one at a time, in the order of sending.
class VQHttpClient {
public:
    static VQHttpClient* getInstance();

    /// Queues `request`; its callback runs exactly once, on the thread that it names.
    void send(VQHttpRequest* request);

    /// Not owned. Once `setDelegate` has returned, the delegate before it is not called any more.
    void setDelegate(VQHttpClientDelegate* delegate);
    VQHttpClientDelegate* getDelegate() const;

    static constexpr int getTimeoutForConnect() { return kTimeoutSeconds; }
    static constexpr int getTimeoutForRead() { return kTimeoutSeconds; }

private:
    static constexpr int kTimeoutSeconds = 600;

    struct Job {
        RefPtr<VQHttpRequest> request;
        engine::PendingWork pending;
    };

    VQHttpClient() = default;
    void networkThread();
    void dispatchResponseCallbacks(RefPtr<VQHttpResponse> response);
    void reportProgress(double now, double total) const;
    void stopThread();

    std::mutex queueMutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::atomic<bool> quit_ = false;
    std::jthread thread_;

    mutable std::mutex delegateMutex_;
    VQHttpClientDelegate* delegate_ = nullptr;
};
