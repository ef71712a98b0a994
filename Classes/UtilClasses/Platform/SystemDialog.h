#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/StorageCheck.h"

/// An alert of the device with one or two buttons; above all, the communication-error dialog.
/// A shown dialog keeps itself alive. The device reports only a button number, so dialogs wait their turn.
class SystemDialog : public Ref {
public:
    /// The buttons of the communication-error dialog.
    enum class DialogType { Acknowledge = 0, CancelOrRetry = 1, RetryOnly = 2 };
    enum class DialogButtonType { Acknowledge = 0, RetryOnly = 1, CancelOrRetry = 2, Custom = 3 };

    /// The communication-error dialog; null for an unknown type.
    static SystemDialog* create(DialogType type);
    /// The dialog of a device that cannot store what the game fetched, with the buttons of that type.
    static SystemDialog* create(DialogType type, StorageCheck::Fault fault);
    /// Has the device make ready the communication-error dialogs that offer a retry, so that a failed request shows
    /// one without building it.
    static void prepareCommunicationErrors();
    static SystemDialog* create(const std::string& title, const std::string& message, DialogButtonType buttonType);
    static SystemDialog* create(const std::string& title, const std::string& message, const std::string& positiveLabel,
                                const std::string& negativeLabel);

    SystemDialog(std::string title, std::string message, DialogButtonType buttonType);

    /// An empty text, which is all that a failed connection has to say, keeps the present message.
    void setMessage(const std::string& message);
    /// For the retry or positive button.
    void setRetryCallback(std::function<void()> callback) { retryCallback_ = std::move(callback); }
    /// For the cancel or negative button, and the only button of an acknowledging dialog.
    void setCancelCallback(std::function<void()> callback) { cancelCallback_ = std::move(callback); }
    void show();

    /// The dialog that the player sees, or null.
    static SystemDialog* getDialog();
    /// The device's report for the dialog that the player sees.
    static void onDialogButton(int button);

private:
    void present() const;
    void prepare() const;
    void callback(int button) const;

    std::string title_;
    std::string message_;
    std::string positiveLabel_ = "再試行";
    std::string negativeLabel_ = "キャンセル";
    DialogButtonType buttonType_;
    std::function<void()> retryCallback_;
    std::function<void()> cancelCallback_;
};
