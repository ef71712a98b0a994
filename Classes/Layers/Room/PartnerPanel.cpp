/*
 * Lists the selectable characters on pages of icons and lets the player choose the garden's
 * partner. Building the pages also fills icons_, which showKey uses to find the icon to mark, so
 * the pages come before the first mark. A choice goes to the garden first; the stored partner and
 * the mark change only when the garden accepts it.
 */
#include "Layers/Room/PartnerPanel.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/AvatarManager.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Character/CharacterDataManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "UtilClasses/Print.h"
#include "layouts/dressup/dressup.h"

using engine::Node;

namespace {

using Layout = layout::room::Boyfriend;
using Places = layout::room::PartnerPlaces;
using Page = layout::room::PartnerPage;
/// The tag of the key on a partner who is locked.
constexpr int kKey = 999;
// Darkens the picture of a locked partner to about 65 percent, 166 of 255 in each channel.
constexpr Color3B kLockedColor{166, 166, 166};

}  // namespace

bool PartnerPanel::initWithGarden(AvatarManager* garden, int closetHeight) {
    constexpr char kTitle[] = "どの彼とお庭で会う？";
    // The height depends on the title and is needed twice, for the template and for the space
    // under it.
    const int height = templateHeight(Layout::kSize, kTitle);
    if (!initByTemplate(height, kTitle)) return false;
    garden_ = garden;
    changeSpaceLayerForShort(height, kStandardWidth);
    hideCloseButton();
    avatar_parts::dockPopup(this, closetHeight);

    auto* pages = CustomPageView::create(Page::kSize, Page::kSize, makePages(), 0);
    pages->setWillRotate(false);
    pages->setIsShowDot(false);
    pages->setPosition(spotRect(Places::kPath, Places::kPages, {}).origin);
    addPart(pages);
    showKey(stores::avatars()->getCurrentPrince());

    addByJSON(Layout::kPath);
    closeOnTap(Layout::kDone);
    return true;
}

Node::Children PartnerPanel::makePages() {
    Children pages;
    auto* characters = ModelManager::getInstance()->getCharacterDataManager();
    int index = 0;
    for (const auto& candidate :
         characters->getSelectCharacterModelList(CharacterDataManager::CharacterType::Selectable)) {
        // The page's icon parts are numbered in a row from kIcon. If a page held 6 icons, the
        // candidate with index 6 would get column 0 and open the second page.
        const int column = index++ % Page::kIconCount;
        if (column == 0) pages.emplace_back(UIGenerator::create(Page::kPath))->setAnchorPoint(anchor::kMiddle);
        putInPlace(pages.back(), Page::kIcon + column, makeIcon(*candidate));
    }
    return pages;
}

Node* PartnerPanel::makeIcon(const SelectCharacterModel& candidate) {
    const int charaId = candidate.getCharaID();
    auto* icon = TouchableSprite::create(candidate.getThumbnailImage());
    // The width of the first icon's spot serves for all icons. The lower bound of 1 avoids a
    // division by zero for a picture without width.
    const float width = spotRect(Page::kPath, Page::kIcon, {{}, Page::kSize}).size.width;
    icon->setScale(width / std::max(1.f, icon->getContentSize().width));
    // Touches are passed on, so a swipe that begins on an icon can still reach the page view.
    icon->setSwallow(false);
    if (const auto travel = partNumber(Page::kPath, Page::kIcon, "travel"))
        icon->setMaxTouchesDistance(static_cast<int>(*travel));
    if (std::ranges::count(stores::avatars()->getSelectablePrinces(), charaId) > 0) {
        onTap(icon, [this, charaId] { changePrinceTo(charaId); });
    } else {
        icon->setIsEnabled(false);
        icon->setColor(kLockedColor);
    }
    // Locked partners are recorded too, so icons_ covers each candidate on the pages.
    return icons_[charaId] = icon;
}

void PartnerPanel::changePrinceTo(int charaId) {
    if (charaId == stores::avatars()->getCurrentPrince()) {
        LOG("選択中彼が押されたので、処理なし");
    } else if (garden_ && garden_->changePrinceTo(charaId)) {
        stores::avatars()->setCurrentPrince(charaId);
        showKey(charaId);
    }
}

void PartnerPanel::showKey(int charaId) {
    // key_ is emptied before the early return below, so it doesn't keep pointing to a removed mark
    // when the character has no icon here.
    if (key_) std::exchange(key_, nullptr)->removeFromParent();
    if (!icons_.contains(charaId)) return;
    Node* icon = icons_[charaId];
    key_ = avatar_parts::addPicture(icon, "avatar/garden/avatar_garden_icon_select.png", anchor::kBottomRight, {});
    arrange(Places::kPath, {{Places::kKey, key_}});
    key_->setScale(1.2f);
    key_->setTag(kKey);
}
