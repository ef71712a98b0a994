/*
 * Builds one banner page from its model: an optional header on top, the picture below it with text
 * and a second image as its children, and a frame animation over the picture. initWithBannerModel
 * stores the model, strip and scale before the make methods run, since they read these fields.
 * Whether the header is plain text or a count-down is settled once, while building; from then on a
 * one-second schedule lowers secondsLeft_ and rewrites header_. A tap on the picture hands the
 * model's link to Banner.
 */
#include "Layers/Banner/LayerBanner.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/Banner/Banner.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/FontUtils.h"
#include "engine/actions/Actions.h"

using namespace engine::act;
using engine::Action;

namespace {

std::string picturePath(const std::string& file) {
    return "banner/thumbnail/" + file;
}

/// After a pause, the two steps in turn for ever.
Action* alternate(Action* first, Action* second) {
    // The pause lies outside the repeat, so it comes once. A blink then takes 0.5 s out and 0.2 s
    // back, 0.7 s a round.
    return sequence({delay(0.3f), repeatForever(sequence({easeInOut(first, 2), easeInOut(second, 2)}))});
}

Action* getBannerTextEffect(BannerModel::BannerTextEffectType type) {
    return type == BannerTextModel::EffectType::Blink ? alternate(fadeOut(0.5f), fadeIn(0.2f)) : nullptr;
}

Action* getBannerImageEffect(BannerModel::BannerImageEffectType type) {
    if (type != BannerImageModel::EffectType::Swing) return nullptr;
    // The angles are absolute: after the first turn to 30 the image sweeps 60 degrees each way.
    return alternate(rotateTo(0.5f, 30), rotateTo(0.5f, -30));
}

/// Null when there is no text.
BaseLabel* makeText(const BannerTextModel* text) {
    if (!text || text->getText().empty()) return nullptr;
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(text->getTextFontSize(), FontUtils::FontType::Bold),
                                           text->getText());
    label->setTextColor(text->getTextColorAsColor4B());
    if (Action* effect = getBannerTextEffect(text->getEffect())) label->runAction(effect);
    return label;
}

}  // namespace

float LayerBanner::widthAt(float scale) {
    return Display::_appVisibleSize.width * scale;
}

// Paths go through picturePath, as they do when the nodes are built, so both name the same
// pictures. Duplicates stay in, and an animation picture is listed once per entry whatever its
// frameCount.
std::vector<std::string> LayerBanner::picturesOf(const RefList<BannerModel>& banners) {
    std::vector<std::string> paths;
    for (const BannerModel* banner : banners) {
        paths.push_back(picturePath(banner->getImage()));
        if (const BannerImageModel* image = banner->getBannerImage(); image && !image->getImage().empty())
            paths.push_back(picturePath(image->getImage()));
        if (const BannerAnimationImageInfoModel* animation = banner->getAnimationImageInfo();
            banner->getAnimationImageFlg() && animation) {
            for (const auto& frame : animation->getAnimationImageStructVector())
                paths.push_back(picturePath(frame.image));
        }
    }
    return paths;
}

bool LayerBanner::initWithBannerModel(BannerModel* model, Banner* strip, float scale) {
    if (!Layer::init()) return false;
    model_ = model;
    strip_ = strip;
    pictureScale_ = scale;

    constexpr float kTallScreen = 1136;
    // The header needs the strip, whose clock isStartCountDown reads without a null test. It is
    // made before the size is set because its height is part of it.
    if (strip_ && Display::_appVisibleSize.height >= kTallScreen) header_ = makeHeader();
    Node* picture = makePicture();
    // With a visible width of 640 and a scale of 0.5 the page is 320 wide and the picture is
    // centred at x = 160. The height is the picture's own, before scaling.
    const Vec2 pictureTop(widthAt(scale) / 2, picture->getContentSize().height);
    setContentSize({widthAt(scale), pictureTop.y + (header_ ? header_->getContentSize().height : 0)});
    if (header_) place(this, header_, {pictureTop.x, getContentSize().height}, anchor::kTop);
    place(this, picture, pictureTop, anchor::kTop)->setScale(scale);

    const BannerAnimationImageInfoModel* animation = model->getAnimationImageInfo();
    // An empty list must not get through, since getAnimationBanner reads the front entry.
    if (model->getAnimationImageFlg() && animation && !animation->getAnimationImageStructVector().empty()) {
        place(this, getAnimationBanner(*animation), pictureTop, anchor::kTop)->setScale(scale);
    }
    return true;
}

