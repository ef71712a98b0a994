#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "UtilClasses/Print.h"
#include "layouts/home/newcomer.h"

using engine::Node;

namespace {

using namespace popups::newcomer;

// The thumbnail and the narrator go on the content of any of them.
static_assert(NewcomerBingoDetailPopup::kContent == NewcomerBingoDetailClearPopup::kContent &&
              NewcomerClearBonusPopup::kContent == NewcomerBingoDetailPopup::kContent &&
              NewcomerClearBonusPresentPopup::kContent == NewcomerBingoDetailPopup::kContent &&
              NewcomerClearBonusClearPopup::kContent == NewcomerBingoDetailPopup::kContent &&
              NewcomerPresentNotReceivedPopup::kContent == NewcomerBingoDetailPopup::kContent);
constexpr int kContent = NewcomerBingoDetailPopup::kContent;

void addThumbnail(Popup* popup, const BaseItemModel& item, Vec2 position) {
    Node* base = findByTag(popup, kContent);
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
    const VariantList placeholders{mission->getDescription(), present->getItem()->getName(), present->getItemCount(),
                                   present->getItemDescription(), mission->getButtonName()};
    static_assert(NewcomerBingoDetailPopup::kGo == NewcomerBingoDetailClearPopup::kGo);
    Popup* popup = isAchieved ? Popup::open<NewcomerBingoDetailClearPopup>(mission->getName(), placeholders)
                              : Popup::open<NewcomerBingoDetailPopup>(mission->getName(), placeholders);
    addThumbnail(popup, *present->getItem(), {60, 53});
    popup->closeOnTap(NewcomerBingoDetailPopup::kGo,
                      engine::guarded(this, [this, newcomerId] { transitionLayer(newcomerId); }));
}

void LayerNewcomerTop::onTouchedNotice() {
    Popup::open<NewcomerNoticePopup>(
        "注意事項", {"※各ミッションの条件をクリアした段階でプレゼントBOXに特典が付与されます。\n"
                     "※各ミッションのクリア特典および全ミッションクリア特典の受け取り期限は、２週間になります。"});
}

void LayerNewcomerTop::onTouchedClearBonus() {
    NewcomerModelManager* missions = ModelManager::getInstance()->getNewcomerModelManager();
    const PresentModel* present = missions->getPresentOfCompleteNewcomer();
    if (!present || !present->getItem()) return;
    const AvatarItemModel* avatar = AvatarItemDBHelper::getAvatarItem(present->getItemId());
    if (!avatar) Print::error("アバターアイテムではありません");

    const auto open = [&]<class Layout>(Layout, float thumbnailY) {
        Popup* popup = Popup::open<Layout>(
            "全ミッションクリア特典",
            {present->getItem()->getName(), avatar ? avatar->getCharm() : 0, present->getDescription()});
        addThumbnail(popup, *present->getItem(), {60, thumbnailY});
        return popup;
    };
    switch (missions->getCompletePresentStatus()) {
        case NewcomerModel::PresentStatus::NotEarned: open(NewcomerClearBonusPopup{}, 102); break;
        case NewcomerModel::PresentStatus::Waiting:
            open(NewcomerClearBonusPresentPopup{}, 250)
                ->closeOnTap(NewcomerClearBonusPresentPopup::kGo,
                             engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
            break;
        default: open(NewcomerClearBonusClearPopup{}, 102);
    }
}

void LayerNewcomerTop::showNotReceivePresentPopup() {
    using Layout = NewcomerPresentNotReceivedPopup;
    Popup* popup = Popup::open<Layout>("");
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kLater);
    popup->closeOnTap(Layout::kReceive, engine::guarded(this, [this] { pushLayer(LayerType::Presentbox); }));
    putInPlace(popup, Layout::kNarrator,
               NarratorSprite::createWithSerif("受け取ってないご褒美があるみたいだな", CharacterModel::kNarrator));
}
