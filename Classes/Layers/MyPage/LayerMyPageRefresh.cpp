#include "Animations/CommonAction.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Placement.h"
#include "Layers/Friend/FriendBadge.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ShownManager.h"
#include "engine/effects/ParticleSystem.h"

namespace {

using Navigation = GlobalNavigationButtonType;

constexpr bool kNumber = true, kHeart = false;
constexpr int kHighlightTag = 302;

/// The navigation buttons that the tutorial opens, with their flags.
constexpr std::pair<Navigation, bool (UserModel::*)() const> kLockedNavigation[] = {
    {Navigation::Event, &UserModel::getEventButtonFlg},
    {Navigation::Room, &UserModel::getRoomButtonFlg},
    {Navigation::Shop, &UserModel::getShopButtonFlg},
    {Navigation::Friend, &UserModel::getFriendButtonFlg},
};

int presentCount() {
    return static_cast<int>(ModelManager::getInstance()->getPresentModelManager()->getPresents().size());
}

int unreadLetters() {
    return ModelManager::getInstance()->getMailModelManager()->getNotReadCount();
}

void changePicture(KRTButton* button, const std::string& picture) {
    button->changeSprite(picture, picture, "");
}

}  // namespace

void LayerMyPage::updateSetting() {
    const int presents = presentCount();
    presentBox_->showBatch(presents, kNumber);
    if (isRefreshed_) animatePresentAndMail(presents, unreadLetters());
    updateStoryTickets();
    updateButtonPictures();
    gachaButton_->showBatch(stores::user()->getGachaEnableCount(), kNumber);
    miniGameButton_->showBatch(stores::user()->getMinigameEnableCount(), kNumber);

    if (stores::user()->getRankInFlg()) {
        startAnimationRankIn();
    } else {
        stopAnimationRankIn();
        ShownManager* shown = ShownManager::getInstance();
        if (shown->isShown(ShownManager::ShownType::RankIn, 1)) shown->remove(ShownManager::ShownType::RankIn, 1);
    }
    showAvatarSide(true);

    showGlobalNavigationButtonBatch(Navigation::Event, stores::user()->getNotYetReadEventCount());
    friend_badge::show(*this);
    tutorialStatus_ == TutorialStatus::WayHome ? disableButton() : updateButtonAndCharacter();
    isRefreshed_ = true;
}

void LayerMyPage::updateStoryTickets() {
    // On the first visit the guide hands the tickets over.
    const bool isExplained = tutorialStatus_ != TutorialStatus::FirstVisit;
    const int tickets = isExplained ? stores::user()->getStoryTicketCount() : 0;
    storyGlow_->setVisible(tickets > 0);
    storyButton_->showBatch(tickets, isExplained ? kHeart : kNumber);
}

const char* LayerMyPage::gachaButtonPicture() {
    constexpr const char* kGachaPictures[2][2] = {
        {"mypage/mypage_button_gacha_center.png", "mypage/mypage_button_gacha_free_center.png"},
        {"mypage/mypage_button_gacha.png", "mypage/mypage_button_gacha_free.png"},
    };
    return kGachaPictures[stores::user()->getGachaEnableCount() > 0][stores::user()->getIsFreeGacha()];
}

const char* LayerMyPage::storyButtonPicture() {
    using Story = UserModel::StoryButtonType;
    constexpr std::pair<Story, const char*> kStoryPictures[] = {
        {Story::Continue, "mypage/mypage_button_story_continue.png"},
        {Story::Check, "mypage/mypage_button_story_check.png"},
        {Story::Choice, "mypage/mypage_button_story_choice.png"},
        {Story::Ending, "mypage/mypage_button_story_ending.png"},
        {Story::Start, "mypage/mypage_button_story_start.png"},
    };
    for (const auto& [type, picture] : kStoryPictures) {
        if (type == stores::user()->getStoryButtonType()) return picture;
    }
    return nullptr;
}

void LayerMyPage::updateButtonPictures() {
    changePicture(gachaButton_, gachaButtonPicture());
    if (const char* picture = storyButtonPicture()) changePicture(storyButton_, picture);
}

