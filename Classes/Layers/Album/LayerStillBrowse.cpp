#include "Layers/Album/LayerStillBrowse.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/LayerColor.h"

namespace act = engine::act;

namespace {

constexpr float kSeconds = 0.4f;
constexpr float kEase = 3.5f;
constexpr float kBandHeight = 250;

}  // namespace

bool LayerStillBrowse::initWithStillModel(StillModel* still) {
    if (!BaseLayer::init()) return false;
    setOpacity(128);
    setStillModel(still);
    const Size size = getContentSize();

    const std::string file =
        UserConfig::getInstance()->getShowFace() ? still->getImageFileName() : still->getImageNoEyeFileName();
    image_ = BaseSprite::create("still/thumbnail/" + file);
    image_->setPosition(size.width / 2, size.height / 2);
    image_->setScale(0);
    image_->setOpacity(0);
    addChild(image_);

    band_ = engine::LayerColor::create({0, 0, 0, 100}, 640, kBandHeight);
    band_->setPosition(0, -kBandHeight);
    addChild(band_);
    auto* text = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Regular),
                                          StrUtils::parseNewLine(still->getDescription()));
    text->setAnchorPoint(anchor::kTop);
    text->setPosition(size.width / 2, 220);
    text->setMaxLineWidth(580);
    band_->addChild(text);

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch&) { didTap(); };
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void LayerStillBrowse::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    image_->runAction(act::spawn({act::fadeIn(kSeconds), act::easeOut(act::scaleTo(kSeconds, 1), kEase)}));
    isBandShown_ = !still_->getDescription().empty();
    if (isBandShown_) band_->runAction(act::easeOut(act::moveTo(kSeconds, {0, 0}), kEase));
}

void LayerStillBrowse::didTap() {
    if (image_->getNumberOfRunningActions() > 0 || band_->getNumberOfRunningActions() > 0) return;
    band_->stopAllActions();
    if (isBandShown_) {
        band_->runAction(act::easeOut(act::moveTo(kSeconds, {0, -350}), kEase));
        isBandShown_ = false;
        return;
    }
    image_->runAction(act::spawn({act::easeOut(act::scaleTo(kSeconds, 0), kEase), act::fadeOut(kSeconds)}));
    runAction(act::sequence({act::delay(0.45f), act::removeSelf()}));
}
