#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class AutoTypingLayer;
class BaseSprite;
namespace engine {
class Label;
}

/// Puts the player's name wherever a script says "%NAME%".
std::string withPlayerName(std::string text);

/// The story's text box: the speaker's name plate, the text as it is typed, and the marker that asks for a tap. Its
/// origin is the middle of its lower edge. Its layout (`layout::story::TextWindow`) places its parts and names their
/// pictures.
class StoryTextWindow final : public engine::Node {
public:
    /// `didFinishTyping` runs a moment after a text is complete.
    static StoryTextWindow* create(std::function<void()> didFinishTyping) {
        return engine::make<StoryTextWindow>(std::move(didFinishTyping));
    }
    explicit StoryTextWindow(std::function<void()> didFinishTyping);

    /// An empty text hides the window, and is complete at once.
    void showText(const std::string& speaker, const std::string& text);
    bool isPageFinished() const;
    /// The page counts as unfinished again, so that it ends its scene only once.
    void consumePage();
    void stopTyping();
    void resumeTyping();
    void setTapIconVisible(bool isVisible) { tapIcon_->setVisible(isVisible); }
    /// The letters stay opaque.
    void setWindowOpacity(int opacity);

private:
    BaseSprite* window_;
    BaseSprite* nameWindow_;
    engine::Label* nameLabel_;
    AutoTypingLayer* typingLayer_;
    Node* tapIcon_;
};
