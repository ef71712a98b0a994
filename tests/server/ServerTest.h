#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "server/core/GameServer.h"
#include "tests/support/Paths.h"

namespace server {

/// A game server in this process, on the built content, with one device talking to it.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(Preset preset = Preset::Regular);

    /// Starts the server again on the same data, with the game's rules and `extraRules`.
    void restart(const std::function<void(Rules&)>& extraRules = {});
    /// The body that the game would send for these entries; no two are alike.
    std::string bodyOf(const Json& requests, const std::string& device = "device");
    /// Sends one action, which must succeed, and returns its answer's "data".
    Json send(const std::string& action, const Json& data = Json::object());
    /// Sends one action and returns the answer's status. When it fails, the account must not have changed.
    int statusOf(const std::string& action, const Json& data = Json::object());

    Json account() { return server_->accountState(); }
    /// The friend code of the seeded player of that nickname; empty when there is none.
    std::string friendCodeOf(const std::string& nickname);
    void patch(const Json& changes) { server_->patchAccount(changes); }
    void advance(Time seconds) { server_->setNow(server_->now() + seconds); }

    test::TempFolder folder_;
    std::unique_ptr<GameServer> server_;

private:
    Json answerTo(const std::string& action, const Json& data);

    Preset preset_;
    /// Bodies are made on several threads at once by the tests of batches side by side.
    std::atomic<int> sent_ = 0;
};

}  // namespace server
