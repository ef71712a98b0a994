/*
 * Shows the player's partner, chapter, gauge and two balances, or, until the tutorial is finished,
 * a plate with the current step laid over them. The lasting parts are built once in init. Later
 * changes enter through update, which waits for pictures that are not decoded yet, and then show
 * picks between the two looks from the player record. The tutorial plate is a tagged child that is
 * made when first needed, given a new picture at later steps and removed once the tutorial is
 * over.
 */
#include "App/StatusArea.h"

#include "App/LayerCommon.h"
#include "App/SceneMain.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/FavorableStatusBar.h"
#include "BaseClasses/Tags.h"
#include "Layers/Progress/PopupProgress.h"
#include "Layers/Progress/ProgressCharaIconSelected.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Tutorial/TutorialProgressModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/FontUtils.h"
#include "layouts/common/common.h"

namespace {

enum Tag { kTutorialPlateTag = 300, kTutorialProgressTag = 400 };
constexpr char kPlate[] = "common/status/common_status_plate.png";
constexpr Size kSize{Display::kDesignSize.width, LayerCommon::kStatusHeight};
// The y axis points up, so the top edge lies at the full height, and parts anchored at their top
// left hang down from here.
constexpr Vec2 kTopLeft{0, kSize.height};
constexpr float kGaugeScale = 0.77f;
using Spots = layout::common::StatusArea;

// The label starts empty; show writes the number once the tutorial is finished.
BaseLabel* addBalance(engine::Node* frame, int spot) {
    auto* label = BaseLabel::createWithTTF(FontUtils::getConfig(16, FontUtils::FontType::Regular), "");
    label->setTextColor(Color3B(149, 72, 32));
    frame->addChild(label);
    arrange(Spots::kPath, {{spot, label}});
    return label;
}

}  // namespace

bool StatusArea::init() {
    setContentSize(kSize);
    addSprite(kPlate, anchor::kTopLeft, kTopLeft);

    tapButton_ = KRTButton::create("");
    // The button spans the whole strip and only catches taps, so the colour and scale effects of a
    // touch are turned off.
    tapButton_->setIsColorTouchEffectValid(false);
    tapButton_->setIsScaleTouchEffectValid(false);
    tapButton_->setContentSize(kSize);
    tapButton_->setAnchorPoint(anchor::kTopLeft);
    tapButton_->setPosition(kTopLeft);
    onTap(tapButton_, [this] { didTapProgress(); });
    addChild(tapButton_);

    partnerIcon_ = addSprite("", anchor::kTopLeft, kTopLeft);
    chapterIcon_ = addSprite("", anchor::kBottomRight, {});

    gauge_ = FavorableStatusBar::create();
    // Makes the position that arrange sets refer to the gauge's anchor point.
    gauge_->setIgnoreAnchorPointForPosition(false);
    gauge_->setScale(kGaugeScale);
    addChild(gauge_);
    arrange(Spots::kPath, {{Spots::kChapter, chapterIcon_}, {Spots::kGauge, gauge_}});

    // The frame of the balances hangs from the lower left corner of the gauge's box, so the gauge
    // must have its scale and place before this.
    Node* balances = addSprite("common/status/common_status_frame_point_and_coin.png", anchor::kTopLeft,
                               gauge_->getBoundingBox().origin);
    pointLabel_ = addBalance(balances, Spots::kPoints);
    coinLabel_ = addBalance(balances, Spots::kCoins);
    // Called directly rather than through update, so that the strip is filled before init returns,
    // with no wait for decoding and no gauge animation. It uses the parts made above, so it has to
    // come last.
    show(false);
    return true;
}

BaseSprite* StatusArea::addSprite(const std::string& image, Vec2 anchorPoint, Vec2 position) {
    auto* sprite = BaseSprite::create(image, true);
    sprite->setAnchorPoint(anchorPoint);
    sprite->setPosition(position);
    addChild(sprite);
    return sprite;
}

