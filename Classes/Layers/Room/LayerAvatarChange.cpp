/*
 * Runs two dress-up tabs, with an item list that can slide over them, and saves outfits. A save
 * goes from prepareAvatarChange through a short timer to a batch that changes the outfit and reads
 * it back, after which both avatars are reset and a popup offers to stay or leave. A picked
 * partner is held in the shared AvatarAPIModel rather than here, so leaving and resetting clear
 * him there. The title bar is hidden when a tab switch or the closing of the list starts, and
 * returns from the end callback.
 */
#include "Layers/Room/LayerAvatarChange.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/TabViewLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Room/LayerAvatarList.h"
#include "Layers/Room/LayerGardenAvatar.h"
#include "Layers/Room/LayerRoomAvatar.h"
#include "Layers/Room/LayerThumbnail.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/ModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffectManager.h"
#include "layouts/dressup/dressup.h"

using Side = AvatarLayer::AvatarLayerType;
using Guide = layout::room::DressUpGuide;

namespace {

constexpr char kPicksPartner[] = "willShowChangePrice";
constexpr int kAvatarListTag = 5678;
constexpr int kAvatarListZOrder = 20;
constexpr int kEffectZOrder = 50;
constexpr float kSaveDelay = 0.1f;

const char* titleOf(LayerAvatarChange::TitleBarType type) {
    using enum LayerAvatarChange::TitleBarType;
    return type == Room ? "部屋アバター" : type == Garden ? "庭アバター" : "アバター一覧";
}

void forgetPickedPartner() {
    ModelManager::getInstance()->getAvatarAPIModel()->resetCurrentPrince();
}

}  // namespace

LayerAvatarChange* LayerAvatarChange::createWithArguments(const VariantMap& arguments, Navigator* scene) {
    return engine::makeWith<LayerAvatarChange>(&LayerAvatarChange::initWithArguments, arguments, scene);
}

std::vector<std::string> LayerAvatarChange::picturesAtOpen(const VariantMap& arguments) {
    // Runs without a screen, so it tests both keys itself; initWithArguments later turns the first
    // into the second.
    const bool opensOnGarden = getBool(arguments, kPicksPartner) || getBool(arguments, "initWithGarden");
    return SSEffectManager::getInstance()->getPictures(opensOnGarden ? effect::kGardenAvatarChange
                                                                     : effect::kRoomAvatarChange);
}

bool LayerAvatarChange::initWithArguments(VariantMap arguments, Navigator* scene) {
    // Partners are picked in the garden. The key is set before the arguments are moved into the
    // base class, so that initUI finds it there.
    if (getBool(arguments, kPicksPartner)) arguments["initWithGarden"] = true;
    if (!BaseLayerMain::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    // Set before initUI, because the tabs ask for this height while they are created.
    closetHeight_ = static_cast<int>(getContentRect().size.height) - AvatarLayer::kHeight;
    initUI();
    return true;
}

void LayerAvatarChange::initUI() {
    // The order must match AvatarTab::kRoomIndex and kGardenIndex: these index tabs_, and so does
    // the tab view's selected index.
    tabs_ = {LayerRoomAvatar::create(this), LayerGardenAvatar::create(this)};
    tabView_ = TabViewLayer::create();
    // With scrolling off, a swipe cannot change tabs past the check for unsaved changes.
    tabView_->setIsEnableToScroll(false);
    tabView_->setContentSize(getContentRect().size);
    for (DressUpTab* tab : tabs_) tabView_->addTab(tab);
    tabView_->setEndAnimationCallback([this] { didTabViewChangeTab(); });
    if (getBool(getArguments(), "initWithGarden")) tabView_->goToTabWithoutAnimation(AvatarTab::kGardenIndex);
    addChild(tabView_, 0);
}

void LayerAvatarChange::willAppear() {
    // The list may still be open when the screen appears again, and then its title wins.
    setTitleBar(titleOf(avatarList_ ? TitleBarType::AvatarList : selectedTitle()));
}

void LayerAvatarChange::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    using namespace avatar_parts;
    playOpeningEffect(this, selectedTab()->isRoom() ? effect::kRoomAvatarChange : effect::kGardenAvatarChange,
                      kEffectZOrder);
    showFirstAccessTutorial();
}

void LayerAvatarChange::didFinishTransitionLayerAnimation(bool incoming) {
    // Waits for the end of the transition; for an outgoing one, or a screen opened without a
    // partner to pick, nothing happens.
    if (!incoming || !getBool(getArguments(), kPicksPartner)) return;
    tabs_[AvatarTab::kGardenIndex]->getLayerThumbnail()->showChangeBoyfriend(getInt(getArguments(), "princeId"));
}

DressUpTab* LayerAvatarChange::selectedTab() const {
    return tabs_[tabView_->getSelectedIndex()];
}

