/*
 * Puts an avatar, its storage plate and its closet on one tab and keeps them in step. A tap in the
 * closet comes back through thumbnailClicked, which changes the avatar and then has the closet
 * update its dress status. Leaving for the other tab is left to the screen, which may ask about
 * unsaved changes first.
 */
#include "Layers/Room/DressUpTab.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/LayerThumbnail.h"
#include "engine/text/Label.h"
#include "layouts/dressup/dressup.h"

using StoragePlate = layout::room::StoragePlate;
using OverAvatar = layout::room::OverAvatar;

bool DressUpTab::init() {
    // initTab comes first, since the plate and the closet need the avatar layer.
    if (!initTab(BaseLayerMain::kCommonBackground, screen_->getClosetHeight())) return false;
    storagePlate_ = UIGenerator::create(StoragePlate::kPath);
    addChild(storagePlate_);
    arrange(OverAvatar::kPath, {{OverAvatar::kStorage, storagePlate_}}, getAvatarLayer()->getBoundingBox());
    storage_ = {findByTag<engine::Label>(storagePlate_, StoragePlate::kStorage), isRoom()};

    closet_ = LayerThumbnail::create(getSide(), getAvatarLayer(), screen_);
    closet_->setCallbackTarget(this);
    addChild(closet_);
    // Fills the storage label before the first scheduled update.
    update(0);
    scheduleUpdate();
    return true;
}

void DressUpTab::update(float) {
    storage_.update();
}

void DressUpTab::thumbnailClicked(int itemId) {
    getAvatarLayer()->avatarItemClicked(itemId);
    closet_->updateDressStatus();
}

void DressUpTab::resetAvatar() {
    loadEquippedAvatar();
    closet_->updateDressStatus();
}

void DressUpTab::switchButtonClicked() {
    screen_->checkAvatarChangeAndSwitchTab(closet_->hasUnsavedAvatarChange(), getOtherIndex());
}
