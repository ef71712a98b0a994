/*
 * Makes the badge of a button lazily and shows it on request. Both showing and hiding go through
 * `addBatch`, so even hiding creates the badge.
 */
#include "BaseClasses/Buttons/BadgeHolder.h"

namespace {
constexpr float kCornerInset = 12;
}

Batch* BadgeHolder::addBatch() {
    if (batch_) return batch_;
    const Size size = button_->getContentSize();
    batch_ = Batch::create(0, false);
    batch_->setVisible(false);
    // Worked out once, from the button's size at that moment: 200 by 80 gives (188, 68).
    batch_->setPosition(size.width - kCornerInset, size.height - kCornerInset);
    button_->addChild(batch_);
    return batch_;
}

void BadgeHolder::displayBatch(int count, bool isNumber) {
    addBatch()->set(count, isNumber);
    batch_->setVisible(true);
}
