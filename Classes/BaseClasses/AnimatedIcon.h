#pragma once

#include "BaseClasses/BaseSprite.h"

/// The second base of the icons that announce an arrival: a scaled picture, with one animation, in an empty holder.
class AnimatedIcon {
public:
    /// Does nothing while the animation runs. One whose frames are pictures starts once they are decoded, on a worker
    /// thread, and keeps them until it stops, so that no turn decodes them in its frames.
    void startAnimation();
    virtual void stopAnimation();
    /// Also while it waits for its pictures.
    bool isAnimation() const;

protected:
    ~AnimatedIcon() = default;

    /// Gives `holder` the picture's scaled size, and the picture as its child.
    void addIcon(engine::Node* holder, const std::string& image, float scale);
    virtual engine::Action* makeAnimation() = 0;
    /// The pictures that the animation shows.
    virtual std::vector<std::string> framePictures() const { return {}; }

    RefPtr<BaseSprite> icon_;

private:
    void runAnimation();

    bool isWaitingForFrames_ = false;
    /// Its pictures, kept while it runs, since the end of a change of screen lets go of those not on show.
    std::vector<RefPtr<engine::Texture>> frames_;
};
