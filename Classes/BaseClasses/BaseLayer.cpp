/*
 * Gives a layer its black fill and its size, measured from the visible screen in `init`.
 */
#include "BaseClasses/BaseLayer.h"

#include "UtilClasses/Display.h"
#include "UtilClasses/Print.h"
#include "engine/scene/Director.h"

bool BaseLayer::init() {
    if (!initWithColor(engine::color::kBlack)) return false;
    adjustVisibleSize();
    return true;
}

void BaseLayer::adjustVisibleSize() {
    layerSize_ = sizeOnScreen();
    setContentSize(layerSize_);
}

Size BaseLayer::sizeOnScreen() {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    // A wider screen gets the whole design size, height included; otherwise the visible size is
    // used.
    return visible.width > Display::kDesignSize.width ? Display::kDesignSize : visible;
}

void BaseLayer::onBackReleased() {
    LOG("Released back button");
}
