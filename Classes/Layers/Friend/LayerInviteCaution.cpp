#include "Layers/Friend/LayerInviteCaution.h"

#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/InviteShare.h"
#include "layouts/friend/invitation.h"

bool LayerInviteCaution::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::All);
    invite_share::lieOnWhite(this, getLayerSize());
    const Rect& content = getContentRect();
    const Size size{content.size.width, content.size.height - 20};
    Node* text = UIGenerator::create(layout::friend_::FriendCautionText::kPath,
                                     {{"changeableHeight", size.height}, {"changeableWidth", size.width}});
    if (!text) return false;
    text->setContentSize(size);
    text->setPosition(content.origin);
    addChild(text);
    return true;
}
