/*
 * Shows the player's own items under the avatar and passes taps on them to the callback target,
 * which changes the outfit. The target is handed over after creation through setCallbackTarget and
 * has to be there before the first tap. Saving compares the outfit with the saved one, plays two
 * sparkles and then gives the items to the screen; isSaveBusy_ blocks further taps and saves
 * meanwhile. The same class serves room and garden: type_ selects the background, the saved
 * outfit, the submenu entries and the first-access guide.
 */
#include "Layers/Room/LayerThumbnail.h"

#include <algorithm>

#include "Animations/CommonAction.h"
#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/AvatarManager.h"
#include "Layers/Room/ClosetSubmenu.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/PartnerPanel.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/dressup/dressup.h"

namespace act = engine::act;

namespace {

// The submenu entries carry these numbers, and the guide finds the button it explains by them.
enum Tag { kSaveButton = 200, kStorageButton = 30000, kAvatarListButton = 30003, kPartnerButton = 30004 };
using Details = popups::room::AvatarDetails;
using DetailsWithoutToggle = popups::room::AvatarDetails2;
using Bar = layout::room::ClosetBar;
using Guide = layout::room::ClosetGuide;
// showDetailsPopup opens either layout but addresses both through the constants of Details, so the
// parts they share must have the same numbers.
static_assert(Details::kClose == DetailsWithoutToggle::kClose && Details::kPicture == DetailsWithoutToggle::kPicture &&
              Details::kSize == DetailsWithoutToggle::kSize);
constexpr int kButtonZOrder = 10;
// Seconds that a sparkle stays after its path and callback are done, before it removes itself.
constexpr float kSparkleAfterglow = 1;

}  // namespace

LayerThumbnail::LayerThumbnail(LayerThumbnailType type, AvatarLayer* avatar, LayerAvatarChange* screen)
    : AvatarItemGrid(Stock::Owned), type_(type), avatar_(avatar), screen_(screen) {}

bool LayerThumbnail::init() {
    setContentSize({AvatarLayer::kWidth, screen_->getClosetHeight()});
    setDressedAvatar(avatar_);
    addClosetGrid(this, isRoom(), screen_->getClosetHeight(),
                  isRoom() ? "avatar/room/avatar_room_background_closet.png"
                           : "avatar/garden/avatar_garden_background_closet.png");
    configureSubmenu();

    using namespace avatar_parts;
    saveButton_ = addButton(
        this, kSaveButtonImage, anchor::kBottomLeft, {}, [this] { onChangeAvatarFinished(); }, kButtonZOrder);
    saveButton_->setTag(kSaveButton);
    Node* myPage = addButton(
        this, "avatar/submenu/avatar_submenu_button_mypage.png", anchor::kBottomRight, {},
        [this] { screen_->goToMyPage(); }, kButtonZOrder);
    // The submenu and both buttons must exist by now, as the layout places all three in one go.
    arrange(Bar::kPath, {{Bar::kSubmenu, submenu_}, {Bar::kSave, saveButton_}, {Bar::kMyPage, myPage}});
    refreshThumbnails();
    return true;
}

// The items.

void LayerThumbnail::setUpThumbnail(ExpandTouchableSprite* thumbnail, AvatarItemModel* item, int) {
    avatar_parts::setWornMark(thumbnail, avatar_->isInUse(item->getItemId()));
    onTap(thumbnail, [this, item] { thumbnailClicked(item->getItemId()); });
    thumbnail->setLongPressCallback([this, item](Node*) { showDetailsPopup(item); });
}

void LayerThumbnail::thumbnailClicked(int itemId) {
    LOG("押されたアイテム、itemID = %d", itemId);
    // The outfit that is on its way to the server stays as it is.
    if (!isSaveBusy_) target_->thumbnailClicked(itemId);
}

void LayerThumbnail::updateDressStatus() {
    // The tag of a thumbnail is its item id, so the marks can be renewed in place without building
    // the pages again.
    for (Node* thumbnail : getThumbnails()) avatar_parts::setWornMark(thumbnail, avatar_->isInUse(thumbnail->getTag()));
}

