#include "platform/desktop/DesktopDialogs.h"

#include "engine/scene/Director.h"
#include "platform/desktop/Look.h"

namespace platform {
namespace {

constexpr char kAcknowledge[] = "OK";

/// The buttons' order makes each index the number that the game expects.
void reportButton(int index) {
    if (auto* listener = Host::listener()) listener->onDialogButton(index);
}

void open(const std::string& title, const std::string& message, std::vector<std::string> buttons,
          std::function<void(int)> onAnswer = reportButton) {
    look::present(engine::make<DialogView>(title, message, std::move(buttons), std::move(onAnswer)),
                  look::Level::Dialog);
}

}  // namespace

void DesktopDialogs::showDialog(const std::string& title, const std::string& message) {
    open(title, message, {kAcknowledge});
}

void DesktopDialogs::showRetryDialog(const std::string& title, const std::string& message, const std::string& label) {
    open(title, message, {label});
}

void DesktopDialogs::showRetryAndCancelDialog(const std::string& title, const std::string& message,
                                              const std::string& cancelLabel, const std::string& retryLabel) {
    open(title, message, {cancelLabel, retryLabel});
}

void DesktopDialogs::showNotice(const std::string& message) {
    open("", message, {kAcknowledge}, nullptr);
}

DialogView* DesktopDialogs::getTop() {
    const auto& views = engine::Director::getInstance()->getOverlay()->getChildren();
    return views.empty() ? nullptr : dynamic_cast<DialogView*>(views.back().get());
}

}  // namespace platform
