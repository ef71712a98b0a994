/*
 * Lays out a panel as large as its background picture: the avatar wearing the given item, and two
 * buttons beneath it. The heights are chained, as the buttons hang from where the scaled avatar
 * ends. Both buttons first look for the popup around the panel: one hides it, the other hands it
 * to the collection screen.
 */
#include "Layers/Gacha/GachaAvatarFitting.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Gacha/LayerGachaCollection.h"
#include "layouts/gacha/places.h"

namespace {

using Places = layout::gacha::AvatarFitting;

}  // namespace

bool GachaAvatarFitting::initWithItemID(int itemId, LayerGachaCollection* collection) {
    if (!initWithColor({255, 255, 255, 255})) return false;
    collection_ = collection;
    auto* background = BaseSprite::create("gacha/avatar_fitting/gacha_avatar_fitting_background.png", true);
    const Size box = background->getContentSize();
    setContentSize(box);
    place(this, background, box.center());
    AvatarLayer* avatar = AvatarLayer::createAfterPuttingOn(itemId);
    const Rect spot = spotRect(Places::kPath, Places::kAvatar, {{}, box});
    float avatarBottom = spot.maxY();
    if (avatar) {
        // The room's picture is wider than the frame: it keeps a margin inside it.
        const float width = avatar->getContentSize().width;
        // Shrinks but never enlarges: in a spot 500 wide an avatar of 625 gets 0.8 and one of 400
        // stays at 1. A width of 0 is kept out of the division.
        const float scale = width > 0 ? std::min(1.0f, spot.size.width / width) : 1.0f;
        avatar->setScale(scale);
        place(background, avatar, {spot.midX(), avatarBottom}, anchor::kTop);
        // The content size ignores the scale: 500 high at 0.8 lowers the edge by 400. Without an
        // avatar the edge stays at the spot's top.
        avatarBottom -= avatar->getContentSize().height * scale;
    }
    auto* back = KRTButton::create("common/button/common_button_back_1.png");
    auto* gacha = KRTButton::create("gacha/avatar_fitting/gacha_avatar_fitting_button_get.png");
    // Three equal gaps, left, between and right: a box of 600 with two buttons of 240 gives 40.
    const float gap = (box.width - back->getContentSize().width - gacha->getContentSize().width) / 3;
    const float top = spotRect(Places::kPath, Places::kButtons, {{0, avatarBottom}, {}}).minY();
    place(this, back, {gap, top}, anchor::kTopLeft);
    place(this, gacha, {box.width - gap, top}, anchor::kTopRight);
    onTap(back, [this] { onPushBackButton(); });
    onTap(gacha, [this] { onPushGachaButton(); });
    return true;
}

Popup* GachaAvatarFitting::popup() const {
    // The panel's parent is the popup's content and the parent of that the popup; anywhere else
    // this gives null.
    return getParent() ? dynamic_cast<Popup*>(getParent()->getParent()) : nullptr;
}

void GachaAvatarFitting::onPushBackButton() {
    if (Popup* holder = popup()) holder->hide();
}

void GachaAvatarFitting::onPushGachaButton() {
    Popup* holder = popup();
    if (collection_ && holder) collection_->onPushGachaAvatarFittingGachaButton(holder);
}
