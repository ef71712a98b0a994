/*
 * Puts a scaled picture in a holder and runs one tagged action on it. The subclass supplies the
 * action and may name frame pictures, which are fetched before it starts.
 */
#include "BaseClasses/AnimatedIcon.h"

#include "engine/actions/Action.h"

namespace {
constexpr int kAnimationTag = 0;
}

void AnimatedIcon::addIcon(engine::Node* holder, const std::string& image, float scale) {
    icon_ = BaseSprite::create(image, true);
    icon_->setScale(scale);
    // The holder takes its size first, because the next line centres the picture by it.
    holder->setContentSize(icon_->getBoundingBox().size);
    icon_->setPosition(holder->getContentSize().center());
    holder->addChild(icon_);
}

void AnimatedIcon::startAnimation() {
    if (isAnimation()) return;
    const std::vector<std::string> frames = framePictures();
    if (frames.empty()) return runAnimation();
    isWaitingForFrames_ = true;
    BaseSprite::prefetch(frames, engine::guarded(icon_.get(), [this, frames] {
                             // A stop during the fetch clears the flag, so the late answer starts
                             // nothing; after a stop and a restart, only the first answer to
                             // arrive runs the animation.
                             if (!std::exchange(isWaitingForFrames_, false)) return;
                             frames_ = BaseSprite::cached(frames);
                             runAnimation();
                         }));
}

void AnimatedIcon::runAnimation() {
    icon_->runAction(makeAnimation()->tagged(kAnimationTag));
}

void AnimatedIcon::stopAnimation() {
    isWaitingForFrames_ = false;
    frames_.clear();
    icon_->stopActionByTag(kAnimationTag);
}

bool AnimatedIcon::isAnimation() const {
    return isWaitingForFrames_ || icon_->getActionByTag(kAnimationTag) != nullptr;
}