LayerAvatarChange::TitleBarType LayerAvatarChange::selectedTitle() const {
    return selectedTab()->isRoom() ? TitleBarType::Room : TitleBarType::Garden;
}

void LayerAvatarChange::updateTitleBarEnd(TitleBarType type) {
    setTitle(titleOf(type));
    showTitleBar(true);
}

// The tabs.

void LayerAvatarChange::checkAvatarChangeAndSwitchTab(bool hasUnsavedChange, int index) {
    if (!hasUnsavedChange) return switchTab(index);
    // Both avatars are reset before the switch, and with them the picked partner; on No, the tab
    // and the changes stay.
    askToDiscardChanges([this, index] {
        resetAvatars();
        switchTab(index);
    });
}

void LayerAvatarChange::switchTab(int index) {
    // didTabViewChangeTab brings the title bar back once the tabs have moved.
    updateTitleBarStart();
    tabView_->goToTab(index, AvatarTab::kSwitchSeconds);
}

void LayerAvatarChange::didTabViewChangeTab() {
    updateTitleBarEnd(selectedTitle());
    showFirstAccessTutorial();
}

void LayerAvatarChange::resetAvatars() {
    forgetPickedPartner();
    for (DressUpTab* tab : tabs_) tab->resetAvatar();
}

void LayerAvatarChange::updateGardenAvtar(int itemId) {
    DressUpTab* garden = tabs_[AvatarTab::kGardenIndex];
    const bool isWorn = tabs_[AvatarTab::kRoomIndex]->getAvatarLayer()->isInUse(itemId);
    // A click toggles the item, so it is sent just when the two sides differ: worn in the room and
    // not in the garden puts it on, the reverse takes it off, and equal states are left alone.
    if (garden->getAvatarLayer()->isInUse(itemId) != isWorn) garden->thumbnailClicked(itemId);
}

// Leaving.

void LayerAvatarChange::onPushTitleBarBackButton(Ref*) {
    // Back closes an open list first, and leaves the screen on a later press.
    if (avatarList_) return closeAvatarList();
    if (!selectedTab()->getLayerThumbnail()->hasUnsavedAvatarChange()) return goToRoom();
    askToDiscardChanges([this] { goToRoom(); });
}

// `discarded` runs after the popup has closed, and only on Yes.
void LayerAvatarChange::askToDiscardChanges(std::function<void()> discarded) {
    using Layout = popups::room::UnsavedChange;
    Popup* popup = Popup::open<Layout>("着替えが完了していません");
    popup->hideCloseButton();
    popup->closeOnTap(Layout::kNo);
    // The screen may be gone by the time the popup is answered.
    popup->closeOnTap(Layout::kYes,
                      engine::guarded(this, [this, popup, discarded] { popup->onClosed(this, discarded); }));
}

void LayerAvatarChange::goToRoom() {
    // The pick would outlive this screen in the shared model, and turn up again at the next visit.
    forgetPickedPartner();
    popLayer();
}

void LayerAvatarChange::goToMyPage() {
    forgetPickedPartner();
    replaceLayerAsRootLayer(LayerType::MyPage);
}

// Saving.

VariantList LayerAvatarChange::getChangeAvatarActionData(Side avatarType, const std::vector<int>& itemIds,
                                                         int charaId) {
    // For items 3 and 7 and kNoPrince, the first request carries two maps of one id each and no
    // partner key. The change stands before the two reads, so that they can return the new state.
    VariantList items;
    for (const int itemId : itemIds) items.emplace_back(VariantMap{{protocol::key::kItemMstId, itemId}});
    VariantMap data = {{protocol::key::kAvatarType, static_cast<int>(avatarType)}, {protocol::key::kItemList, items}};
    if (charaId != AvatarAPIModel::kNoPrince) data[protocol::key::kCharaId] = charaId;
    return {Request::getRequestParam(action::kChangeAvatar, data), Request::getRequestParam(action::kAvatar),
            Request::getRequestParam(action::kStatus)};
}

int LayerAvatarChange::getPartnerToSave(Side avatarType) {
    return avatarType == Side::Garden ? ModelManager::getInstance()->getAvatarAPIModel()->getCurrentPrince()
                                      : AvatarAPIModel::kNoPrince;
}

void LayerAvatarChange::prepareAvatarChange(Side avatarType, const std::vector<int>& itemIds, int charaId) {
    for (DressUpTab* tab : tabs_) tab->getAvatarLayer()->createThumbnail();
    // The lambda copies itemIds, since the caller's vector may be gone when the timer fires 0.1
    // seconds later.
    scheduleOnce("avatar_thumbnail", kSaveDelay,
                 [=, this](float) { requestChangeAvatarAPI(avatarType, itemIds, charaId); });
}

