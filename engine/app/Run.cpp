#include "engine/app/Run.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/app/Window.h"
#include "engine/audio/AudioEngine.h"
#include "engine/console/ConsoleServer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr double kLongestFrame = 0.1;

void runInWindow(Runtime& runtime, Window& window, ConsoleServer& console) {
    Director* director = Director::getInstance();
    bool isFirstFrame = true;
    for (auto previous = Steady::now(); !director->hasEnded() && window.pumpEvents(runtime);) {
        const auto start = Steady::now();
        console.serve(false);
        runtime.tick(std::min(Seconds(start - previous).count(), kLongestFrame));
        window.present(runtime);
        // The sound's device and the sixty libraries of the mixer would take the processor and the dynamic loader from
        // the window's graphics, which the first frame waits for. Music asked for meanwhile starts once it is open.
        if (std::exchange(isFirstFrame, false)) AudioEngine::getInstance()->startOpeningDevice();
        AudioEngine::getInstance()->finishOpeningIfDone();
        previous = start;
        std::this_thread::sleep_until(
            start + Seconds(runtime.isInBackground() ? kLongestFrame : director->getAnimationInterval()));
    }
}

}  // namespace

int run(Application& application, const RunOptions& options) {
    if (options.headless && !options.consolePort) {
        std::fprintf(stderr, "Headless, only the console can move the game: add --console.\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    if (options.headless) {
        // Nothing is drawn until the console asks for a frame, which should not wait for the driver then.
        graphics::loadOffscreenAhead();
    } else if (!Window::reachDisplay()) {
        return 1;
    }

    Runtime runtime(application, options);
    ConsoleServer console;
    if (options.consolePort) {
        if (!console.listen(*options.consolePort)) return 1;
        std::printf("console 127.0.0.1:%d\n", console.getPort());
        std::fflush(stdout);
    }
    if (!runtime.launch()) return 1;
    // The window and its graphics take a while to set up, meanwhile the title's request and pictures are on their
    // way. Nothing is drawn until the first frame: pictures wait until then for their upload.
    const std::unique_ptr<Window> window = options.headless ? nullptr : Window::open(options);
    if (!options.headless && !window) return 1;

    if (window) {
        runInWindow(runtime, *window, console);
        AudioEngine::getInstance()->closeDevice();
    } else {
        while (!Director::getInstance()->hasEnded()) console.serve(true);
    }
    return 0;
}

}  // namespace engine
