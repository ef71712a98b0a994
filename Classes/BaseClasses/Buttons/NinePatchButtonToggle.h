#pragma once

#include "BaseClasses/Buttons/NinePatchTouchableSprite.h"
#include "BaseClasses/Buttons/ToggleState.h"

/// A stretchable button with an on and an off picture. It takes touches in both states.
class NinePatchButtonToggle : public NinePatchTouchableSprite, public ToggleState {
public:
    /// Null when the picture is not there. A toggle starts with the OK sound whatever the type.
    static NinePatchButtonToggle* create(const std::string& offImage, const std::string& onImage,
                                         const std::string& disabledImage, bool status, int priority = 0,
                                         SEButtonType type = SEButtonType::OK);

    using NinePatchTouchableSprite::init;
    virtual bool init(const std::string& offImage, const std::string& onImage, const std::string& disabledImage,
                      bool status, int priority, SEButtonType type);

    void updateStatus() override;
};
