#pragma once

#include "BaseClasses/Popup.h"

/// Asks the player to confirm the partner picked on the character screens, and tells the server. Whoever shows it
/// reads `getWillRethink` once it has closed.
class PopupConfirmPrinceSelection final : public Popup {
public:
    static PopupConfirmPrinceSelection* create() { return engine::make<PopupConfirmPrinceSelection>(); }

    bool init() override;

    bool getWillRethink() const { return willRethink_; }
    void setWillRethink(bool willRethink) { willRethink_ = willRethink; }

private:
    void rethink();
    void decide();

    bool willRethink_ = false;
    bool isSent_ = false;
};
