#pragma once

#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/KRTHttpClientApi.h"

/// The dialog that follows a failed batch. It shows the server's message, and its retry sends the same body again.
enum class ErrorDialog { CancelOrRetry, RetryOnly, Acknowledge, None };

/// What to do when a batch ends, and how to send it. Everything is optional.
struct BatchOptions {
    /// The answers are stored (or nothing needed sending).
    std::function<void()> done;
    /// Runs in place of `done` when the answer also brought new resources to download.
    std::function<void()> resourcesChanged;
    /// Sees every failure first. True means that it has dealt with it: no dialog, no `failed`, no `cancelled`.
    std::function<bool(RequestError*)> intercept;
    /// An attempt failed; runs before the dialog.
    std::function<void(RequestError*)> failed;
    /// The player chose to retry; runs before the batch leaves again.
    std::function<void()> retrying;
    /// The batch is given up: its dialog was closed without a retry, or it has none. Undo busy flags here.
    std::function<void()> cancelled;

    ErrorDialog dialog = ErrorDialog::CancelOrRetry;
    /// Shows the simple loading overlay meanwhile.
    bool overlay = true;
    /// Leaves out the actions that were answered within the last hour.
    bool useCache = false;
    /// Re-sends three times on an error status before that counts as a failure.
    bool autoRetry = false;
    KRTHttpClientApiDelegate* delegate = nullptr;
};

/// Sends `requests` (made by `Request::getRequestParam`) to the game server. Answers are always stored, but nothing in
/// `options` is called, and no dialog shown, once `owner` is gone. Something that lives for ever passes null.
///
///     sendBatch(this, {Request::getRequestParam(action::kSetPresent, {{"type", 1}}),
///     Request::getRequestParam(action::kBadge)},
///               {.done = [this] { showResult(); }, .cancelled = [this] { isReceiving_ = false; }});
void sendBatch(const Ref* owner, VariantList requests, BatchOptions options = {});
