#pragma once

#include "BaseClasses/BaseSprite.h"

/// The second base of the icons that announce an arrival: a scaled picture, with one animation, in an empty holder.
class AnimatedIcon {
public:
    /// Does nothing while the animation runs.
    void startAnimation();
    virtual void stopAnimation();
    bool isAnimation() const;

protected:
    ~AnimatedIcon() = default;

    /// Gives `holder` the picture's scaled size, and the picture as its child.
    void addIcon(engine::Node* holder, const std::string& image, float scale);
    virtual engine::Action* makeAnimation() = 0;

    RefPtr<BaseSprite> icon_;
};
