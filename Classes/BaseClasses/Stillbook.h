#pragma once

#include "BaseClasses/AnimatedIcon.h"

/// The album icon, which opens once when it is animated.
class Stillbook : public BaseSprite, public AnimatedIcon {
public:
    static Stillbook* create(float scale);

    using BaseSprite::init;
    bool init(float scale);

private:
    engine::Action* makeAnimation() override;
    std::vector<std::string> framePictures() const override;
};
