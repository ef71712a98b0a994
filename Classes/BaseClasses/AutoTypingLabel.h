#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/text/Label.h"

/// What a label that types in story mode needs of the story screen, its grandparent.
class AutoTypingStoryScreen {
public:
    virtual void setTapIconVisibility(bool isVisible) = 0;
    virtual void scriptTypingFinished() = 0;

protected:
    ~AutoTypingStoryScreen() = default;
};

/// A label that reveals its text a character at a time. It reports the end through its callback or, in story mode,
/// to the story screen.
class AutoTypingLabel : public engine::Label {
public:
    /// These show `shown` until typing starts. Null when the font cannot be loaded.
    static AutoTypingLabel* create(const engine::TTFConfig& config, const std::string& shown);
    /// In the device's font; a name that contains "Bold" picks its bold face.
    static AutoTypingLabel* create(const std::string& shown, const std::string& fontName, int fontSize);

    /// Call it before typing another text.
    void resetStatus();
    void startTyping(bool fromStory);
    /// True when the text was complete already; otherwise completes it at once.
    bool isTypingFinished(bool fromStory);
    void setTypingFinishedCallback(std::function<void()> callback) { finishedCallback_ = std::move(callback); }

    // For story mode.
    void stopTyping();
    void resumeTyping();
    /// Calls off the wait before auto play goes on.
    void removeAutoTyping();

    /// What `startTyping` types.
    std::string text;

private:
    void setCurrentPageText();
    /// Shows one more character. False, and finished, when there is none.
    bool typeNextCharacter();
    void typing();
    void finish();
    void notifyFinished() const;
    AutoTypingStoryScreen* getStoryScreen() const;
    void showTapIcon() const;

    std::string currentPageText_;
    bool isFinished_ = false;
    int typedCount_ = 0;
    std::function<void()> finishedCallback_;
};
