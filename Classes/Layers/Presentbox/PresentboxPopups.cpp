/*
 * Opens the present box's popups and leaves the decisions to the caller, through callbacks. Most
 * go through openMessage, which removes the close button so that the player has to answer with one
 * of the popup's own. The functions that return a popup let the screen close it later; the others
 * need no further handling once open.
 */
#include "Layers/Presentbox/PresentboxPopups.h"

#include <algorithm>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "Layers/Banner/Banner.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/Avatar/AvatarItemModel.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ModelManager.h"
#include "layouts/present/present.h"

namespace presentbox_popups {
namespace {

using namespace popups::presentbox;

constexpr auto kBannerType = BannerModelManager::BannerType::PresentBox;
constexpr float kBannerScale = 0.9f;

/// A message that only its own buttons close. `action` follows the one with tag `button`.
template <class Layout>
Popup* openMessage(const char* title, const std::string& message, int button, std::function<void()> action = {}) {
    Popup* popup = Popup::open<Layout>(title, {message});
    // Without the close button, the popup cannot be left by a way that skips the choice between
    // its buttons.
    popup->hideCloseButton();
    popup->closeOnTap(button, std::move(action));
    return popup;
}

/// Null when there is none to show.
Banner* makeBanner() {
    // Checked before a banner is made, as the null result also decides which layout
    // openStorageShortage uses.
    if (ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(kBannerType).empty())
        return nullptr;
    return Banner::createWithBannerType(kBannerType, kBannerScale);
}

}  // namespace

Popup* openResult(const std::string& message) {
    using Layout = PresentboxReceivePresentPopup;
    return openMessage<Layout>("受け取り完了", message, Layout::kOk);
}

Popup* openAvatarResult(const std::string& message, std::function<void()> toRoom) {
    using Layout = PresentboxReceiveAvatarOnlyPresentPopup;
    Popup* popup = openMessage<Layout>("受け取り完了", message, Layout::kOk);
    // Adds a second way out: OK merely closes, while this button closes and then runs `toRoom`.
    popup->closeOnTap(Layout::kRoom, std::move(toRoom));
    return popup;
}

void openFailure(const char* title, const char* message) {
    openMessage<PresentboxReceiveErrorPopup>(title, message, PresentboxReceiveErrorPopup::kOk);
}

void openPrinceAvatarNotice(const AvatarItemModel* item) {
    constexpr char kTitle[] = "お相手アバターを取得していません";
    // A null item stands for a whole batch, where no single name or picture would fit, so a layout
    // without either is used.
    if (!item) {
        Popup::open<PresentboxPrinceAvatarBatchPopup>(kTitle)->closeOnTap(PresentboxPrinceAvatarBatchPopup::kOk);
        return;
    }
    using Layout = PresentboxPrinceAvatarPopup;
    Popup* popup = Popup::open<Layout>(kTitle, {item->getName()});
    putInPlace(popup, Layout::kPicture, item->getThumbnailImage());
    popup->closeOnTap(Layout::kOk);
}

void openTrash(const std::string& name, std::function<void()> trash) {
    using Layout = PresentboxTrashPresentPopup;
    // `trash` hangs on the delete button alone; the cancel button gets no action, so it just
    // closes.
    openMessage<Layout>("削除", engine::format("%sを受け取らずに削除しますか？", name.c_str()), Layout::kTrash,
                        std::move(trash))
        ->closeOnTap(Layout::kCancel);
}

// Sorts the failed presents into garden and room, shows both counts, and passes on which kinds are
// lacking when the player chooses to expand. Whatever is not of the garden type counts as room: of
// 5 failed presents with 2 for the garden, 3 are for the room, and `expand` gets true for both.
// `failed` should not be empty, or `expand` would be told that nothing is lacking.
Popup* openStorageShortage(const RefList<PresentModel>& failed, bool allowsBanner,
                           std::function<void(bool lacksRoom, bool lacksGarden)> expand) {
    const int garden = static_cast<int>(std::ranges::count_if(failed, [](const auto& result) {
        return AvatarItemDBHelper::getCategorySelectionType(result->getItemId()) ==
               AvatarItemDBHelper::SelectionType::Garden;
    }));
    const int room = static_cast<int>(failed.size()) - garden;

    Banner* banner = allowsBanner ? makeBanner() : nullptr;
    using WithBanner = PresentboxReceiveAvatarPresentPopup;
    using WithoutBanner = PresentboxReceiveAvatarPresentNoBannerPopup;
    // The code below uses WithBanner's tags whichever popup was opened, which holds only while
    // both layouts number these parts alike.
    static_assert(WithBanner::kExpandStorage == WithoutBanner::kExpandStorage);
    static_assert(WithBanner::kNarrator == WithoutBanner::kNarrator);
    constexpr char kTitle[] = "一部受け取り完了";
    Popup* popup =
        banner ? Popup::open<WithBanner>(kTitle, {room, garden}) : Popup::open<WithoutBanner>(kTitle, {room, garden});
    putInPlace(
        popup, WithBanner::kNarrator,
        NarratorSprite::createWithSerif("今すぐ保存枠を増やして、アバターを受け取るか？", CharacterModel::kNarrator));
    if (banner) putInPlace(popup, WithBanner::kBanner, banner);
    // Captures by value, since the counts and `expand` are locals that are gone by the time of the
    // tap. Being set with onTap and not closeOnTap, the button leaves the popup up while the
    // player looks at storage items; the screen removes it after one is used.
    onTap(popup, WithBanner::kExpandStorage, [=] { expand(room > 0, garden > 0); });
    return popup;
}

}  // namespace presentbox_popups
