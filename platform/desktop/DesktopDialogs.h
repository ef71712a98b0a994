#pragma once

#include "platform/Host.h"
#include "platform/desktop/DialogView.h"

namespace platform {

/// The desktop's alerts, drawn over the game.
class DesktopDialogs final : public Dialogs {
public:
    void showDialog(const std::string& title, const std::string& message) override;
    void showRetryDialog(const std::string& title, const std::string& message, const std::string& label) override;
    void showRetryAndCancelDialog(const std::string& title, const std::string& message, const std::string& cancelLabel,
                                  const std::string& retryLabel) override;
    /// Builds the dialog now and keeps it, with the glyphs of its texts, for each time it shows.
    void prepareRetryDialog(const std::string& title, const std::string& message, const std::string& cancelLabel,
                            const std::string& retryLabel) override;

    /// An alert of the host's own, of which the game hears nothing.
    static void showNotice(const std::string& message);
    /// The alert on top, or null.
    static DialogView* getTop();
};

}  // namespace platform
