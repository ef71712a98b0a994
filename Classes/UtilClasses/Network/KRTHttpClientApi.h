#pragma once

#include "UtilClasses/Network/KRTHttpClientApiDelegate.h"
#include "UtilClasses/Network/KRTHttpClientInterface.h"
#include "UtilClasses/Network/LoadingType.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Network/RequestError.h"

class ApiAnswerStore;
class ApiPresenter;

/// The client of the game server: posts a batch of actions, stores the answers and reports once, on the main thread.
/// An answer that announces maintenance or requires a newer app is never reported: its popup takes over.
/// Screens use it through `sendBatch`.
class KRTHttpClientApi : public KRTHttpClientInterface {
public:
    enum class UpdateType {
        /// Nothing was left to send.
        NotSent = 0,
        Done = 1,
        /// Done, and the download queue was rebuilt for new resources.
        ResourcesChanged = 2,
        Failed = 3,
    };
    /// The error is null unless the batch failed.
    using krtHttpClientApiCallback = std::function<void(UpdateType, RequestError*)>;

    static KRTHttpClientApi* create() { return engine::make<KRTHttpClientApi>(); }

    /// Neither is owned, and either may be null.
    static void setAnswerStore(ApiAnswerStore* store);
    static void setPresenter(ApiPresenter* presenter);

    /// The entries whose action has not been answered within the last hour.
    static VariantList getNoCacheActions(const VariantList& entries);
    /// The server time of the action's latest answer in this run, or 0.
    static int getLastRequestTime(const std::string& action);
    /// Notes that the actions of an answer's elements were answered at `time`.
    static void addRequestInfo(const VariantList& elements, int time);
    /// The address that the batch's actions call for.
    static std::string getUrl(const VariantList& entries);

    /// One batch at a time.
    void post(VariantList entries, krtHttpClientApiCallback callback, bool showLoading,
              LoadingType loadingType = LoadingType::Simple);
    void retry() override;

    /// An error status is re-sent three times before it is reported.
    void setIsAutoRetry(bool isAutoRetry) { isAutoRetry_ = isAutoRetry; }
    /// Sends only `getNoCacheActions` of a batch.
    void setCache(bool cache) { cache_ = cache; }
    void setDelegate(KRTHttpClientApiDelegate* delegate) { delegate_ = delegate; }

private:
    void autoRetry();
    void sendStored();
    void hideLoading() const;

    bool parsesJson() const override { return true; }
    void didSuccessRequest(VQHttpResponse& response) override;
    void didFailRequest(long code) override;
    /// Whether the answer has a header, and keeps within the bounds of what is kept from it and of what the models
    /// would store.
    static bool isSound(const VariantMap& answer);
    void handleAnswer(long code, const VariantMap& answer);
    void acceptAnswer(const VariantMap& header, const VariantList& elements);
    /// Takes a copy of the callback, which may post the next batch on this client.
    void reportSuccess(krtHttpClientApiCallback callback, UpdateType type) const;
    void reportError(long code, int status, const std::string& message) const;
    /// The answer came, but the device could not store it.
    void reportStorageFault(StorageCheck::Fault fault) const;

    std::string url_;
    std::string param_;
    /// A batch that could not be sent for want of the device's id; its body is made once the id is there.
    VariantList unsent_;
    krtHttpClientApiCallback callback_;
    WeakPtr<KRTHttpClientApiDelegate> delegate_;
    LoadingType loadingType_ = LoadingType::Simple;
    bool isLoading_ = false;
    bool isAutoRetry_ = false;
    bool cache_ = false;
    int autoRetryCount_ = 0;
};
