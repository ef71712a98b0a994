/*
 * Shows device alerts one at a time from a shared queue. `show` appends a dialog and presents it
 * if it is the only one; `onDialogButton` removes the front dialog, presents the next and then
 * runs the answered one's callback. The queue's references keep the dialogs alive, and its front
 * is the one that a button number is taken to mean.
 */
#include "UtilClasses/Platform/SystemDialog.h"

#include <deque>

#include "UtilClasses/ShownText.h"
#include "platform/Host.h"

namespace {

/// The shown dialogs; the player sees the first.
std::deque<RefPtr<SystemDialog>>& waiting() {
    // Never deleted, so no dialog is released during the destruction of static objects.
    static auto* dialogs = new std::deque<RefPtr<SystemDialog>>();
    return *dialogs;
}

SystemDialog* createCommunicationError(SystemDialog::DialogButtonType buttonType) {
    return SystemDialog::create("通信エラーが発生しました", "電波が良い所で\n再度お試し下さい", buttonType);
}

}  // namespace

SystemDialog* SystemDialog::create(DialogType type) {
    switch (type) {
        case DialogType::Acknowledge: return createCommunicationError(DialogButtonType::Acknowledge);
        case DialogType::CancelOrRetry: return createCommunicationError(DialogButtonType::CancelOrRetry);
        case DialogType::RetryOnly: return createCommunicationError(DialogButtonType::RetryOnly);
    }
    return nullptr;
}

SystemDialog* SystemDialog::create(DialogType type, StorageCheck::Fault fault) {
    SystemDialog* dialog = create(type);
    // `Fault::None` keeps the communication-error texts. The texts of a fault are assigned
    // directly, without the cutting that the constructor and `setMessage` apply.
    if (dialog && fault != StorageCheck::Fault::None) {
        dialog->title_ = StorageCheck::titleOf(fault);
        dialog->message_ = StorageCheck::messageOf(fault);
    }
    return dialog;
}

void SystemDialog::prepareCommunicationErrors() {
    // `create` returns null only for a type outside the enum, so its result needs no test here.
    // These dialogs never enter the queue.
    for (const DialogType type : {DialogType::CancelOrRetry, DialogType::RetryOnly}) create(type)->prepare();
}

SystemDialog* SystemDialog::create(const std::string& title, const std::string& message, DialogButtonType buttonType) {
    return engine::make<SystemDialog>(title, message, buttonType);
}

SystemDialog* SystemDialog::create(const std::string& title, const std::string& message,
                                   const std::string& positiveLabel, const std::string& negativeLabel) {
    auto* dialog = create(title, message, DialogButtonType::Custom);
    dialog->positiveLabel_ = positiveLabel;
    dialog->negativeLabel_ = negativeLabel;
    return dialog;
}

SystemDialog::SystemDialog(std::string title, std::string message, DialogButtonType buttonType)
    : title_(ShownText::cut(title, ShownText::kTitle)),
      message_(ShownText::cut(message, ShownText::kDialogMessage, ShownText::kDialogLines)),
      buttonType_(buttonType) {}

void SystemDialog::setMessage(const std::string& message) {
    if (!message.empty()) message_ = ShownText::cut(message, ShownText::kDialogMessage, ShownText::kDialogLines);
}

void SystemDialog::show() {
    waiting().emplace_back(this);
    // A size of 1 means that nothing was on screen. With two dialogs already waiting, the new one
    // makes three and is presented only after both have been answered.
    if (waiting().size() == 1) present();
}

SystemDialog* SystemDialog::getDialog() {
    return waiting().empty() ? nullptr : waiting().front().get();
}

void SystemDialog::onDialogButton(int button) {
    // This reference keeps the dialog alive through its callback, since `pop_front` drops the one
    // that the queue held.
    const RefPtr<SystemDialog> answered = getDialog();
    if (!answered) return;
    // Removed before the callback runs: if that shows another dialog and nothing else waits, the
    // size is 1 and it is presented at once.
    waiting().pop_front();
    if (const auto* next = getDialog()) next->present();
    answered->callback(button);
}

void SystemDialog::present() const {
    auto& dialogs = platform::Host::current().dialogs();
    if (buttonType_ == DialogButtonType::Acknowledge) {
        dialogs.showDialog(title_, message_);
    } else if (buttonType_ == DialogButtonType::RetryOnly) {
        dialogs.showRetryDialog(title_, message_, positiveLabel_);
    } else {
        // The negative label goes first here and in `prepareRetryDialog`.
        dialogs.showRetryAndCancelDialog(title_, message_, negativeLabel_, positiveLabel_);
    }
}

void SystemDialog::prepare() const {
    auto& dialogs = platform::Host::current().dialogs();
    if (buttonType_ == DialogButtonType::RetryOnly) {
        dialogs.prepareRetryDialog(title_, message_, "", positiveLabel_);
    } else if (buttonType_ != DialogButtonType::Acknowledge) {
        dialogs.prepareRetryDialog(title_, message_, negativeLabel_, positiveLabel_);
    }
}

void SystemDialog::callback(int button) const {
    // Other button numbers run no callback, though the dialog has already left the queue.
    if (button != platform::Dialogs::kPositive && button != platform::Dialogs::kNegative) return;
    // A `RetryOnly` dialog retries on either number; for the other types, `kNegative` selects the
    // cancel callback. An unset callback is skipped.
    const bool isRetry = button == platform::Dialogs::kPositive || buttonType_ == DialogButtonType::RetryOnly;
    if (const auto& reaction = isRetry ? retryCallback_ : cancelCallback_) reaction();
}