// Builds a new page rather than copying nodes, so effects start over and the header is chosen
// afresh by the strip's clock.
LayerBanner* LayerBanner::clone() const {
    LayerBanner* copy = createWithBannerModel(model_, strip_, pictureScale_);
    copy->setVisible(isVisible());
    return copy;
}

BaseLabel* LayerBanner::makeHeader() {
    if (!isStartCountDown()) return makeText(model_->getBannerHeader());
    secondsLeft_ = getCountDownTime();
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(22, FontUtils::FontType::Bold),
                                           convertCountDownTimeToStringFormat());
    label->setTextColor({255, 0, 0, 255});
    schedule("countDown", 1, [this](float seconds) { countDown(seconds); });
    return label;
}

engine::Node* LayerBanner::makePicture() {
    auto* picture = TouchableSprite::create(picturePath(model_->getImage()));
    picture->setSwallow(false);
    picture->setSingleTapCallback([this](Node*) { onTouchBanner(); });

    const BannerTextModel* text = model_->getBannerText();
    // Text and extra image are children of the picture, so their positions are in its coordinates
    // and they scale with it.
    if (BaseLabel* label = makeText(text)) place(picture, label, {text->getPositionX(), text->getPositionY()});
    if (const BannerImageModel* image = model_->getBannerImage(); image && !image->getImage().empty()) {
        Node* extra = place(picture, BaseSprite::create(picturePath(image->getImage())),
                            {image->getPositionX(), image->getPositionY()});
        if (Action* effect = getBannerImageEffect(image->getEffect())) extra->runAction(effect);
    }
    return picture;
}

BaseSprite* LayerBanner::getAnimationBanner(const BannerAnimationImageInfoModel& info) {
    const auto& images = info.getAnimationImageStructVector();
    auto* sprite = BaseSprite::create(picturePath(images.front().image));
    std::vector<std::string> frames;
    // Each picture is repeated frameCount times: counts of 2 and 3 give A, A, B, B, B. A negative
    // count adds nothing, and if no frame is left the first picture stands still.
    for (const auto& image : images)
        frames.insert(frames.end(), std::max(image.frameCount, 0), picturePath(image.image));
    if (frames.empty()) return sprite;
    Action* run = animate(frames, BannerAnimationImageInfoModel::kFrameMilliseconds / 1000.f, true);
    // A repeat of 0 means for ever; a negative one plays once.
    sprite->runAction(info.getRepeat() == 0 ? repeatForever(run) : repeat(run, std::max(info.getRepeat(), 1)));
    return sprite;
}

void LayerBanner::onTouchBanner() const {
    Banner::handleURL(model_->getLinkURL(), this);
}

// A start of 0 means that the banner has no count-down.
bool LayerBanner::isStartCountDown() const {
    return model_->getCountDownStart() != 0 &&
           strip_->getTimeFromBannerDisplayElapsedTime() >= model_->getCountDownStart();
}

int LayerBanner::getCountDownTime() const {
    return std::max(model_->getEnd() - strip_->getTimeFromBannerDisplayElapsedTime(), 0);
}

// For example, 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds.
std::string LayerBanner::convertCountDownTimeToStringFormat() const {
    return engine::format("残り %d時間%d分%d秒", secondsLeft_ / 3600, secondsLeft_ / 60 % 60, secondsLeft_ % 60);
}

// Runs only where makeHeader made a count-down label, so header_ is set. At 0 the text stays as it
// is.
void LayerBanner::countDown(float) {
    if (secondsLeft_ == 0) return;
    --secondsLeft_;
    header_->setString(convertCountDownTimeToStringFormat());
}
