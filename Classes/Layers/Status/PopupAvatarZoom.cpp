/*
 * Shows an avatar, built from a list of item ids, in a popup made from a layout file. Creation
 * leaves the avatar's spot unfilled, so showAvatar has to be called on the finished popup.
 */
#include "Layers/Status/PopupAvatarZoom.h"

#include "BaseClasses/Placement.h"
#include "BaseClasses/TouchableSprite.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "UtilClasses/Print.h"
#include "layouts/status/friend.h"

namespace {
using Zoom = layout::status::PopupAvatarZoom;
}  // namespace

PopupAvatarZoom* PopupAvatarZoom::createFromJsonFile(const std::string& path, bool center, const VariantMap& options,
                                                     bool realtime) {
    LOG("%s", path.c_str());
    return engine::makeWith<PopupAvatarZoom>(&PopupAvatarZoom::initWithJson, path, center, options, realtime);
}

void PopupAvatarZoom::showAvatar(const std::vector<int>& avatarItemIds) {
    Node* content = getContentLayer();
    AvatarLayer* avatar = content ? AvatarLayer::createWithAvatarList(avatarItemIds) : nullptr;
    // Without a content layer or an avatar nothing is added, the tap area included.
    if (!avatar) return;
    putInPlace(content, Zoom::kAvatar, avatar);
    auto* area = TouchableSprite::create();
    area->setContentSize(avatar->getContentSize());
    area->setTouchEndCallback([this](engine::Node*) { didTapAvatar(); });
    // The area copies the avatar's position and anchor, so it has to come after putInPlace.
    place(content, area, avatar->getPosition(), avatar->getAnchorPoint());
}
