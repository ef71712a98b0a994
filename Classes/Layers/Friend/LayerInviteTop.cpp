#include "Layers/Friend/LayerInviteTop.h"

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
constexpr int kLargestBottom = 500;
constexpr const char* kPages[] = {"friend/invite/advertisement1.png", "friend/invite/advertisement2.png"};

}  // namespace

bool LayerInviteTop::initWithParentScene(SceneMain* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(CommonLayerConfigType::All);
    invite_share::lieOnWhite(this, getLayerSize());
    invitation_ = invite_share::makeInvitation();
    drawPageView();
    drawBottom();
    return true;
}

void LayerInviteTop::drawPageView() {
    engine::Node::Children pages;
    for (const char* image : kPages) {
        if (auto* page = TouchableSprite::create(image, -1)) {
            page->setSwallow(false);
            pages.emplace_back(page);
        }
    }
    auto* view = CustomPageView::create({getLayerSize().width, kPageSize.height}, kPageSize, pages, 0);
    if (!view) return;
    const Rect& content = getContentRect();
    place(this, view, {0, content.maxY() - kTopMargin}, anchor::kTopLeft);
}

void LayerInviteTop::drawBottom() {
    const Rect& content = getContentRect();
    const int room = static_cast<int>(content.size.height - 2 * kTopMargin - kPageSize.height);
    const int height = std::min(room, kLargestBottom);
    const float y = room >= kLargestBottom ? content.minY() + room - kLargestBottom : content.minY() + 10;
    const std::string code = ModelManager::getInstance()->getUserModel()->getInviteId();
    VariantMap options = withPlaceholders({code});
    options["changeableHeight"] = height;
    options["changeableWidth"] = content.size.width * 0.95;
    Node* layout = UIGenerator::create(Bottom::kPath, options);
    if (!layout) return;
    layout->setContentSize({content.size.width * 0.95f, static_cast<float>(height)});
    layout->setPosition({content.size.width * 0.05f / 2, y});
    addChild(layout);
    invite_share::wireShareButtons(layout, invitation_);
    onTap(layout, Bottom::kDetails, [this] { pushLayer(LayerType::InviteDetails); });
    onTap(layout, Bottom::kNotes, [this] { pushLayer(LayerType::InviteCaution); });
    if (Node* link = findByTag(layout, Bottom::kNotesLink)) link->removeFromParent();
}
