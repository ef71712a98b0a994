#pragma once

#include "BaseClasses/Buttons/KRTButton.h"

/// A button of the bottom navigation bar: it only greys under the finger, and makes no sound of its own.
class GlobalNavigationButton : public KRTButton {
public:
    static GlobalNavigationButton* create(const std::string& normalImage, const std::string& clickedImage,
                                          const std::string& disabledImage, int priority = 0);

protected:
    void touchBeganEffect() override;
    void touchEndEffect() override { restoreLook(); }
    void restoreLook() override;
};
