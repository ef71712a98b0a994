/*
 * Lays a still and its description band over a dimmed screen and leads them through opening,
 * hiding the band and closing. Creation puts both in their starting states, out of sight, and the
 * animations begin only when the enter transition has finished. From then on `isBandShown_`
 * decides whether a tap lowers the band or closes the viewer.
 */
#include "Layers/Album/LayerStillBrowse.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "UtilClasses/StrUtils.h"
#include "UtilClasses/UserConfig.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/LayerColor.h"
#include "layouts/album/album.h"

namespace act = engine::act;

namespace {

using Browse = layout::album::StillBrowse;
constexpr float kSeconds = 0.4f;
constexpr float kEase = 3.5f;

}  // namespace

bool LayerStillBrowse::initWithStillModel(StillModel* still) {
    if (!BaseLayer::init()) return false;
    setOpacity(128);
    setStillModel(still);
    const Size size = getContentSize();

    // The player's setting chooses between the two versions of the picture.
    const std::string file =
        UserConfig::getInstance()->getShowFace() ? still->getImageFileName() : still->getImageNoEyeFileName();
    image_ = BaseSprite::create("still/thumbnail/" + file);
    image_->setPosition(size.width / 2, size.height / 2);
    // Scale and opacity both start at 0, the state from which `onEnterTransitionDidFinish` grows
    // and fades it in.
    image_->setScale(0);
    image_->setOpacity(0);
    addChild(image_);

    // It rises from under the screen's edge to its place.
    const Rect band = spotRect(Browse::kPath, Browse::kBand, {{}, size});
    bandPlace_ = band.origin;
    bandAway_ = spotRect(Browse::kPath, Browse::kBandAway, {{}, size}).origin;
    band_ = engine::LayerColor::create({0, 0, 0, 100}, band.size.width, band.size.height);
    band_->setPosition(bandPlace_ - Vec2(0, band.size.height));
    addChild(band_);
    auto* text = BaseLabel::createWithTTF(FontUtils::getConfig(28, FontUtils::FontType::Regular),
                                          StrUtils::parseNewLine(still->getDescription()));
    band_->addChild(text);
    arrange(Browse::kPath, {{Browse::kDescription, text}});

    auto* listener = engine::TouchListener::create(true);
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [this](const engine::Touch&) { didTap(); };
    // Registered with this node, so the listener's captured `this` is tied to the layer it belongs
    // to.
    getEventDispatcher()->addListener(listener, this);
    return true;
}

void LayerStillBrowse::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    image_->runAction(act::spawn({act::fadeIn(kSeconds), act::easeOut(act::scaleTo(kSeconds, 1), kEase)}));
    // With an empty description the band stays below its place, and the very first tap closes the
    // viewer.
    isBandShown_ = !still_->getDescription().empty();
    if (isBandShown_) band_->runAction(act::easeOut(act::moveTo(kSeconds, bandPlace_), kEase));
}

void LayerStillBrowse::didTap() {
    // A tap during a movement is ignored, so a quick double tap cannot both lower the band and
    // close the viewer.
    if (image_->getNumberOfRunningActions() > 0 || band_->getNumberOfRunningActions() > 0) return;
    band_->stopAllActions();
    if (isBandShown_) {
        band_->runAction(act::easeOut(act::moveTo(kSeconds, bandAway_), kEase));
        isBandShown_ = false;
        return;
    }
    image_->runAction(act::spawn({act::easeOut(act::scaleTo(kSeconds, 0), kEase), act::fadeOut(kSeconds)}));
    // Runs on the layer, a little longer than the image's 0.4 seconds, so the layer goes only
    // after the image has shrunk away.
    runAction(act::sequence({act::delay(0.45f), act::removeSelf()}));
}
