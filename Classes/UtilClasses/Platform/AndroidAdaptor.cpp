/*
 * Converts design points to screen pixels for native views and hands out their keys.
 */
#include "UtilClasses/Platform/AndroidAdaptor.h"

#include "engine/scene/Director.h"

AdaptedSize AndroidAdaptor::adaptSize(const Rect& rect) {
    const Size frame = engine::Director::getInstance()->getFrameSize();
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio applies to both axes: a 1080x1920 frame showing 640x960 points gives
    // max(1.6875, 2) = 2, so 100 points become 200 pixels.
    const float scale = std::max(frame.width / visible.width, frame.height / visible.height);
    const auto pixels = [scale](float points) { return static_cast<int>(points * scale); };
    return {pixels(rect.size.width), pixels(rect.size.height),      pixels(rect.origin.x),
            pixels(rect.origin.y),   static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

platform::ViewId AndroidAdaptor::nextViewId() {
    // Counting starts at 1, so 0 is not handed out.
    static platform::ViewId last = 0;
    return ++last;
}
