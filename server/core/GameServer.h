#pragma once

#include <ctime>
#include <optional>

#include "server/core/AccountStore.h"
#include "server/core/Resources.h"
#include "server/core/Rules.h"
#include "server/core/Secret.h"

namespace server {

struct Options {
    /// Where the accounts are kept.
    std::filesystem::path data;
    /// The built content: masters/, resources/ and web/.
    std::filesystem::path content;
    /// The pictures of `content` drawn again at twice the size, in the same places, for a screen that asks for them;
    /// none when not built.
    std::filesystem::path densePictures;
    Preset preset = Preset::New;
    /// Fixes the random choices, for tests; without it they are keyed with the secret of the data folder.
    std::optional<unsigned> seed;
};

/// The game's service, apart from HTTP: it turns request bodies into answer bodies. Not thread-safe.
class GameServer {
public:
    GameServer(Options options, Rules rules);

    const Options& options() const { return options_; }
    Resources& resources() { return resources_; }
    const std::string& address() const { return address_; }
    void setAddress(const std::string& address);

    /// Performs one batch, wholly or not at all. A body that was performed before gets the same answer again.
    Json answer(const std::string& body);
    Json errorAnswer(const GameError& error) const;

    // For tests.

    Time now() const;
    void setNow(Time time) { clockOffset_ += time - now(); }
    /// Holds the clock where it is, so that a second passing between two actions changes no time in their answers;
    /// `setNow` still moves it.
    void stopClock() { stoppedAt_ = std::time(nullptr); }
    /// The state of the newest account; null when there is none.
    Json accountState();
    /// Merges `patch` into the newest account or, when there is none yet, into the first one to be made.
    void patchAccount(const Json& patch);
    const Rules& rules() const { return rules_; }
    /// Runs a feature's route under /dev/ on the newest account, wholly or not at all. Throws `GameError`.
    Json develop(const std::string& route, const Json& body);

private:
    Json perform(const std::string& body);
    void setUpAccount(Call& call);
    /// Makes the other players when the data has none.
    void seedWorld();
    Call callFor(Batch& batch);

    Options options_;
    Secret secret_;
    Rules rules_;
    AccountStore accounts_;
    Masters masters_;
    Resources resources_;
    std::string address_;
    Time clockOffset_ = 0;
    std::optional<Time> stoppedAt_;
    std::vector<Json> waitingPatches_;
};

}  // namespace server
