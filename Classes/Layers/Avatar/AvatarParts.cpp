/*
 * Builds the nodes, popups and request lists that avatar screens are put together from. Most
 * functions stand alone and keep nothing between calls. Pictures go through addPicture, the two
 * thumbnail marks through addMark, and the mark's tag is what lets setWornMark find it again on a
 * later call. StorageLabel is the one piece with state: it remembers the counts it last wrote.
 * Docking a popup over a closet turns the closet's height into a top edge, which dockPopupBelow
 * then works from.
 */
#include "Layers/Avatar/AvatarParts.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Shop/ShopRequests.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/SSEffect.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "layouts/dressup/dressup.h"

using engine::Node;

namespace avatar_parts {
namespace {

using Mark = layout::avatar::ThumbnailMark;
using Docked = layout::avatar::DockedPopup;

// Worn and owned marks share this tag, so setWornMark can't tell them apart: on a thumbnail with
// an owned mark it adds nothing, and with isWorn false it removes that mark.
constexpr int kMarkTag = 100;

void addMark(Node* thumbnail, const char* image) {
    BaseSprite* mark = addPicture(thumbnail, image, anchor::kMiddle, {});
    arrange(Mark::kPath, {{Mark::kMark, mark}});
    mark->setRotation(55);
    mark->setTag(kMarkTag);
    // Above the page's arrow where it lies over the last thumbnail of a row.
    mark->setLifted(true);
}

/// Held and limit.
std::pair<int, int> storageCounts(bool isRoom) {
    const UserModel* user = ModelManager::getInstance()->getUserModel();
    return isRoom ? std::pair{user->getRoomAvatarCount(), user->getMaxRoomCount()}
                  : std::pair{user->getGardenAvatarCount(), user->getMaxGardenCount()};
}

std::string storageText(std::pair<int, int> counts) {
    return engine::format("%d/%d", counts.first, counts.second);
}

}  // namespace

bool isGardenOpen() {
    return UserConfig::getInstance()->getFirstAccess(UserConfig::TutorialFirstAccessType::Gacha);
}

// The label is held by a plain pointer, so its node must outlive the calls.
void StorageLabel::update() {
    const std::pair<int, int> counts = storageCounts(isRoom_);
    // The counts start at -1 and -1, so a first reading of 0 and 20 differs and "0/20" is written;
    // the same pair again ends here.
    if (!label_ || counts == shown_) return;
    shown_ = counts;
    label_->setString(storageText(counts));
}

VariantList withWardrobeRefresh(Variant request) {
    using Ranking = ShopAvatarRankingModelManager::RankingType;
    // The change comes first, so that the reads listed after it can bring back its result.
    return {std::move(request), Request::getRequestParam(action::kAvatar), Request::getRequestParam(action::kStatus),
            requests::avatarRanking(Ranking::NewArrival), requests::avatarRanking(Ranking::Popularity)};
}

void showStorageItems(bool isRoom) {
    ItemPopupManager::getInstance()->showUseItemFlow(isRoom ? ItemLv::RoomStorageUp : ItemLv::GardenStorageUp, nullptr);
}

void showStoragePurchase(bool isRoom) {
    using enum PurchaseItemPopupType;
    ItemPopupManager::getInstance()->showPurchaseItemFlow(isRoom ? RoomStorageUp : GardenStorageUp);
}

BaseSprite* addPicture(Node* parent, const std::string& image, Vec2 anchorPoint, Vec2 position, int zOrder) {
    auto* picture = BaseSprite::create(image);
    picture->setAnchorPoint(anchorPoint);
    picture->setPosition(position);
    parent->addChild(picture, zOrder);
    return picture;
}

KRTButton* addButton(Node* parent, const std::string& image, Vec2 anchorPoint, Vec2 position,
                     std::function<void()> action, int zOrder) {
    auto* button = KRTButton::create(image);
    button->setAnchorPoint(anchorPoint);
    button->setPosition(position);
    // An empty action is left unattached, since calling an empty std::function throws.
    if (action) onTap(button, std::move(action));
    parent->addChild(button, zOrder);
    return button;
}

void onTapThrough(engine::Node* node, std::function<void()> action) {
    constexpr float kTapSlop = 50;
    auto* listener = engine::TouchListener::create();
    // Accepts touches that begin anywhere, even off the node, so the end of the touch has to check
    // the place.
    listener->onBegan = [](const engine::Touch&) { return true; };
    listener->onEnded = [node, action = std::move(action)](const engine::Touch& touch) {
        // A touch from (100, 100) to (130, 140) has moved exactly 50 and is no longer a tap.
        const bool isTap = (touch.getLocation() - touch.getStartLocation()).length() < kTapSlop;
        if (isTap && node->containsWorldPoint(touch.getLocation())) action();
    };
    node->getEventDispatcher()->addListener(listener, node);
}

void addBottomBar(Node* parent) {
    // The width is read once, so the parent needs its size before this call.
    addPicture(parent, partPicture(layout::avatar::ClosetGrid::kPath, layout::avatar::ClosetGrid::kBar),
               anchor::kBottom, {parent->getContentSize().width / 2, 0});
}

void playOpeningEffect(Node* screen, int effectId, int zOrder) {
    SSEffect* effect = SSEffectManager::getInstance()->getEffect(effectId, true);
    if (!effect) return;
    effect->setPosition(screen->getContentSize().center());
    // Set before play, so that even an effect that ends at once is removed.
    effect->setPlayEndCallback([effect](auto&&...) { effect->removeFromParent(); });
    screen->addChild(effect, zOrder);
    effect->play();
}

ExpandTouchableSprite* makeThumbnail(const AvatarItemModel* item, float scale) {
    auto* thumbnail = ExpandTouchableSprite::createWithTexture(item->getThumbnailImage()->getTexture());
    thumbnail->setSwallow(false);
    // Without this number in the layout the thumbnail keeps its own default; a fraction is cut
    // off, 12.9 becoming 12.
    if (const auto travel = partNumber(Mark::kPath, Mark::kTap, "travel"))
        thumbnail->setMaxTouchesDistance(static_cast<int>(*travel));
    thumbnail->setTag(item->getItemId());
    thumbnail->setScale(scale);
    return thumbnail;
}

void setWornMark(Node* thumbnail, bool isWorn) {
    if (!isWorn) {
        thumbnail->removeChildByTag(kMarkTag);
    } else if (!thumbnail->getChildByTag(kMarkTag)) {
        addMark(thumbnail, "common/icon/common_icon_wear.png");
    }
}

// Adds another mark on each call, unlike setWornMark, so call it once for a thumbnail.
void addOwnedLayer(Node* thumbnail) {
    addMark(thumbnail, "common/icon/common_icon_purchase.png");
}

BaseSprite* addItemPicture(Popup* popup, const AvatarItemModel* item, int spot) {
    return putInPlace(popup, spot, item->getThumbnailImage());
}

void showUnsetPrinceNotice(int itemId) {
    using Layout = popups::room::UnsetPrince;
    constexpr float kPictureHeight = 200;
    Popup* popup = Popup::open<Layout>("お相手アバターが\n配置されていません");
    const AvatarItemModel* item = AvatarItemDBHelper::getAvatarItem(itemId);
    BaseSprite* picture = item ? item->getThumbnailImage() : nullptr;
    // The popup is already open, so an unknown item still gets the notice, only without a picture.
    // The height check also guards the division below.
    if (!picture || picture->getContentSize().height <= 0) return;
    // A picture 160 high is scaled by 1.25, its width with it.
    picture->setScale(kPictureHeight / picture->getContentSize().height);
    putInPlace(popup, Layout::kPicture, picture);
}

void dockPopup(Popup* popup, int closetHeight) {
    const Rect closet{{}, {Display::kDesignSize.width, static_cast<float>(closetHeight)}};
    dockPopupBelow(popup, spotRect(Docked::kPath, Docked::kTop, closet).minY());
}

void dockPopupBelow(Popup* popup, float top) {
    const Size area{Display::kDesignSize.width, top};
    popup->setWillRemoveWhenBackgroundClicked(false);
    popup->setContentSize(area);
    const Vec2 corner = (area - popup->getPopupSize()).center();
    // With top at 600, a window 400 high sits at 100. One 700 high would come to -50 and is held
    // at 0, so it reaches past top rather than below the bottom edge.
    if (Node* window = popup->getOrigin()) window->setPosition(corner.x, std::max(0.f, corner.y));
}

}  // namespace avatar_parts
