/*
 * Carries the user's state over to the icons, buttons, badges and global navigation.
 * updateSetting() is the full refresh, run when the screen is built, entered or has had an item
 * used on it; update() drives a lighter one about once a second while the screen is in place.
 * `tutorialStatus_` holds parts of both back: the ticket count during the first visit, and the
 * locked buttons on the way home.
 */
#include "Animations/Presentbox.h"
#include "BaseClasses/Mailbox.h"
#include "Layers/Friend/FriendBadge.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ShownManager.h"

namespace {

using Navigation = GlobalNavigationButtonType;

/// The navigation buttons that the tutorial opens, with their flags.
constexpr std::pair<Navigation, bool (UserModel::*)() const> kLockedNavigation[] = {
    {Navigation::Event, &UserModel::getEventButtonFlg},
    {Navigation::Room, &UserModel::getRoomButtonFlg},
    {Navigation::Shop, &UserModel::getShopButtonFlg},
    {Navigation::Friend, &UserModel::getFriendButtonFlg},
};

}  // namespace

void LayerMyPage::updateSetting() {
    icons_.showCounts(false);
    // The first call comes while the screen is being built, so the icons stay still until a later
    // refresh or the end of the transition.
    if (isRefreshed_) icons_.animate();
    updateStoryTickets();
    buttons_.updatePictures();

    if (stores::user()->getRankInFlg()) {
        startAnimationRankIn();
    } else {
        stopAnimationRankIn();
        ShownManager* shown = ShownManager::getInstance();
        // Once the rank-in flag is down its shown mark is dropped, so the next rank-in starts
        // without one.
        if (shown->isShown(ShownManager::ShownType::RankIn, 1)) shown->remove(ShownManager::ShownType::RankIn, 1);
    }
    showAvatarSide(true);

    showGlobalNavigationButtonBatch(Navigation::Event, stores::user()->getNotYetReadEventCount());
    friend_badge::show(*this);
    // On the way home the buttons stay shut until openButtons() resets the status; a refresh in
    // between must not open them early.
    tutorialStatus_ == TutorialStatus::WayHome ? disableButton() : updateButtonAndCharacter();
    isRefreshed_ = true;
}

void LayerMyPage::updateStoryTickets() {
    // On the first visit the guide hands the tickets over.
    const bool isExplained = tutorialStatus_ != TutorialStatus::FirstVisit;
    // During the first visit this shows a plain 0 without glitter, whatever the user's real count
    // is.
    const int tickets = isExplained ? stores::user()->getStoryTicketCount() : 0;
    buttons_.showTickets(tickets, isExplained);
}

void LayerMyPage::update(float seconds) {
    BaseLayerMain::update(seconds);
    // The frame that finds a full second gathered does the refresh, and its own time is not
    // counted. With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, and the fourth frame resets it and
    // refreshes.
    if (sinceRefresh_ < 1) {
        sinceRefresh_ += seconds;
        return;
    }
    sinceRefresh_ = 0;
    checkBackground();
}

void LayerMyPage::checkBackground() {
    if (!hasArrived_) return;
    // Left out on the first visit so as not to overwrite the badge while refillTickets() counts it
    // up.
    if (tutorialStatus_ != TutorialStatus::FirstVisit) updateStoryTickets();
    icons_.showCounts(true);
    icons_.animate();
    staminaBarUpdate();
}

void LayerMyPage::startAnimationPresentAndMail() {
    icons_.animate();
}

void LayerMyPage::stopAnimationPresentAndMail() {
    icons_.stopAnimations();
}

void LayerMyPage::staminaBarUpdate() {
    buttons_.showStamina(stores::user()->getStaminaPoint());
}

void LayerMyPage::updateButtonAndCharacter() {
    showGlobalNavigationButtonEnable(Navigation::MyPage, stores::user()->getMypageButtonFlg());
    for (const auto& [button, isOpen] : kLockedNavigation)
        showGlobalNavigationButtonEnable(button, (stores::user()->*isOpen)());
    // The server's two flags are crossed.
    showButtonEnable(ButtonType::MiniGame, stores::user()->getGachaButtonFlg());
    showButtonEnable(ButtonType::Gacha, stores::user()->getMinigameButtonFlg());
    showButtonEnable(ButtonType::Story, stores::user()->getStoryButtonFlg());
    showButtonEnable(ButtonType::PresentBox, stores::user()->getPresentBoxFlg());
    showButtonEnable(ButtonType::Mailbox, stores::user()->getMailBoxFlg());
    showMenuEnable(stores::user()->getMenuButtonFlg());
    updateSelectCharacterImage();
}

void LayerMyPage::showButtonEnable(ButtonType type, bool isEnabled) {
    // Indexed by the value of ButtonType, so the order here must match the enum's: mini game,
    // gacha, story, present box, mailbox.
    KRTButton* const buttons[] = {buttons_.miniGame(), buttons_.gacha(), buttons_.story(), icons_.presentBox(),
                                  icons_.mailbox()};
    KRTButton* button = buttons[static_cast<int>(type)];
    button->setTouchEnable(isEnabled);
    // The present box is the exception: its touch is switched but its colour is left alone.
    if (type != ButtonType::PresentBox) button->setColor(isEnabled ? engine::color::kWhite : engine::color::kGray);
}

void LayerMyPage::disableButton() {
    for (const auto& [button, flag] : kLockedNavigation) showGlobalNavigationButtonEnable(button, false);
    // The story button and the present box are not in this list and keep the state they had.
    for (const ButtonType type : {ButtonType::MiniGame, ButtonType::Gacha, ButtonType::Mailbox})
        showButtonEnable(type, false);
    showMenuEnable(false);
}

void LayerMyPage::showButtonEffect() {
    // Passes the flags crossed in the same way as updateButtonAndCharacter(), so that the button
    // that glows is the one that was enabled.
    buttons_.highlight(stores::user()->getGachaButtonFlg(), stores::user()->getMinigameButtonFlg());
    showMenuEffect(true);
    for (const auto& [button, isOpen] : kLockedNavigation) {
        if ((stores::user()->*isOpen)()) showGlobalNavigationButtonEffect(button, true);
    }
}

void LayerMyPage::hideButtonEffect() {
    buttons_.stopHighlights();
    showMenuEffect(false);
    // Switches the effect off for every locked button whatever its flag, so no record of which
    // ones glowed is needed.
    for (const auto& [button, flag] : kLockedNavigation) showGlobalNavigationButtonEffect(button, false);
}

void LayerMyPage::startAnimationRankIn() {
    // Callers check only the rank-in flag; a player still in the tutorial is held back here.
    if (stores::user()->getIsTutorialFinished()) icons_.slideRankIn(stores::user()->getCharaId());
}

void LayerMyPage::stopAnimationRankIn() {
    icons_.hideRankIn();
}
