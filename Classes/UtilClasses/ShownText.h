#pragma once

#include <limits>

#include "UtilClasses/Prelude.h"

/// How much of a text from the server the game shows. The bounds are far above what the game's server sends, so that
/// only a broken or hostile server's text is cut short, and low enough that a cut text is laid out at once and fits
/// where it is shown: a dialog stays within the screen, with its buttons.
struct ShownText {
    /// A player's name: the server takes six full-width or twelve half-width characters. A row of the message
    /// history has room for sixteen full-width ones beside the time.
    static constexpr int kName = 16;
    /// What a player writes: a message, a request's message, an introduction. The server takes fifty full-width
    /// characters at most.
    static constexpr int kMessage = 500;
    /// A dialog's, a notice's, a letter's or a page's title. The server's are under twenty characters.
    static constexpr int kTitle = 100;
    /// A dialog's message, as an error answer's. The server's are under thirty characters on one line. A dialog's line
    /// holds eighteen full-width characters, and on a screen of 960 points a dialog has room for sixteen lines with its
    /// title and buttons: these fill fourteen at the most.
    static constexpr int kDialogMessage = 150;
    static constexpr int kDialogLines = 6;
    /// A letter's text. The server's are under 120 characters.
    static constexpr int kLetter = 2000;

    /// At most `most` characters of `text`, and lines, and four bytes a character; where it is cut, it ends in "…".
    static std::string cut(const std::string& text, int most, int mostLines = std::numeric_limits<int>::max());
};