void StatusArea::update(bool animated) {
    // The picture of a partner or chapter that the player has just reached is decoded on a worker first, rather than
    // in the frame that stores the answer; the strip then shows all of the player at once.
    const std::vector<std::string> pictures = {partnerPicture(), chapterPicture()};
    // There is no wait during the tutorial, which shows neither picture, or when both are cached.
    // With one of the two found, the sizes are 1 and 2 and the prefetch below runs.
    if (!stores::user()->getIsTutorialFinished() || BaseSprite::cached(pictures).size() == pictures.size())
        return show(animated);
    // The player record is read again when show runs, so the strip shows the values of that
    // moment, not those of this call.
    BaseSprite::prefetch(pictures, engine::guarded(this, [this, animated] { show(animated); }));
}

void StatusArea::show(bool animated) {
    if (!stores::user()->getIsTutorialFinished()) return updateTutorialPlate();

    // On the first call after the tutorial this uncovers the parts built by init; at other times
    // there is no plate to remove.
    removeChildByTag(kTutorialPlateTag);
    updateSelectCharacterImage();
    // A tap opens the progress of the current partner, so it is disabled while there is none.
    tapButton_->setTouchEnable(stores::user()->getCharaId() != CharacterModel::kNoPartner);
    chapterIcon_->setTexture(chapterPicture());
    gauge_->update(animated);
    pointLabel_->setString(std::to_string(stores::user()->getPoint()));
    coinLabel_->setString(std::to_string(stores::user()->getGold()));
}

// Changes the partner's picture alone. The anchor is set again afterwards, so that the icon hangs
// from the corner whatever the change did to it.
void StatusArea::updateSelectCharacterImage() {
    partnerIcon_->changeTo(partnerPicture());
    partnerIcon_->setAnchorPoint(anchor::kTopLeft);
}

// Having no partner, or any negative id, leads to picture 0; other ids pass unchanged.
std::string StatusArea::partnerPicture() {
    const int partner = stores::user()->getCharaId();
    return ProgressCharaIconSelected::characterPicture(partner == CharacterModel::kNoPartner ? 0
                                                                                             : std::max(partner, 0));
}

std::string StatusArea::chapterPicture() {
    return ProgressCharaIconSelected::chapterPicture(stores::user()->getChapterSimple());
}

// Step 3 gives tutorial/tutorial_progress_3.png.
std::string StatusArea::tutorialPicture(int step) {
    return engine::format("tutorial/tutorial_progress_%d.png", step);
}

void StatusArea::updateTutorialPlate() {
    const int step = ModelManager::getInstance()->getTutorialProgressModel()->getTutorialProgress();
    const std::string image = tutorialPicture(step);
    // The next step's plate is decoded while this one shows, so that the answer that reaches it does not decode it.
    if (step < TutorialProgressModel::kLastProgress) {
        const std::vector<std::string> next = {tutorialPicture(step + 1)};
        // The member holds a reference to the decoded picture so that it stays loaded until its
        // step comes. At step 3 it holds picture 4, and at step 4 picture 5 takes its place.
        BaseSprite::prefetch(next,
                             engine::guarded(this, [this, next] { nextTutorialPicture_ = BaseSprite::cached(next); }));
    }
    // A plate that is already up keeps its place and only its inner picture changes.
    if (Node* plate = getChildByTag(kTutorialPlateTag)) return setPicture(plate, kTutorialProgressTag, image);

    // It has the same image and corner as the strip's background but is added after the other
    // parts, so it covers them.
    auto* plate = TouchableSprite::create(kPlate, 0);
    plate->setAnchorPoint(anchor::kTopLeft);
    plate->setPosition(kTopLeft);
    addChild(plate, 0, kTutorialPlateTag);
    auto* progress = BaseSprite::create(image, true);
    plate->addChild(progress, 0, kTutorialProgressTag);
    arrange(Spots::kPath, {{Spots::kProgress, progress}});
}

// The partner is read at the tap, not remembered from the last time the strip was filled.
void StatusArea::didTapProgress() {
    PopupProgress::showFor(stores::user()->getCharaId(), SceneMain::getRunning());
}