void LayerMyPage::update(float seconds) {
    BaseLayerMain::update(seconds);
    if (sinceRefresh_ < 1) {
        sinceRefresh_ += seconds;
        return;
    }
    sinceRefresh_ = 0;
    checkBackground();
}

void LayerMyPage::checkBackground() {
    if (!hasArrived_) return;
    if (tutorialStatus_ != TutorialStatus::FirstVisit) updateStoryTickets();
    const int presents = presentCount(), letters = unreadLetters();
    presentBox_->showBatch(presents, kNumber);
    mailbox_->showBatch(letters, kNumber);
    animatePresentAndMail(presents, letters);
    staminaBarUpdate();
}

void LayerMyPage::startAnimationPresentAndMail() {
    animatePresentAndMail(presentCount(), unreadLetters());
}

void LayerMyPage::animatePresentAndMail(int presents, int letters) {
    presents > 0 ? presentBox_->startAnimation() : presentBox_->stopAnimation();
    letters > 0 ? mailbox_->startAnimation() : mailbox_->stopAnimation();
}

void LayerMyPage::stopAnimationPresentAndMail() {
    presentBox_->stopAnimation();
    mailbox_->stopAnimation();
}

void LayerMyPage::staminaBarUpdate() {
    const int stamina = stores::user()->getStaminaPoint();
    staminaLabel_->setString(stamina == 100 ? "MAX" : std::to_string(stamina));
    staminaBar_->updateLayout(stamina);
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
    KRTButton* const buttons[] = {miniGameButton_, gachaButton_, storyButton_, presentBox_, mailbox_};
    KRTButton* button = buttons[static_cast<int>(type)];
    button->setTouchEnable(isEnabled);
    if (type != ButtonType::PresentBox) button->setColor(isEnabled ? engine::color::kWhite : engine::color::kGray);
}

void LayerMyPage::disableButton() {
    for (const auto& [button, flag] : kLockedNavigation) showGlobalNavigationButtonEnable(button, false);
    for (const ButtonType type : {ButtonType::MiniGame, ButtonType::Gacha, ButtonType::Mailbox}) {
        showButtonEnable(type, false);
    }
    showMenuEnable(false);
}

void LayerMyPage::showButtonEffect() {
    const auto highlight = [](Node* button) {
        Node* effect = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Highlight);
        place(button, effect, {116, 124})->setTag(kHighlightTag);
    };
    if (stores::user()->getGachaButtonFlg()) highlight(miniGameButton_);
    if (stores::user()->getMinigameButtonFlg()) highlight(gachaButton_);
    showMenuEffect(true);
    for (const auto& [button, isOpen] : kLockedNavigation) {
        if ((stores::user()->*isOpen)()) showGlobalNavigationButtonEffect(button, true);
    }
}

void LayerMyPage::hideButtonEffect() {
    for (KRTButton* button : {miniGameButton_, gachaButton_}) {
        if (auto* effect = dynamic_cast<engine::ParticleSystem*>(button->getChildByTag(kHighlightTag)))
            effect->stopSystem();
    }
    showMenuEffect(false);
    for (const auto& [button, flag] : kLockedNavigation) showGlobalNavigationButtonEffect(button, false);
}

void LayerMyPage::startAnimationRankIn() {
    if (!stores::user()->getIsTutorialFinished() || rankIn_->getNumberOfRunningActions() > 0) return;
    rankInCharacter_->changeTo(
        engine::format("chara/thumbnail/minichara/character_minichara_%d.png", stores::user()->getCharaId()));
    rankInCharacter_->setScale(84 / std::max(rankInCharacter_->getContentSize().width, 1.f));

    const Size tab = avatarTab_->getContentSize();
    const Vec2 outside(tab.width + 100, tab.height - 200);
    rankIn_->setPosition(outside);
    rankIn_->setVisible(true);
    rankIn_->runAction(CommonAction::animationRanking(0.8f, 0.2f, {tab.width - 35, outside.y}, 10, 0.2f, outside));
}

void LayerMyPage::stopAnimationRankIn() {
    if (rankIn_->getNumberOfRunningActions() == 0) return;
    rankIn_->stopAllActions();
    rankIn_->setPosition(avatarTab_->getContentSize().width + 109, avatarTab_->getContentSize().height - 130);
    rankIn_->setVisible(false);
}
