#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Print.h"

using engine::Node;

namespace {

enum Tag { kGoButton = 1002, kLaterButton = 1008, kReceiveButton = 1009 };

void addThumbnail(Popup* popup, const BaseItemModel& item, Vec2 position) {
    Node* base = findByTag(popup, UIGenerator::kBackgroundTag);
    if (!base || item.getThumbnailImagePath().empty()) return;
    BaseSprite* thumbnail = item.getThumbnailImage();
    thumbnail->setAnchorPoint({0, 0});
    thumbnail->setPosition(position);
    base->addChild(thumbnail);
}

}  // namespace

void LayerNewcomerTop::onTouchedBingo(int newcomerId) {
    ModelManager* models = ModelManager::getInstance();
    const NewcomerModel* mission = models->getNewcomerModelManager()->getNewcomerModelById(newcomerId);
    const auto* present = mission ? models->getPresentModelManager()->getPresentById(mission->getPresentId()) : nullptr;
    if (!present || !present->getItem()) return;

    const bool isAchieved = mission->getIsAchieve();
    Popup* popup = Popup::open(isAchieved ? 850 : 820, mission->getName(),
                               isAchieved ? "popups/newcomer/newcomer_bingo_detail_clear_popup.json"
                                          : "popups/newcomer/newcomer_bingo_detail_popup.json",
                               {mission->getDescription(), present->getItem()->getName(), present->getItemCount(),
                                present->getItemDescription(), mission->getButtonName()});
    addThumbnail(popup, *present->getItem(), {60, 53});
    popup->closeOnTap(kGoButton, engine::guarded(this, [this, newcomerId] { transitionLayer(newcomerId); }));
}

void LayerNewcomerTop::onTouchedNotice() {
    Popup::open(380, "注意事項", "popups/newcomer/newcomer_notice_popup.json",
                {"※各ミッションの条件をクリアした段階でプレゼントBOXに特典が付与されます。\n"
                 "※各ミッションのクリア特典および全ミッションクリア特典の受け取り期限は、２週間になります。"});
}

void LayerNewcomerTop::onTouchedClearBonus() {
    NewcomerModelManager* missions = ModelManager::getInstance()->getNewcomerModelManager();
    const PresentModel* present = missions->getPresentOfCompleteNewcomer();
    if (!present || !present->getItem()) return;
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(present->getItemId());
    if (!avatar) Print::error("アバターアイテムではありません");

    const auto open = [&](int height, const char* layout, float thumbnailY) {
        Popup* popup =
            Popup::open(height, "全ミッションクリア特典", layout,
                        {present->getItem()->getName(), avatar ? avatar->getCharm() : 0, present->getDescription()});
        addThumbnail(popup, *present->getItem(), {60, thumbnailY});
        return popup;
    };
    switch (missions->getCompletePresentStatus()) {
        case NewcomerModel::PresentStatus::NotEarned:
            open(500, "popups/newcomer/newcomer_clear_bonus_popup.json", 102);
            break;
        case NewcomerModel::PresentStatus::Waiting:
            open(680, "popups/newcomer/newcomer_clear_bonus_present_popup.json", 250)
                ->closeOnTap(kGoButton, engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
            break;
        default: open(530, "popups/newcomer/newcomer_clear_bonus_clear_popup.json", 102);
    }
}

void LayerNewcomerTop::showNotReceivePresentPopup() {
    Popup* popup = Popup::open(420, "", "popups/newcomer/newcomer_present_not_received_popup.json");
    popup->hideCloseButton();
    popup->closeOnTap(kLaterButton);
    popup->closeOnTap(kReceiveButton, engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
    if (Node* base = findByTag(popup, UIGenerator::kBackgroundTag)) {
        auto* narrator = NarratorSprite::createWithSerif("受け取ってないご褒美があるみたいだな", 11);
        narrator->setPosition(base->getContentSize().width / 2 - 20, 330);
        base->addChild(narrator);
    }
}
