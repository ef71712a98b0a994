/*
 * Builds a one-panel page once, in init: a white backing and a text layout that fills the spot the
 * layout data reserves inside the content area.
 */
#include "Layers/Friend/LayerInviteCaution.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/InviteShare.h"
#include "layouts/friend/invitation.h"

bool LayerInviteCaution::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    invite_share::lieOnWhite(this, getLayerSize());
    const Rect spot =
        spotRect(layout::friend_::InvitationPlaces::kPath, layout::friend_::InvitationPlaces::kNotes, getContentRect());
    const Size size = spot.size;
    // The layout gets the spot's size as options, since its own measures depend on them; if it
    // cannot be built, init fails.
    Node* text = UIGenerator::create(layout::friend_::FriendCautionText::kPath,
                                     {{"changeableHeight", size.height}, {"changeableWidth", size.width}});
    if (!text) return false;
    text->setContentSize(size);
    text->setPosition(spot.origin);
    addChild(text);
    return true;
}
