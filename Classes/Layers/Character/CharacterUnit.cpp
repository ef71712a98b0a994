/*
 * Draws a unit whose look follows its distance from the middle of its screen. Each frame, update
 * measures the unit's x, makes its pictures once it is near, scales it, and switches the frame and
 * the sparkles when it enters or leaves the centre range. A touch stops these updates until
 * restoreLook schedules them again.
 */
#include "Layers/Character/CharacterUnit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "BaseClasses/Arrangement.h"
#include "ScreenKit/BaseLayerMain.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "layouts/chara/chara.h"

namespace {

using Unit = layout::chara::ListUnit;
constexpr Size kSize = Unit::kSize;
constexpr float kScreenMiddle = 320;
/// A unit nearer to the middle than this counts as centred.
constexpr float kCenterReach = 120;
constexpr float kGrowth = 0.2f;
/// A unit takes its pictures once its middle is this near the screen's, unless it has them already: the half of the
/// screen, the half of a grown unit and a little more, short of the units beside those that show.
constexpr float kDressReach = 320 + kSize.width * (1 + kGrowth) / 2 + 20;

enum Tag { kUpperLeftSparkle = 200, kUpperRightSparkle, kLowerLeftSparkle, kLowerRightSparkle };

}  // namespace

bool CharacterUnit::initWithModel(SelectCharacterModel* model) {
    if (!model || !init(partPicture(Unit::kPath, Unit::kFrame), true, "", 0, SEButtonType::OK)) return false;
    setSelectCharacterModel(model);
    setContentSize(kSize);
    setAnchorPoint(anchor::kMiddle);
    setTag(model->getCharaID());
    setSwallow(false);
    scheduleUpdate();
    return true;
}

std::vector<std::string> CharacterUnit::picturePathsOf(const SelectCharacterModel& model) {
    const int id = model.getCharaID();
    const bool isOpen = model.getOpenStatus() == SelectCharacterModel::OpenStatus::Open;
    // Only an open character gets the lit picture; every other status shares the off one. dress
    // relies on the order: thumbnail first, name band second.
    return {engine::format(isOpen ? "chara/thumbnail/list/character_list_%d_on.png"
                                  : "chara/thumbnail/list/character_list_%d_off.png",
                           id),
            engine::format("chara/thumbnail/list/character_list_name_band_%d.png", id)};
}

bool CharacterUnit::isNear(float x) {
    return std::abs(x - kScreenMiddle) <= kDressReach;
}

void CharacterUnit::dressIfNear() {
    if (isNear(makeAbsoluteX())) dress();
}

void CharacterUnit::dress() {
    // exchange sets the flag and returns its old value, so the pictures and sparkles are made once
    // however often this is called.
    if (std::exchange(isDressed_, true)) return;
    const std::vector<std::string> pictures = getPicturePaths();
    Node* thumbnail = addPicture(pictures[0], Unit::kPicture);
    Node* nameBand = addPicture(pictures[1], Unit::kNameBand);
    addParticle(thumbnail, kUpperLeftSparkle, Unit::kUpperLeftSparkle);
    addParticle(thumbnail, kUpperRightSparkle, Unit::kUpperRightSparkle);
    addParticle(nameBand, kLowerLeftSparkle, Unit::kLowerLeftSparkle);
    addParticle(nameBand, kLowerRightSparkle, Unit::kLowerRightSparkle);
    // New sparkles take the present state here, because updateChara acts only on a change and
    // would leave them as they were created.
    setParticleIsVisable(isCentered_);
}

engine::Node* CharacterUnit::addPicture(const std::string& path, int spot) {
    auto* picture = BaseSprite::create(path);
    addChild(picture);
    arrange(Unit::kPath, {{spot, picture}});
    return picture;
}

void CharacterUnit::addParticle(Node* holder, int tag, int spot) {
    auto* particle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::CharacterUnit);
    particle->setTag(tag);
    // Placed before it enters, so that it starts there.
    particle->setPosition(spotRect(Unit::kPath, spot, {{}, holder->getContentSize()}).origin);
    holder->addChild(particle);
    // Kept without ownership: the particle lives as a child of its holder, which is itself a child
    // of this unit.
    particles_.push_back(particle);
}

void CharacterUnit::setParticleIsVisable(bool isVisible) {
    for (Node* particle : particles_) particle->setVisible(isVisible);
}

void CharacterUnit::update(float) {
    dressIfNear();
    // Falls from 1 at the middle to 0 at 120 points away: a unit at x 380 is 60 off, gets 0.5 and
    // is drawn at scale 1.1.
    const float nearness = std::max(0.0f, 1 - std::abs(makeAbsoluteX() - kScreenMiddle) / kCenterReach);
    setScale(1 + kGrowth * nearness);
    updateChara(nearness > 0);
}

float CharacterUnit::makeAbsoluteX() const {
    // The unit's own screen, which is not the current one while another comes in over it.
    const Node* screen = this;
    while (screen->getParent() && !dynamic_cast<const BaseLayerMain*>(screen)) screen = screen->getParent();
    // The unit's anchor is its middle, so the zero point converted here is the middle whatever the
    // scale. Without a BaseLayerMain above the unit, the topmost ancestor serves as the screen.
    return screen->convertToNodeSpace(convertToWorldSpaceAR({})).x;
}

void CharacterUnit::updateChara(bool isCentered) {
    // update calls this every frame, so an unchanged state leaves before the frame picture is
    // swapped.
    if (isCentered == isCentered_) return;
    isCentered_ = isCentered;
    setParticleIsVisable(isCentered);
    changeTo(partPicture(Unit::kPath, isCentered ? Unit::kFrameOn : Unit::kFrame));
}

void CharacterUnit::touchBeganEffect() {
    // update sets the scale anew each frame and would overwrite any scaling done while the unit is
    // touched; restoreLook starts it again.
    unscheduleUpdate();
    SoundManager::getInstance()->playEffect(sound::kOk);
    ExpandTouchableSprite::touchBeganEffect();
}

void CharacterUnit::restoreLook() {
    setColor(engine::color::kWhite);
    scheduleUpdate();
}
