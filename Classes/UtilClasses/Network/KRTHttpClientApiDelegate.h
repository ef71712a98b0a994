#pragma once

/// Hears when an exchange with the game server starts and ends.
class KRTHttpClientApiDelegate {
public:
    virtual ~KRTHttpClientApiDelegate() = default;
    virtual void connectionWillSendRequest() = 0;
    /// After a success or a failed connection; not after an error that the server reported.
    virtual void connectionDidSendRequest() = 0;
};
