#pragma once

#include <memory>

#include "engine/app/Runtime.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The desktop's window. It shows the frame as large as fits, and makes the mouse the finger, Esc the back key and
/// minimising a trip to the background.
class Window {
public:
    /// Null, with the reason on standard error, when there is no display.
    static std::unique_ptr<Window> open(const RunOptions& options);
    Window(SDL_Window* window, Size frameSize) : window_(window), frameSize_(frameSize) {}

    /// False once the player has closed the window.
    bool pumpEvents(Runtime& runtime);
    /// Draws the screen, unless it is as it was drawn last.
    void present(Runtime& runtime);

private:
    void handleWindowEvent(const SDL_Event& event, Runtime& runtime);
    void handleKey(const SDL_Event& event, Runtime& runtime);
    void compose(const std::string& text);
    void followTextFocus(const Runtime& runtime);
    /// Where the frame lies in an area of that size.
    Rect fit(Size area) const;
    Rect frameInWindow() const;

    SDL_Window* window_;
    Size frameSize_;
    bool isDamaged_ = true;
    bool isComposing_ = false;
    const void* textFocus_ = nullptr;
};

}  // namespace engine
