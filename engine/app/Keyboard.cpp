/*
 * Keeps the focus as one weak pointer and one rectangle for the whole process; taking the focus,
 * giving it up and losing it to another field all go through `focus`.
 */
#include "engine/app/Keyboard.h"

#include <SDL.h>

#include "engine/base/Ref.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

WeakPtr<TextReceiver> focused;
Rect focusedRect;
std::string ownClipboard;

bool hasSystemClipboard() {
    return graphics::isVideoReady() && SDL_GetKeyboardFocus();
}

}  // namespace

void Keyboard::focus(TextReceiver* receiver, const Rect& worldRect) {
    // The new receiver is in place before the old one hears of its loss, so a `blur` from within
    // `onFocusLost` finds another in focus and does nothing. Focusing the same field again only
    // moves the rectangle.
    TextReceiver* previous = std::exchange(focused, receiver);
    focusedRect = worldRect;
    if (previous && previous != receiver) previous->onFocusLost();
}

void Keyboard::blur(TextReceiver* receiver) {
    if (focused == receiver) focus(nullptr, {});
}

void Keyboard::moveCaret(TextReceiver* receiver, const Rect& worldRect) {
    // With nothing focused, a null receiver would otherwise match.
    if (receiver && focused == receiver) focusedRect = worldRect;
}

TextReceiver* Keyboard::getFocused() {
    return focused;
}

Rect Keyboard::getFocusedRect() {
    return focusedRect;
}

void Keyboard::setClipboardText(const std::string& text) {
    // Kept even when the system takes the text too, since reading falls back on it whenever no
    // window has the keyboard.
    ownClipboard = text;
    if (hasSystemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string Keyboard::getClipboardText() {
    if (!hasSystemClipboard()) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

}  // namespace engine
