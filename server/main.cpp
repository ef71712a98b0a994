#include <sys/resource.h>

#include <pthread.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

#include "server/core/HttpFront.h"
#include "server/features/Features.h"

namespace {

/// The signals that end the server. They are taken by a thread of their own rather than a handler, so that the front
/// is stopped as any thread stops it, and the program then ends as after any other stop: the stores close, and the last
/// to close copies the write-ahead log into the file, so that the data folder holds that one file again.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

/// Waits on its thread for one of `endingSignals`, and then calls `stop`.
class SignalWaiter {
public:
    explicit SignalWaiter(std::function<void()> stop)
        : thread_([this, stop = std::move(stop)] {
              const sigset_t ending = endingSignals();
              int signal = 0;
              sigwait(&ending, &signal);
              hasEnded_ = true;
              stop();
          }) {}
    /// When the server stopped otherwise, the thread is still waiting, and is sent the signal itself.
    ~SignalWaiter() {
        if (!hasEnded_) pthread_kill(thread_.native_handle(), SIGTERM);
    }

private:
    std::atomic<bool> hasEnded_ = false;
    std::jthread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using server::Preset;

    int port = 18650;
    std::string preset = "new";
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    server::Options options{
        .content = built / "server",
        .densePictures = built / "dense/server",
    };

    CLI::App cli("The development server of Dorvel Revuda Vezoru. It listens on loopback only.");
    cli.add_option("--port", port, "0 picks a free port")->check(CLI::Range(0, 65535))->capture_default_str();
    cli.add_option("--data", options.data, "The folder that keeps the accounts")->required();
    unsigned seed = 0;
    const auto* seeded = cli.add_option("--seed", seed,
                                        "Makes the server's random choices repeatable, for tests; without it they are "
                                        "keyed with a secret kept in the data folder");
    cli.add_option("--clock", options.clock,
                   std::string("Holds the clock at this time, in seconds since 1970, for tests: only ") +
                       protocol::route::kClock.path + " moves it then");
    cli.add_option("--preset", preset, "What an unknown device starts as: before the tutorial, or past it")
        ->check(CLI::IsMember({"new", "regular"}))
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);
    options.preset = preset == "regular" ? Preset::Regular : Preset::New;
    if (seeded->count() > 0) options.seed = seed;

    std::signal(SIGPIPE, SIG_IGN);
    // Before any thread starts, so that every thread leaves them to the one that waits for them.
    const sigset_t ending = endingSignals();
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    // A connection is a file, and a team's games and tests keep hundreds open.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    try {
        server::GameServer game(options, server::gameRules());
        server::HttpFront front(game);
        const auto address = front.bind(port);
        if (!address) throw std::runtime_error("port " + std::to_string(port) + " is taken");
        const SignalWaiter waiter([&front] { front.stop(); });
        std::printf("listening %s\n", address->c_str());
        std::fflush(stdout);
        front.serve();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "revuda-server: %s\n", error.what());
        return 1;
    }
}
