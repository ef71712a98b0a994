#pragma once

#include <memory>

#include "engine/app/Runtime.h"

namespace engine {

/// The desktop's window. It shows the frame as large as fits, and makes the mouse the finger, Esc the back key and
/// minimising a trip to the background.
class Window {
public:
    /// Reaches the display, so that a game that has none stops before it launches. False, with the reason on standard
    /// error, when there is none.
    static bool reachDisplay();
    /// Opens the window on the display reached. Null, with the reason on standard error, when it cannot.
    static std::unique_ptr<Window> open(const RunOptions& options);
    ~Window();

    /// False once the player has closed the window.
    bool pumpEvents(Runtime& runtime);
    /// Draws the screen, unless it is as it was drawn last.
    void present(Runtime& runtime);

private:
    /// The window system's side, which only the source file sees.
    class Native;

    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace engine
