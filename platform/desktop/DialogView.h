#pragma once

#include "engine/scene/Node.h"

namespace platform {

/// A modal alert in the middle of the dimmed window.
class DialogView final : public engine::Node {
public:
    /// `onAnswer` gets the index of the pressed button, after the dialog has closed. The last button stands out.
    DialogView(std::string title, std::string message, std::vector<std::string> buttons,
               std::function<void(int)> onAnswer);
    bool init() override;
    void onEnter() override;

    const std::string& getMessage() const { return message_; }
    const std::vector<std::string>& getButtons() const { return buttons_; }
    void press(int index);
    /// For a dialog built ahead, as it shows again.
    void answerWith(std::function<void(int)> onAnswer) { onAnswer_ = std::move(onAnswer); }

private:
    engine::Node* buildPanel();
    void addButtons(engine::Node* panel);

    std::string title_;
    std::string message_;
    std::vector<std::string> buttons_;
    std::function<void(int)> onAnswer_;
};

}  // namespace platform
