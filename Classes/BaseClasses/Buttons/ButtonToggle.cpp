/*
 * Builds a toggle whose picture follows the state kept by `ToggleState`. The clicked image of
 * `KRTButton` is left empty here, so the picture depends on the state and not on the press.
 */
#include "BaseClasses/Buttons/ButtonToggle.h"

#include "BaseClasses/MakeWithInit.h"

ButtonToggle* ButtonToggle::create(const std::string& offImage, const std::string& onImage,
                                   const std::string& disabledImage, bool status, int touchPriority,
                                   SEButtonType type) {
    return makeWithInit<ButtonToggle>(offImage, onImage, disabledImage, status, touchPriority, type);
}

bool ButtonToggle::init(const std::string& offImage, const std::string& onImage, const std::string& disabledImage,
                        bool status, int touchPriority, SEButtonType) {
    // Must come first, because `getStatusImage` on the next line picks between the two pictures
    // stored here.
    initToggle(offImage, onImage, status);
    return TouchableSprite::init(getStatusImage(), disabledImage, touchPriority);
}

void ButtonToggle::updateStatus() {
    using enum FontUtils::FontColor;
    changeTo(getStatusImage());
    setCaptionColor(FontUtils::getFontColor(getStatus() ? DarkBrown : White));
}
