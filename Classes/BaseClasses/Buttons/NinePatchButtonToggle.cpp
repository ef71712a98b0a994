/*
 * Builds a stretchable toggle on top of `NinePatchTouchableSprite`. A change of state swaps the
 * texture but keeps the stretch insets, and recolors the caption to black when on and white when
 * off.
 */
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"

#include "BaseClasses/MakeWithInit.h"

NinePatchButtonToggle* NinePatchButtonToggle::create(const std::string& offImage, const std::string& onImage,
                                                     const std::string& disabledImage, bool status, int priority,
                                                     SEButtonType type) {
    return makeWithInit<NinePatchButtonToggle>(offImage, onImage, disabledImage, status, priority, type);
}

bool NinePatchButtonToggle::init(const std::string& offImage, const std::string& onImage,
                                 const std::string& disabledImage, bool status, int priority, SEButtonType) {
    // The state and its pictures have to be stored before `getStatusImage` can choose the one to
    // load.
    initToggle(offImage, onImage, status);
    return initWithDisabledSprite(getStatusImage(), disabledImage, priority, SEButtonType::OK);
}

void NinePatchButtonToggle::updateStatus() {
    changeTextureKeepingCaps(getStatusImage());
    setCaptionColor(getStatus() ? engine::color::kBlack : engine::color::kWhite);
}
