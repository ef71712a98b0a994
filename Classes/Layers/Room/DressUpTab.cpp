#include "Layers/Room/DressUpTab.h"

#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/LayerThumbnail.h"
#include "engine/text/Label.h"
#include "layouts/dressup/dressup.h"

using StoragePlate = layout::room::StoragePlate;

bool DressUpTab::init() {
    if (!initTab(BaseLayerMain::kCommonBackground, screen_->getClosetHeight())) return false;
    storagePlate_ = UIGenerator::create(StoragePlate::kPath);
    storagePlate_->setAnchorPoint(anchor::kTopRight);
    storagePlate_->setPosition(620, screen_->getClosetHeight() + 515);
    addChild(storagePlate_);
    storage_ = {findByTag<engine::Label>(storagePlate_, StoragePlate::kStorage), isRoom()};

    closet_ = LayerThumbnail::create(getSide(), getAvatarLayer(), screen_);
    closet_->setCallbackTarget(this);
    addChild(closet_);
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
