#pragma once

#include "BaseClasses/Popup.h"

/// A notice from the server that cannot be closed: a blinking sign, a framed text, and a word from the narrator.
class BlockingNoticePopup : public Popup {
protected:
    struct Look {
        int height;
        /// The middle of the text's frame, and how much taller than the text it is.
        float textY;
        float textMargin;
        /// Where the narrator stands.
        float narratorY;
    };

    static constexpr float kMiddleX = 285;

    bool initNotice(const Look& look, const std::string& title, const std::string& message, const std::string& script);

private:
    void addSign(float y);
    void addMessage(const Look& look, const std::string& message);
    void addNarrator(float y, const std::string& script);
};
