/*
 * Routes one finger's touches from a listener to the widget's virtual handlers, and tests hits
 * against visibility, area and ancestors' clipping.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"

namespace engine {

Widget::Widget(bool swallow) : listener_(TouchListener::create(swallow)) {
    // While a finger is held, a second one is refused without asking `onTouchBegan`. The flag
    // takes the handler's answer, so a declined touch leaves the widget free.
    listener_->onBegan = [this](const Touch& touch) { return !hasFinger_ && (hasFinger_ = onTouchBegan(touch)); };
    listener_->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](const Touch& touch) {
        hasFinger_ = false;
        onTouchEnded(touch);
    };
    listener_->onCancelled = [this](const Touch& touch) {
        hasFinger_ = false;
        onTouchCancelled(touch);
    };
    getEventDispatcher()->addListener(listener_, this);
}

bool Widget::isHit(const Touch& touch, const Rect& area) const {
    if (!isVisibleInTree() || !area.contains(convertToNodeSpace(touch.getLocation()))) return false;
    // A point inside the area still misses where an ancestor clips it away.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto clip = node->getClipRect();
        if (clip && !clip->contains(node->convertToNodeSpace(touch.getLocation()))) return false;
    }
    return true;
}

}  // namespace engine