void LayerThumbnail::showDetailsPopup(AvatarItemModel* item) {
    const int itemId = item->getItemId();
    const bool isWorn = avatar_->isInUse(itemId);
    // An item that isn't worn can be put on, but a worn one can be taken off only if it is
    // removable. A worn item that isn't removable therefore gets the layout without the toggle
    // button.
    const bool canToggle = !isWorn || AvatarItemDBHelper::isItemAvatarRemovable(itemId);
    const VariantList placeholders{item->getDescription(), item->getCharm()};
    Popup* popup = canToggle ? Popup::open<Details>(item->getName(), placeholders)
                             : Popup::open<DetailsWithoutToggle>(item->getName(), placeholders);
    avatar_parts::addItemPicture(popup, item, Details::kPicture);
    popup->hideCloseButton();
    avatar_parts::dockPopup(popup, screen_->getClosetHeight());
    popup->closeOnTap(Details::kClose);
    if (!canToggle) return;
    // Goes through thumbnailClicked like a tap in the grid, so the toggle too has no effect while
    // a save is under way.
    popup->closeOnTap(Details::kToggleItem, engine::guarded(this, [this, itemId] { thumbnailClicked(itemId); }));
    // The layout's own picture stays for putting an item on; only a worn item needs the one for
    // taking it off.
    if (isWorn) setPicture(popup, Details::kToggleItem, "avatar/avatar_button_remove_clothes.png");
}

// Saving.

bool LayerThumbnail::hasUnsavedAvatarChange() const {
    // The order of the items doesn't matter: wearing 3, 7 when 7, 3 is saved counts as unchanged.
    // A missing, extra or different item counts as a change.
    if (std::ranges::is_permutation(avatar_->getAvatarItemsInUse(), AvatarLayer::getSavedItems(type_))) return false;
    LOG("アバターが更新されました");
    return true;
}

// An unchanged outfit skips the sparkles and the request and goes straight to the finished popup.
// Otherwise the busy flag is set before the animation begins, so a second tap on the button can't
// start another save.
void LayerThumbnail::onChangeAvatarFinished() {
    if (isSaveBusy_) return;
    if (!hasUnsavedAvatarChange()) return screen_->showFinishedChangeAvatarPopup();
    isSaveBusy_ = true;
    const Vec2 start{saveButton_->getBoundingBox().midX(), saveButton_->getContentSize().height / 2};
    const Rect area = avatar_->getBoundingBox();
    addSparkle([&](auto done) { return CommonAction::animationCompleteDress1(start, area, done); },
               [this] { changeAvatarFinished(); });
    // This sparkle gets no callback: the first one alone triggers the save, so it is sent once.
    addSparkle([&](auto done) { return CommonAction::animationCompleteDress2(area, done); }, {});
}

// `path` receives a callback that stops the particle system and returns the movement to run;
// `done` follows when that movement is over.
void LayerThumbnail::addSparkle(const std::function<engine::Action*(std::function<void()>)>& path,
                                std::function<void()> done) {
    auto* sparkle = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::AvatarChanged);
    if (!sparkle) {
        // Without an effect there is nothing to animate, but `done` must still run, or the save
        // would never be sent and the busy flag would stay set.
        runAction(act::call(std::move(done)));
        return;
    }
    sparkle->setPosition(saveButton_->getBoundingBox().midX(), 0);
    addChild(sparkle, kButtonZOrder);
    // `done` comes before the delay, so the save doesn't wait for the last particles to fade.
    sparkle->runAction(act::sequence({path([sparkle] { sparkle->stopSystem(); }), act::call(std::move(done)),
                                      act::delay(kSparkleAfterglow), act::removeSelf()}));
}

