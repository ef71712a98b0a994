#pragma once

#include "BaseClasses/Popup.h"

/// A notice from the server that cannot be closed: a blinking sign, a framed text, and a word from the narrator.
class BlockingNoticePopup : public Popup {
protected:
    /// Builds the notice in a template popup whose content area `Layout` gives, with the spots `sign`, `message` (the
    /// frame), `text` (the message in it) and `narrator`. The popup keeps its height whether or not the server sends a
    /// title.
    template <class Layout>
    bool initNotice(const std::string& title, const std::string& message, const std::string& script) {
        if (!initByTemplate(templateHeight(Layout::kSize, kAnyTitle), title)) return false;
        hideCloseButton();
        addAt(Layout::kPath, Layout::kSign, makeSign());
        addMessage(Layout::kPath, Layout::kMessage, Layout::kText, message);
        addNarrator(Layout::kPath, Layout::kNarrator, script);
        return true;
    }

    /// Adds `node`, if there is one, at the spot `tag` of the layout `path`.
    void addAt(const std::string& path, int tag, Node* node);

private:
    static constexpr char kAnyTitle[] = "-";

    static Node* makeSign();
    void addMessage(const std::string& path, int frameTag, int textTag, const std::string& message);
    void addNarrator(const std::string& path, int tag, const std::string& script);
};
