#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/StorageCheck.h"

/// Why an exchange failed. A receiver that wants it after its callback holds it in a `RefPtr`.
class RequestError : public Ref {
public:
    static RequestError* create() { return engine::make<RequestError>(); }

    /// For the player; empty when the server was not reached.
    const std::string& getErrorMessage() const { return errorMessage_; }
    void setErrorMessage(std::string message) { errorMessage_ = std::move(message); }
    /// The game server's own code; -1 when its answer could not be read.
    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }
    /// The HTTP status; -1 without a response.
    long getResponseCode() const { return responseCode_; }
    void setResponseCode(long code) { responseCode_ = code; }

    /// Set when the transfer stalled or ran out of time, so that the player has waited for it once already.
    bool isWaitedOut() const { return isWaitedOut_; }
    void setWaitedOut(bool waitedOut) { isWaitedOut_ = waitedOut; }

    /// Set when the answer came but the device could not store it.
    StorageCheck::Fault getStorageFault() const { return storageFault_; }
    void setStorageFault(StorageCheck::Fault fault) { storageFault_ = fault; }

private:
    std::string errorMessage_;
    StorageCheck::Fault storageFault_ = StorageCheck::Fault::None;
    int status_ = -1;
    long responseCode_ = -1;
    bool isWaitedOut_ = false;
};
