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
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    layerSize_ = visible.width > Display::kDesignSize.width ? Display::kDesignSize : visible;
    setContentSize(layerSize_);
}

void BaseLayer::onBackReleased() {
    LOG("Released back button");
}
