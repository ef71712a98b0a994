/*
 * Builds the invitation entry screen in init: a pager of advertisement images above, and a panel
 * with the invite code and its buttons below. Both halves are measured from the same layout spot
 * for the pages, so moving that spot moves the panel too. The invitation is made before the panel,
 * which hands it to the share buttons.
 */
#include "Layers/Friend/LayerInviteTop.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/InviteShare.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "layouts/friend/invitation.h"

namespace {

using Bottom = layout::friend_::InvitationBottom;
using Places = layout::friend_::InvitationPlaces;
constexpr const char* kPages[] = {"friend/invite/advertisement1.png", "friend/invite/advertisement2.png"};

}  // namespace

bool LayerInviteTop::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    invite_share::lieOnWhite(this, getLayerSize());
    invitation_ = invite_share::makeInvitation();
    drawPageView();
    drawBottom();
    return true;
}

void LayerInviteTop::drawPageView() {
    engine::Node::Children pages;
    for (const char* image : kPages) {
        // An image that cannot be loaded is dropped, so the pager may get fewer pages than kPages
        // lists.
        if (auto* page = TouchableSprite::create(image, -1)) {
            // The page lets its touches through, so that the pager under it can still follow a
            // swipe that begins on an image.
            page->setSwallow(false);
            pages.emplace_back(page);
        }
    }
    const Rect spot = spotRect(Places::kPath, Places::kPages, getContentRect());
    auto* view = CustomPageView::create({getLayerSize().width, spot.size.height}, spot.size, pages, 0);
    if (!view) return;
    place(this, view, {spot.minX(), spot.maxY()}, anchor::kTopLeft);
}

void LayerInviteTop::drawBottom() {
    const Rect& content = getContentRect();
    // Under the pages, as far from them as they are from the top.
    const Rect pages = spotRect(Places::kPath, Places::kPages, content);
    // With content from y 100 to 1000 and pages from 600 to 980, the gap on top is 20, so the room
    // is 600 - 20 - 100 = 480.
    const int room = static_cast<int>(pages.minY() - (content.maxY() - pages.maxY()) - content.minY());
    const int largest = static_cast<int>(spotRect(Places::kPath, Places::kLargestFoot, {}).size.height);
    const int height = std::min(room, largest);
    const Rect foot = spotRect(Places::kPath, Places::kTopFoot, content);
    // When the room suffices, the panel's top sits one gap under the pages: with room 480 and
    // largest 400, y is 100 + 480 - 400 = 180 and the top is at 580. Otherwise the panel is cut to
    // the room and stands at the layout's own bottom edge.
    const float y = room >= largest ? content.minY() + room - largest : foot.minY();
    const std::string code = ModelManager::getInstance()->getUserModel()->getInviteId();
    VariantMap options = withPlaceholders({code});
    options["changeableHeight"] = height;
    options["changeableWidth"] = foot.size.width;
    Node* layout = UIGenerator::create(Bottom::kPath, options);
    if (!layout) return;
    layout->setContentSize({foot.size.width, static_cast<float>(height)});
    layout->setPosition({foot.minX(), y});
    addChild(layout);
    invite_share::wireShareButtons(layout, invitation_);
    onTap(layout, Bottom::kDetails, [this] { pushLayer(LayerType::InviteDetails); });
    onTap(layout, Bottom::kNotes, [this] { pushLayer(LayerType::InviteCaution); });
    if (Node* link = findByTag(layout, Bottom::kNotesLink)) link->removeFromParent();
}
