#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// A text field, as the keyboard sees it. Implemented by a `Ref`, it loses the keyboard when it dies.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Typed, pasted or confirmed in the input method; UTF-8.
    virtual void onTextInput(const std::string& text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// The input method's unconfirmed text; empty when there is none.
    virtual void onComposition(const std::string& /*text*/) {}
    virtual void onFocusLost() {}
};

/// Hands typed text to the one field that has the focus, and reaches the clipboard.
class Keyboard {
public:
    /// `worldRect` tells the input method where to put its candidates.
    static void focus(TextReceiver* receiver, const Rect& worldRect);
    /// Does nothing unless `receiver` has the focus.
    static void blur(TextReceiver* receiver);
    /// Moves where the input method puts its candidates, to the caret of the focused field. Does nothing unless
    /// `receiver` has the focus.
    static void moveCaret(TextReceiver* receiver, const Rect& worldRect);
    static TextReceiver* getFocused();
    /// The field that has the focus, or its caret once it has said where that is.
    static Rect getFocusedRect();

    /// Without a window the clipboard is the process's own.
    static void setClipboardText(const std::string& text);
    static std::string getClipboardText();
};

}  // namespace engine
