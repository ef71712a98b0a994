#pragma once

// The small pieces that the dress-up screens and the fitting room share.

#include "UtilClasses/Prelude.h"

class AvatarItemModel;
class BaseSprite;
class ExpandTouchableSprite;
class KRTButton;
class Popup;
namespace engine {
class Label;
class Node;
}  // namespace engine

namespace avatar_parts {

inline constexpr char kSaveButtonImage[] = "avatar/avatar_button_change_clothes.png";

/// The garden opens with the tutorial's gacha.
bool isGardenOpen();
/// A label that shows "held/limit", how full one side's storage is. The counts are read from the player record each
/// frame, and the label is written only when one of them has changed since it was last written.
class StorageLabel {
public:
    StorageLabel() = default;
    StorageLabel(engine::Label* label, bool isRoom) : label_(label), isRoom_(isRoom) {}
    void update();

private:
    engine::Label* label_ = nullptr;
    bool isRoom_ = true;
    std::pair<int, int> shown_{-1, -1};
};

/// A request that adds or removes an item, followed by those that read back what it changes.
VariantList withWardrobeRefresh(Variant request);
/// Offers the player's items that enlarge that side's storage.
void showStorageItems(bool isRoom);
void showStoragePurchase(bool isRoom);

BaseSprite* addPicture(engine::Node* parent, const std::string& image, Vec2 anchorPoint, Vec2 position, int zOrder = 0);
KRTButton* addButton(engine::Node* parent, const std::string& image, Vec2 anchorPoint, Vec2 position,
                     std::function<void()> action, int zOrder = 0);
/// Calls `action` for a tap on the node, which goes on to whatever lies under it.
void onTapThrough(engine::Node* node, std::function<void()> action);
/// The bar along the bottom edge of a closet.
void addBottomBar(engine::Node* parent);
/// Plays an effect in the middle of `screen`, and then removes it.
void playOpeningEffect(engine::Node* screen, int effectId, int zOrder);

/// The item's framed icon, tagged with its id, which lets drags through to the pages under it.
ExpandTouchableSprite* makeThumbnail(const AvatarItemModel* item, float scale);
void setWornMark(engine::Node* thumbnail, bool isWorn);
void addOwnedLayer(engine::Node* thumbnail);

/// Puts the item's framed icon into the popup, where the spot `spot` of its layout holds its place.
BaseSprite* addItemPicture(Popup* popup, const AvatarItemModel* item, int spot);
/// That a partner's item cannot be put on before a partner is set, with the item's picture.
void showUnsetPrinceNotice(int itemId);
/// Moves a template popup and its veil down over the closet, so that the avatar stays in view. A tap outside no longer
/// closes it.
void dockPopup(Popup* popup, int closetHeight);
/// The same over whatever lies under `top`.
void dockPopupBelow(Popup* popup, float top);

}  // namespace avatar_parts
