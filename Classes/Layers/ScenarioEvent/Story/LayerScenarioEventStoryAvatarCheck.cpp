/*
 * Checks whether the avatar wears the item that a mission requires and shows one of two faces of
 * the same layout. Init looks up the mission and the item, fills the layout and wires the buttons
 * once; onEnter then reads the item's status and picks the face, so a change made in the fitting
 * room shows on return. The wear and price buttons push the fitting room on top of this screen,
 * and the challenge reports the mission and moves on to the celebration.
 */
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryAvatarCheck.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/Story/ScenarioEventMissionManager.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::AvatarCheck;
using ItemStatus = AvatarItemDBHelper::ItemStatus;
// The base screen finds the title and the help button by its own tags, so a layout numbered
// otherwise has to fail the build.
static_assert(Layout::kTitle == EventStoryScreen::kTitleTag && Layout::kHelp == EventStoryScreen::kHelpTag);

constexpr char kNarration[] = "今回のクイーンミッションには特定の衣装が必要みたいだな。";
constexpr int kNarrationSize = 20;
constexpr float kThumbnailScale = 0.8f;
/// The fitting room opened from an event's gate.
constexpr int kEventGateFitting = 2;

/// The avatar database has no price for a currency that the item is not sold for.
bool isSold(int price) {
    return price > 0;
}

// A price of 300 gives the text 300, while 0 gives an empty text.
std::string priceText(int price) {
    return isSold(price) ? std::to_string(price) : "";
}

}  // namespace

bool LayerScenarioEventStoryAvatarCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    // The ids are read up here because the arguments are moved into initStoryScreen further down.
    setAvatarCheckModel(
        ScenarioEventMissionManager::getScenarioEventAvatarCheckModelByID(getInt(arguments, "mission_id")));
    setRequiredAvatarModel(AvatarItemDBHelper::getAvatarItem(avatarCheckModel_->getRequiredItemID()));
    // An item the database lacks is replaced by a blank model, so that the code below and onEnter
    // can use the pointer unchecked.
    if (!requiredAvatarModel_) setRequiredAvatarModel(engine::make<AvatarItemModel>());
    const AvatarItemModel& item = *requiredAvatarModel_;
    const RefPtr<ScenarioEventCommonModel> event =
        ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(
            getInt(arguments, "scenario_event_id"));
    layout_ = initStoryScreen(std::move(arguments), scene, Layout::kPath,
                              {event->getLabelBackground1(), item.getName(), item.getDescription(), item.getCharm(),
                               priceText(item.getPriceGold()), priceText(item.getPricePoint())});
    if (!layout_) return false;
    if (auto* holder = findByTag<engine::Node>(layout_, Layout::kNarrator); holder) {
        if (auto* narrator =
                NarratorSprite::createWithoutBackground(kNarration, CharacterModel::kNarrator, kNarrationSize))
            place(holder, narrator, holder->getContentSize().center());
    }
    if (auto* holder = findByTag<engine::Node>(layout_, Layout::kThumbnail); holder) {
        if (BaseSprite* icon = item.getThumbnailImage()) {
            icon->setScale(kThumbnailScale);
            place(holder, icon, holder->getContentSize().center());
        }
    }
    // Wearing and both ways of paying share one handler, since nothing is bought or put on in this
    // screen itself.
    for (const int tag : {Layout::kWear, Layout::kGold, Layout::kPoint})
        onTap(layout_, tag, [this] { didTapPurchaseOrTryBtn(); });
    onTap(layout_, Layout::kChallenge, [this] { didTapQueenChallenge(); });
    onTap(layout_, Layout::kBack, [this] { didTapBackToMyPage(); });
    return true;
}

void LayerScenarioEventStoryAvatarCheck::onEnter() {
    EventStoryScreen::onEnter();
    if (!layout_) return;
    // Worn leads to the challenge, Owned to the wear button, and whatever else the status says to
    // the two price buttons.
    const ItemStatus status = AvatarItemDBHelper::getAvatarItemStatus(requiredAvatarModel_->getItemId());
    if (status == ItemStatus::Worn) {
        initAchievedUI();
    } else {
        initUnAchievedUI(status == ItemStatus::Owned);
    }
}

void LayerScenarioEventStoryAvatarCheck::initAchievedUI() {
    for (const int tag : {Layout::kNarrator, Layout::kCard, Layout::kBar, Layout::kWear, Layout::kGold, Layout::kPoint})
        setShown(layout_, tag, false);
    setShown(layout_, Layout::kChallenge, true);
    // A second entry with the item still worn keeps the avatar that is already there.
    if (avatar_) return;
    auto* holder = findByTag<engine::Node>(layout_, Layout::kAvatar);
    if (!holder) return;
    avatar_ = place(holder, AvatarLayer::createWithType(AvatarLayer::AvatarLayerType::Room, true),
                    {holder->getContentSize().width / 2, holder->getContentSize().height}, anchor::kTop);
}

void LayerScenarioEventStoryAvatarCheck::initUnAchievedUI(bool isOwned) {
    // The member is a weak pointer, so once the removed node is destroyed it reads as null and
    // initAchievedUI builds a new avatar.
    if (avatar_) avatar_->removeFromParent();
    setShown(layout_, Layout::kChallenge, false);
    for (const int tag : {Layout::kNarrator, Layout::kCard, Layout::kBar}) setShown(layout_, tag, true);
    setShown(layout_, Layout::kWear, isOwned);
    setShown(layout_, Layout::kGold, !isOwned);
    setShown(layout_, Layout::kPoint, !isOwned);
    const std::pair<int, int> prices[] = {{Layout::kGold, requiredAvatarModel_->getPriceGold()},
                                          {Layout::kPoint, requiredAvatarModel_->getPricePoint()}};
    // An item not yet owned that costs 500 gold and 0 points leaves the gold button touchable and
    // unmasked, while the point button takes no touch and shows its mask.
    for (const auto& [button, price] : prices) setTouchable(layout_, button, isSold(price));
    setShown(layout_, Layout::kGoldMask, !isSold(requiredAvatarModel_->getPriceGold()));
    setShown(layout_, Layout::kPointMask, !isSold(requiredAvatarModel_->getPricePoint()));
    // Reading the closet for them took the tap that opens the fitting room over its budget.
    if (fittingRoomPictures_.empty()) {
        // Filled on the first visit that needs the list and reused on later ones.
        for (std::string& picture : LayerFittingRoom::picturesAtOpen())
            fittingRoomPictures_.emplace_back(std::move(picture));
    }
}

void LayerScenarioEventStoryAvatarCheck::didTapPurchaseOrTryBtn() {
    pushLayer(LayerType::FittingRoom, {{"item_id", requiredAvatarModel_->getItemId()},
                                       {"layer_type", kEventGateFitting},
                                       {"mission_id", getMissionId()},
                                       {"select_avatar", 1},
                                       {"event_mst_id", scenarioEventID},
                                       {LayerFittingRoom::kPicturesAtOpen, fittingRoomPictures_}});
}

void LayerScenarioEventStoryAvatarCheck::didTapQueenChallenge() {
    // The celebration replaces this screen only after the report has gone through; until then the
    // challenge stays where it is.
    completeMission({}, [this] {
        replaceLayer(LayerType::ScenarioEventStoryAvatarCheckClearPerformance, eventArguments(), false);
    });
}
