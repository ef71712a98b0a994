#include "engine/app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <future>

#include "engine/app/Keyboard.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// How much of the desktop the window may take when it opens.
constexpr float kDesktopShare = 0.9f;

const std::map<SDL_Keycode, EditKey> kEditKeys = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

/// Mesa's software rasteriser wakes a thread a core for every frame, however little of it is drawn again. Most frames
/// here draw a few small rectangles, where the waking costs far more than the drawing, and four threads still draw a
/// whole frame within a sixtieth of a second. A setting of the player's own stands.
void limitSoftwareRasteriserThreads() {
    constexpr char kThreads[] = "4";
    setenv("LP_NUM_THREADS", kThreads, false);
}

/// Whether the graphics library has loaded, on a thread of its own.
std::future<bool> graphicsLoading;

bool openDisplay() {
    limitSoftwareRasteriserThreads();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    SDL_SetError("there is no display");
    return false;
}

void sayWhyThereIsNone() {
    std::fprintf(stderr, "Cannot open a window: %s. Use --headless to run without one.\n", SDL_GetError());
}

SDL_Window* createWindow(const RunOptions& options) {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Size frame = options.frameSize;
    const Size size =
        frame * std::min({1.0f, desktop.w * kDesktopShare / frame.width, desktop.h * kDesktopShare / frame.height});
    graphics::requestContextAttributes();
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::lround(size.width), std::lround(size.height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

class Window::Native {
public:
    Native(SDL_Window* window, Size frameSize) : window_(window), frameSize_(frameSize) {}

    bool pumpEvents(Runtime& runtime);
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
    Rect textRect_;
};

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() = default;

bool Window::pumpEvents(Runtime& runtime) {
    return native_->pumpEvents(runtime);
}

void Window::present(Runtime& runtime) {
    native_->present(runtime);
}

bool Window::reachDisplay() {
    if (!openDisplay()) {
        sayWhyThereIsNone();
        return false;
    }
    // Loading the graphics library and setting up its driver take longer than the launch, which has no use for them
    // until the first frame; nothing else calls on the display meanwhile.
    graphicsLoading = std::async(std::launch::async, [] {
        const bool isLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
        // This runs on a thread that SDL did not start, whose error buffer it would never free. Should the loading
        // have failed, the window's own tells why.
        SDL_TLSCleanup();
        return isLoaded;
    });
    return true;
}

std::unique_ptr<Window> Window::open(const RunOptions& options) {
    const bool wasLoaded = graphicsLoading.valid() && graphicsLoading.get();
    SDL_Window* window = createWindow(options);
    // The window holds the library from now on.
    if (wasLoaded) SDL_GL_UnloadLibrary();
    if (!window || !SDL_GL_CreateContext(window)) {
        sayWhyThereIsNone();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(std::make_unique<Native>(window, options.frameSize)));
}

bool Window::Native::pumpEvents(Runtime& runtime) {
    const auto toWorld = [&](int x, int y) {
        const Rect frame = frameInWindow();
        return runtime.toWorld((Vec2(x, y) - frame.origin) * (frameSize_.width / frame.size.width));
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: handleWindowEvent(event, runtime); break;
            case SDL_KEYDOWN: handleKey(event, runtime); break;
            case SDL_MOUSEMOTION: runtime.touchMove(toWorld(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    frameInWindow().contains({event.button.x, event.button.y})) {
                    runtime.touchDown(toWorld(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) runtime.touchUp(toWorld(event.button.x, event.button.y));
                break;
            case SDL_TEXTEDITING: compose(event.edit.text); break;
            case SDL_TEXTINPUT:
                compose("");
                if (TextReceiver* field = Keyboard::getFocused()) field->onTextInput(event.text.text);
                break;
        }
    }
    followTextFocus(runtime);
    return true;
}

void Window::Native::handleWindowEvent(const SDL_Event& event, Runtime& runtime) {
    isDamaged_ = true;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime.enterBackground();
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) runtime.enterForeground();
}

void Window::Native::handleKey(const SDL_Event& event, Runtime& runtime) {
    // Until its text is confirmed, Enter, Backspace and Esc belong to the input method.
    if (isComposing_) return;
    const SDL_Keysym key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE && !event.key.repeat) return runtime.pressBack();
    TextReceiver* field = Keyboard::getFocused();
    if (!field) return;
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL) field->onTextInput(Keyboard::getClipboardText());
    if (kEditKeys.contains(key.sym)) field->onEditKey(kEditKeys.at(key.sym));
}

void Window::Native::compose(const std::string& text) {
    TextReceiver* field = Keyboard::getFocused();
    isComposing_ = field && !text.empty();
    if (field) field->onComposition(text);
}

void Window::Native::followTextFocus(const Runtime& runtime) {
    const bool isNewFocus = std::exchange(textFocus_, Keyboard::getFocused()) != Keyboard::getFocused();
    const bool hasMoved = std::exchange(textRect_, Keyboard::getFocusedRect()) != Keyboard::getFocusedRect();
    if (!isNewFocus && !(textFocus_ && hasMoved)) return;
    if (isNewFocus) isComposing_ = false;
    if (!textFocus_) return SDL_StopTextInput();

    // The input method puts its candidates under this rectangle: the field's caret, as it moves.
    const Rect frame = frameInWindow();
    const float scale = frame.size.width / frameSize_.width;
    const Rect field = runtime.toPixels(Keyboard::getFocusedRect());
    const Vec2 corner = frame.origin + field.origin * scale;
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                         static_cast<int>(field.size.width * scale), static_cast<int>(field.size.height * scale)};
    if (isNewFocus) SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

void Window::Native::present(Runtime& runtime) {
    if (runtime.isInBackground()) return;
    int width, height;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const Rect viewport = fit({width, height});
    // Whole pixels cannot keep the frame's shape exactly. One scale for both axes keeps text on them; the larger
    // leaves no gap.
    const Size visible = Director::getInstance()->getVisibleSize();
    const float pixelScale = std::max(viewport.size.width / visible.width, viewport.size.height / visible.height);
    const bool isDamaged = std::exchange(isDamaged_, false);
    const bool hasChanged = runtime.record(pixelScale, isDamaged);
    if (!isDamaged && !hasChanged) return;
    graphics::drawToWindow(runtime.getDrawList(), isDamaged ? nullptr : &runtime.getShownList(), viewport, pixelScale,
                           Director::getInstance()->keepsStillLayers(),
                           runtime.isSettling() ? runtime.getDriftedApart() : std::span<const PixelRect>());
    runtime.markShown();
}

Rect Window::Native::fit(Size area) const {
    const float scale = std::min(area.width / frameSize_.width, area.height / frameSize_.height);
    const Size size(std::max(1.0f, std::round(frameSize_.width * scale)),
                    std::max(1.0f, std::round(frameSize_.height * scale)));
    return {{std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2)}, size};
}

Rect Window::Native::frameInWindow() const {
    int width, height;
    SDL_GetWindowSize(window_, &width, &height);
    return fit({width, height});
}

}  // namespace engine
