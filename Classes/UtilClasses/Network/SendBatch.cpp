/*
 * Sends a batch through a client of its own and ties what follows to the life of its owner.
 * `sendBatch` moves the options into a `Batch`, which the client's callback holds and reports to
 * through `didEnd`. A failure goes on to `didFail`, whose dialog can send the batch again through
 * the same client.
 */
#include "UtilClasses/Network/SendBatch.h"

#include <memory>

#include "UtilClasses/Platform/SystemDialog.h"

namespace {

using UpdateType = KRTHttpClientApi::UpdateType;

SystemDialog::DialogType dialogTypeOf(ErrorDialog dialog) {
    if (dialog == ErrorDialog::RetryOnly) return SystemDialog::DialogType::RetryOnly;
    if (dialog == ErrorDialog::Acknowledge) return SystemDialog::DialogType::Acknowledge;
    // `None` does not get here, as `didFail` returns before it asks for a type.
    return SystemDialog::DialogType::CancelOrRetry;
}

/// One batch on its way. It is held by its client, which the request in flight or the error dialog holds in turn.
class Batch : public std::enable_shared_from_this<Batch> {
public:
    Batch(const Ref* owner, KRTHttpClientApi* client, BatchOptions options)
        : hasOwner_(owner != nullptr), owner_(owner), client_(client), options_(std::move(options)) {}

    void didEnd(UpdateType type, RequestError* error) {
        whileOwned([&] {
            if (type == UpdateType::Failed) {
                didFail(error);
            } else if (type == UpdateType::ResourcesChanged && options_.resourcesChanged) {
                // Without a `resourcesChanged`, this case falls to `done`, as do `Done` and
                // `NotSent`.
                options_.resourcesChanged();
            } else if (options_.done) {
                options_.done();
            }
        });
    }

private:
    void whileOwned(const std::function<void()>& action) const {
        // The strong reference keeps the owner alive while the action runs. `hasOwner_` tells an
        // owner that is gone from one never given, since both leave `owner` null.
        const RefPtr<const Ref> owner = owner_.get();
        if (action && (owner || !hasOwner_)) action();
    }

    void didFail(RequestError* error) {
        if (options_.intercept && options_.intercept(error)) return;
        if (options_.failed) options_.failed(error);
        if (options_.dialog == ErrorDialog::None) return whileOwned(options_.cancelled);

        auto* dialog = SystemDialog::create(dialogTypeOf(options_.dialog), error->getStorageFault());
        dialog->setMessage(error->getErrorMessage());
        // The batch has only a bare pointer to its client, as a strong one would close a cycle
        // through the client's callback. The retry therefore holds the client itself.
        dialog->setRetryCallback([self = shared_from_this(), client = RefPtr(client_)] {
            self->whileOwned(self->options_.retrying);
            // Checked anew, because `retrying` may have let the owner go.
            self->whileOwned([&] { client->retry(); });
        });
        dialog->setCancelCallback([self = shared_from_this()] { self->whileOwned(self->options_.cancelled); });
        dialog->show();
    }

    bool hasOwner_;
    WeakPtr<const Ref> owner_;
    KRTHttpClientApi* client_;
    BatchOptions options_;
};

}  // namespace

void sendBatch(const Ref* owner, VariantList requests, BatchOptions options) {
    auto* client = KRTHttpClientApi::create();
    client->setCache(options.useCache);
    client->setIsAutoRetry(options.autoRetry);
    client->setDelegate(options.delegate);
    // Read before `options` is moved from.
    const bool overlay = options.overlay;
    const auto batch = std::make_shared<Batch>(owner, client, std::move(options));
    client->post(
        std::move(requests), [batch](UpdateType type, RequestError* error) { batch->didEnd(type, error); }, overlay);
}