void LayerAvatarChange::requestChangeAvatarAPI(Side avatarType, const std::vector<int>& itemIds, int charaId) {
    const auto saved = [this] {
        // The server puts what both avatars wear on the other side too.
        resetAvatars();
        showFinishedChangeAvatarPopup();
    };
    send(getChangeAvatarActionData(avatarType, itemIds, charaId), {.done = saved});
}

void LayerAvatarChange::showFinishedChangeAvatarPopup() {
    using Layout = popups::room::ChangeFinished;
    Popup* popup = Popup::open<Layout>("着替え完了");
    popup->hideCloseButton();
    avatar_parts::dockPopup(popup, closetHeight_);
    // Just the picture changes: goToRoom pops this layer and so returns to whichever one lies
    // below it.
    if (getBool(getArguments(), "TransitionFromGacha")) {
        setPicture(popup, Layout::kRoom, "avatar/avatar_button_back_gacha.png");
    }
    popup->closeOnTap(Layout::kChangeClothes);
    popup->closeOnTap(Layout::kRoom,
                      engine::guarded(this, [this, popup] { popup->onClosed(this, [this] { goToRoom(); }); }));
}

// The avatar list.

void LayerAvatarChange::showAvatarList(bool isRoom) {
    // The weak pointer empties once the list is gone, so a tap while one is open adds no second.
    if (avatarList_) return;
    LayerThumbnail* closet = tabs_[isRoom ? AvatarTab::kRoomIndex : AvatarTab::kGardenIndex]->getLayerThumbnail();
    // The list starts from the closet's category and sort order; closeAvatarList hands its own
    // back.
    avatarList_ = LayerAvatarList::create({{"type", isRoom ? "room" : "garden"},
                                           {"category_tag", closet->getCurrentCategoryTag()},
                                           {"sort_tag", closet->getCurrentSortTag()}},
                                          this);
    addChild(avatarList_, kAvatarListZOrder, kAvatarListTag);
    avatarList_->slideIn([this] { updateTitleBarEnd(TitleBarType::AvatarList); });
}

void LayerAvatarChange::closeAvatarList() {
    // The list stays set while it slides out, so a second press on Back ends here.
    if (avatarList_->isSlidingOut()) return;
    updateTitleBarStart();
    LayerThumbnail* closet = selectedTab()->getLayerThumbnail();
    closet->setSortTag(avatarList_->getCurrentSortTag());
    // Putting on a shared item leads from the garden's list to the room, whose closet has other categories.
    if (avatarList_->isRoomList() == selectedTab()->isRoom())
        closet->setCategoryTag(avatarList_->getCurrentCategoryTag());
    closet->updateLabelText();
    avatarList_->slideOut([this] { updateTitleBarEnd(selectedTitle()); });
    // Both closets are updated, since items can be put on, taken off and discarded from the list.
    for (DressUpTab* tab : tabs_) tab->getLayerThumbnail()->updateThumnailList();
}

// The first visit.

void LayerAvatarChange::showFirstAccessTutorial() {
    using enum UserConfig::TutorialFirstAccessType;
    const auto type = selectedTab()->isRoom() ? RoomAvatar : RoomGarden;
    // One guide runs at a time, a finished one is not repeated for its side, and none disturbs the
    // picking of a partner.
    if (guide_ || getBool(getArguments(), kPicksPartner) || UserConfig::getInstance()->getFirstAccess(type)) return;
    firstAccessType_ = type;
    guide_ = TutorialBaseLayer::createWithType(type);
    guide_->setDelegate(this);
    // The garden's second step is set up by goNextStep; the room has a single step.
    guide_->setStepCount(type == RoomGarden ? 2 : 1);
    const Rect screen{{}, getLayerSize()};
    guide_->setCharacterPosition(spotRect(Guide::kPath, Guide::kSpeaker, screen).origin);
    const Rect balloon = spotRect(Guide::kPath, Guide::kBalloon, screen);
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right, balloon.origin, balloon.size.width);
    guide_->show(getParentScene());
}

void LayerAvatarChange::goNextStep(int) {
    guide_->setRectByNode(tabs_[AvatarTab::kGardenIndex]->getLayerThumbnail()->getSaveButton());
    const Rect screen{{}, getLayerSize()};
    guide_->setCharacterPosition(spotRect(Guide::kPath, Guide::kSaveSpeaker, screen).origin);
    const Rect balloon = spotRect(Guide::kPath, Guide::kSaveBalloon, screen);
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Left, balloon.origin, balloon.size.width);
    // Read after setRectByNode, since the arrow is placed against the area around the Save button.
    const Rect hole = guide_->getEffectRect();
    guide_->pointArrow(TutorialBaseLayer::arrowType::DownRight, spotRect(Guide::kPath, Guide::kArrow, hole).origin);
}

void LayerAvatarChange::finishedTutorial() {
    guide_ = nullptr;
    // Recorded at the end, so a guide that is broken off halfway shows again at the next visit.
    UserConfig::getInstance()->completedFirstAccess(firstAccessType_);
}