void LayerThumbnail::changeAvatarFinished() {
    LOG("avatar list changed");
    // Taps on items and on the save button are taken again a tenth of a second later, by this
    // timer and not by an answer from the screen.
    scheduleOnce("timer", 0.1f, [this](float) { isSaveBusy_ = false; });
    screen_->prepareAvatarChange(type_, avatar_->getAvatarItemsInUse(), LayerAvatarChange::getPartnerToSave(type_));
}

// The submenu.

void LayerThumbnail::configureSubmenu() {
    std::vector<ClosetSubmenu::Entry> entries = {
        {kAvatarListButton, "アバター一覧", [this] { avatarListClick(); }},
        {kStorageButton, "保存枠拡張", [this] { avatar_parts::showStorageItems(isRoom()); }},
    };
    // Only the garden has a partner, so in the room no button carries kPartnerButton.
    if (!isRoom()) entries.push_back({kPartnerButton, "お庭で会う\n彼を変更", [this] { showChangeBoyfriendPanel(); }});
    submenu_ = ClosetSubmenu::create(std::move(entries), [this] { showFirstAccessTutorial(); });
    addChild(submenu_, 1);
}

void LayerThumbnail::avatarListClick() {
    if (submenu_->ignoresTaps()) return;
    screen_->updateTitleBarStart();
    // The list is opened from the callback given to foldSubmenus, not directly by the tap.
    submenu_->foldSubmenus([this] { screen_->showAvatarList(isRoom()); });
}

void LayerThumbnail::showChangeBoyfriendPanel() {
    partnerPanel_ = PartnerPanel::create(target_, screen_->getClosetHeight());
    partnerPanel_->show();
}

// The panel has to be opened first, because that is what sets partnerPanel_. The choice then takes
// the same way as a tap on his icon.
void LayerThumbnail::showChangeBoyfriend(int charaId) {
    submenu_->showSubmenu();
    showChangeBoyfriendPanel();
    partnerPanel_->changePrinceTo(charaId);
}

// The submenu's first opening.

UserConfig::TutorialFirstAccessType LayerThumbnail::guideType() const {
    using enum UserConfig::TutorialFirstAccessType;
    return isRoom() ? RoomAvatarMenu : RoomGardenMenu;
}

void LayerThumbnail::showFirstAccessTutorial() {
    // The guide stays away while it is already open, while the partner panel is open, and once it
    // has been completed for this kind of closet. Room and garden have separate flags, so each
    // explains its own submenu.
    if (guide_ || partnerPanel_ || UserConfig::getInstance()->getFirstAccess(guideType())) return;
    guide_ = TutorialBaseLayer::createWithType(guideType());
    guide_->setDelegate(this);
    // The room explains only the avatar list; the garden adds a second step for the partner
    // button.
    guide_->setStepCount(isRoom() ? 1 : 2);
    explainSubmenuButton(kAvatarListButton);
    guide_->show(Navigator::of(this));
}

// The step number isn't needed: the first button is explained before the guide is shown, and the
// partner button is the only one that can follow.
void LayerThumbnail::goNextStep(int) {
    explainSubmenuButton(kPartnerButton);
}

void LayerThumbnail::explainSubmenuButton(int tag) {
    const Rect closet{{}, getContentSize()};
    guide_->setCharacterPosition(spotRect(Guide::kPath, Guide::kSpeaker, closet).origin);
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, closet);
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloon.origin, balloon.size.width);
    Node* button = submenu_->getChildByTag(tag);
    // With no such button in the submenu, the speaker and balloon are still set, but there is no
    // hole or arrow.
    if (!button) return;
    guide_->setRectByNode(button);
    // The hole must be set from the button first, as the arrow's spot is measured from it.
    const Rect hole = guide_->getEffectRect();
    using enum TutorialBaseLayer::arrowType;
    guide_->pointArrow(tag == kPartnerButton ? DownRight : DownLeft,
                       spotRect(Guide::kPath, Guide::kArrow, hole).origin);
}

void LayerThumbnail::finishedTutorial() {
    guide_ = nullptr;
    UserConfig::getInstance()->completedFirstAccess(guideType());
}
