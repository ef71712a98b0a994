#pragma once

#include <thread>

#include "server/core/HttpFront.h"
#include "tests/server/ServerTest.h"

namespace server {

/// The game server behind its HTTP front on a free loopback port, reached as the game and an attacker reach it: a
/// batch's body posted to the API.
class LoopbackTest : public ServerTest {
protected:
    LoopbackTest();
    ~LoopbackTest() override;

    /// Posts a batch of these entries from that device and returns the whole answer; null when no answer came.
    Json post(const Json& requests, const std::string& device = "device");
    /// The same for one entry.
    Json post(const std::string& action, const Json& data, const std::string& device = "device") {
        return post(Json::array({{{"action", action}, {"data", data}}}), device);
    }
    /// The status of the answer to a batch, after which a refused batch must have left the account as it was.
    int statusOfBatch(const Json& requests);

private:
    HttpFront front_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace server
