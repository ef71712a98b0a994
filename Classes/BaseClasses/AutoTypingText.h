#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/text/TTFConfig.h"

/// One line of a text that has been broken to a width.
class AutoTypingText {
public:
    enum class WrapMode {
        Normal = 1,
        /// The line ends with a closing mark that did not fit, so its letters are set closer.
        HangingMark = 2,
    };

    /// Breaks greedily, and at every line feed. There are no empty lines, no character is dropped, and a closing mark
    /// never starts a line.
    static std::vector<AutoTypingText> breakIntoLines(const std::string& text, const engine::TTFConfig& font,
                                                      float width);

    AutoTypingText(std::string text, WrapMode wrapMode) : lineText_(std::move(text)), wrapMode_(wrapMode) {}

    const std::string& getLineText() const { return lineText_; }
    WrapMode getWrapMode() const { return wrapMode_; }

private:
    std::string lineText_;
    WrapMode wrapMode_;
};
