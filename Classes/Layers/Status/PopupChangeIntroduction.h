#pragma once

#include "Layers/Status/ProfileTextPopup.h"

/// A page of the change of the message board, what the player says of herself: input or confirm. The status page
/// shows the done page.
class PopupChangeIntroduction final : public ProfileTextPopup {
public:
    static PopupChangeIntroduction* create(Mode mode, const std::string& text);
    PopupChangeIntroduction();
    bool initWithMode(Mode mode, const std::string& text);

    /// Set when the server has taken the new text.
    bool getIsChanged() const { return isChanged_; }

private:
    void openPage(Mode mode, const std::string& text) override;
    void didSend() override;
    void appendToBatch(VariantList& batch) override;

    bool isChanged_ = false;
};
