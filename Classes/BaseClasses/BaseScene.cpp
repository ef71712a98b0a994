/*
 * Splits the width that a screen has beyond the design size into two equal side bands and shifts
 * the layers right by one band. `init` works out that shift, so it has to run before layers are
 * added; without the adjust flag the shift stays 0 and there are no bands.
 */
#include "BaseClasses/BaseScene.h"

#include "BaseClasses/BaseLayer.h"
#include "BaseClasses/TouchableSprite.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Print.h"
#include "engine/scene/Director.h"

namespace {
constexpr char kBandImage[] = "common/common_display_adjuster.png";

std::function<engine::Scene*()> debugSceneFactory;
}  // namespace

void BaseScene::setDebugSceneFactory(std::function<Scene*()> factory) {
    // One factory serves all scenes; an empty one makes `menuCloseCallback` do nothing.
    debugSceneFactory = std::move(factory);
}

bool BaseScene::init() {
    if (!Scene::init()) return false;
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    LOG("visibleSize width: %f, height: %f", visible.width, visible.height);
    if (!Display::_adjustFlag) return true;

    const float half = (visible.width - Display::kDesignSize.width) / 2;
    // The shift is cut to a whole number: 75 spare units give bands of 37.5 and a shift of 37.
    offset_ = Display::_adjustFrameWidth = static_cast<int>(half);
    LOG("1つのスペースの横幅: %f", half);
    LOG("add additional background and set offset");
    // Mirrored rather than turned: a sprite's hit rectangle does not follow its rotation.
    if (auto* left = addBand(half, anchor::kBottomLeft, {0, 0})) left->setFlippedX(true);
    addBand(half, anchor::kBottomRight, {visible.width, 0});
    LOG("offset = %d", offset_);
    return true;
}

TouchableSprite* BaseScene::addBand(float width, Vec2 anchorPoint, Vec2 position) {
    auto* band = TouchableSprite::create(kBandImage, 0);
    // A picture without width would make the scale below divide by zero.
    if (!band || band->getContentSize().width == 0) return nullptr;
    band->setTouchEndCallback([this](Ref* sender) { onFrameTouched(sender); });
    band->setAnchorPoint(anchorPoint);
    band->setPosition(position);
    // Stretches the picture to the band's width only: 100 wide for a band of 37.5, it is scaled by
    // 0.375.
    band->setScaleX(width / band->getContentSize().width);
    addChild(band, kBandZOrder);
    return band;
}

void BaseScene::addBaseLayer(BaseLayer* layer) {
    LOG("BaseScene::addBaseLayer");
    if (!layer) return;
    layer->setPosition(offset_, 0);
    addChild(layer);
}

void BaseScene::onFrameTouched(Ref*) {
    LOG("BaseScene::onFrameTouched");
}

void BaseScene::menuCloseCallback(Ref*) {
    if (Scene* scene = debugSceneFactory ? debugSceneFactory() : nullptr) {
        engine::Director::getInstance()->replaceScene(scene);
    }
}
