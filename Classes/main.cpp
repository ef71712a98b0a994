// The desktop program: the game on the engine, with a Linux desktop as its device.

#include <malloc.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "App/GameApplication.h"
#include "App/ShellConsole.h"
#include "Debug/SceneDebug.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "engine/app/Run.h"
#include "engine/base/FileUtils.h"
#include "engine/base/SpareThreads.h"
#include "engine/net/Curl.h"
#include "platform/desktop/DesktopHost.h"

namespace {

namespace fs = std::filesystem;

constexpr int kConsolePort = 8765;
constexpr int kLargeBlockBytes = 256 << 10;
constexpr int kSpareHeapBytes = 16 << 20;
constexpr char kDensePictures[] = "dense/assets";
/// The threads that the launch starts up to the title's first frame.
constexpr int kThreadsAhead = 6;

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? data : fs::path(home ? home : ".") / ".local/share") / "revuda-vezoru/game";
}

}  // namespace

int main(int argc, char** argv) {
    // OpenSSL is set up before any worker thread that deciphers, so that at exit those threads end, and OpenSSL lets
    // go of what each of them held, before OpenSSL's own clean-up; the other way round, their state is lost.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    // Its generator too, whose setting up waits for the dynamic loader, which the graphics library's loading then
    // holds for tens of milliseconds: the title's first request needs random bytes.
    unsigned char noise;
    RAND_bytes(&noise, 1);
    // A picture's pixels, decoded, cut or waiting for upload, go back to the system as soon as they are freed, rather
    // than leave holes in the heap that still count as resident; a picture costs more than such a block's mapping.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
    // Pictures are also unpacked on other threads, and the heap that they leave free should serve the main one.
    mallopt(M_ARENA_MAX, 1);
    // The launch's queues and its network thread, started before the libraries that load beside the launch, the
    // network's and the graphics driver's, which they would wait for.
    engine::spareThreads::startAhead(kThreadsAhead);
    // The title's first request needs it a few tens of milliseconds from now.
    engine::curl::loadAhead();

    const fs::path content = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    engine::RunOptions options{
        .title = GameApplication::kTitle,
        .assetsPath = content / "assets",
        .dataPath = defaultDataFolder(),
    };
    std::string server;
    std::pair<int, int> size{640, 1136};
    int consolePort = kConsolePort;
    bool isVerbose = false;

    CLI::App cli(GameApplication::kTitle);
    cli.add_option("--server", server, "The game server, such as http://127.0.0.1:18650");
    cli.add_option("--data", options.dataPath, "The folder for saves and downloads")->capture_default_str();
    cli.add_option("--size", size, "The phone's screen, such as 640x960")->delimiter('x')->check(CLI::Range(100, 4096));
    cli.add_flag("--headless", options.headless, "No window; time moves only by the console's `step`");
    const CLI::Option* console =
        cli.add_option("--console", consolePort, "Opens the debug console on loopback; port 0 picks a free one")
            ->expected(0, 1)
            ->default_val(kConsolePort)
            ->check(CLI::Range(0, 65535));
    cli.add_option("--seed", options.seed, "Makes the game's random choices repeatable");
    cli.add_option("--clock", options.clock, "Starts the clock at this time, in seconds since 1970, rather than now");
    cli.add_flag("--verbose", isVerbose, "Logs what the game is doing");
    CLI11_PARSE(cli, argc, argv);
    options.frameSize = {size.first, size.second};
    if (*console) options.consolePort = consolePort;

    engine::setVerbose(isVerbose);
    // Built on request, the pictures at twice the size serve a screen of twice the pixels to the point.
    if (fs::is_directory(content / kDensePictures))
        engine::FileUtils::setDensePicturesPath(content / kDensePictures, 2);
    ServerAddresses::moveTo(server);
    platform::DesktopHost host(options.headless ? "" : platform::DesktopHost::kDesktopOpener);
    ShellConsole::install(platform::DesktopHost::describeDialog);
    SceneDebug::install();
    GameApplication game;
    return engine::run(game, options);
}
