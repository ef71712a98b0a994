#pragma once

#include "Layers/Status/ProfileTextPopup.h"

/// A page of the change of the player's name: input, confirm, or done.
class PopupChangeName final : public ProfileTextPopup {
public:
    static PopupChangeName* create(Mode mode, const std::string& name);
    PopupChangeName();
    bool initWithMode(Mode mode, const std::string& name);

    /// Set when the player went back from the confirm page to edit, rather than sent the name.
    bool getIsModifyName() const { return isModifyName_; }

private:
    void openPage(Mode mode, const std::string& text) override;

    bool isModifyName_ = false;
};
