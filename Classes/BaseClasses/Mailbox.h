#pragma once

#include "BaseClasses/AnimatedIcon.h"
#include "BaseClasses/Buttons/KRTButton.h"

/// The letter icon, which opens and closes while it is animated.
class Mailbox : public KRTButton, public AnimatedIcon {
public:
    static Mailbox* create(float scale);
    /// The picture that it shows at rest.
    static std::string restingPicture();

    using KRTButton::init;
    bool init(float scale);

private:
    engine::Action* makeAnimation() override;
    std::vector<std::string> framePictures() const override;
};
