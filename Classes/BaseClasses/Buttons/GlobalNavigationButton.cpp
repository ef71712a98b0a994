/*
 * Gives the navigation button its own press and restore steps in place of those of `KRTButton`.
 */
#include "BaseClasses/Buttons/GlobalNavigationButton.h"

#include "BaseClasses/MakeWithInit.h"

GlobalNavigationButton* GlobalNavigationButton::create(const std::string& normalImage, const std::string& clickedImage,
                                                       const std::string& disabledImage, int priority) {
    return makeWithInit<GlobalNavigationButton>(normalImage, clickedImage, disabledImage, priority, SEButtonType::Tab);
}

void GlobalNavigationButton::touchBeganEffect() {
    pose_.press(this, false);
    showClickedImage();
}

void GlobalNavigationButton::restoreLook() {
    // The base version would put back a scale and color that only its own `touchBeganEffect`
    // saves, so this one restores the pose and sets plain white.
    pose_.restore(this);
    setColor(engine::color::kWhite);
}
