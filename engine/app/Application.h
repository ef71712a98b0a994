#pragma once

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Called once the director knows the frame size. It should run a scene; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    /// Not called at launch.
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
