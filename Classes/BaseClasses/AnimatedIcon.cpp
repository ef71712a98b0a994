#include "BaseClasses/AnimatedIcon.h"

#include "engine/actions/Action.h"

namespace {
constexpr int kAnimationTag = 0;
}

void AnimatedIcon::addIcon(engine::Node* holder, const std::string& image, float scale) {
    icon_ = BaseSprite::create(image, true);
    icon_->setScale(scale);
    holder->setContentSize(icon_->getBoundingBox().size);
    icon_->setPosition(holder->getContentSize().center());
    holder->addChild(icon_);
}

void AnimatedIcon::startAnimation() {
    if (!isAnimation()) icon_->runAction(makeAnimation()->tagged(kAnimationTag));
}

void AnimatedIcon::stopAnimation() {
    icon_->stopActionByTag(kAnimationTag);
}

bool AnimatedIcon::isAnimation() const {
    return icon_->getActionByTag(kAnimationTag) != nullptr;
}
