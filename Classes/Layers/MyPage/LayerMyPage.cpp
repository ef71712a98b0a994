/*
 * Builds the home screen, routes its taps and follows its transitions. Building goes from the
 * avatar tab to the button strip, then to the banners and icons, because the later parts are
 * placed against or attached to the earlier ones; a refresh from the models ends it. On entry the
 * screen refreshes again, starts the icon animations and hands over to the tutorial or the
 * greeting popups, as the user's state and `tutorialStatus_` decide.
 */
#include "Layers/MyPage/LayerMyPage.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Placement.h"
#include "Layers/MyPage/MyPageNews.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Birthday/BirthdayModel.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "layouts/home/my_page.h"

using engine::Node;

namespace {

using Screen = layout::mypage::Mypage;

// One first-access flag, the gacha's, governs both scrolling the avatar tab and showing its go-to
// icon.
bool canVisitGarden() {
    return UserConfig::getInstance()->getFirstAccess(UserConfig::TutorialFirstAccessType::Gacha);
}

}  // namespace

std::vector<std::string> LayerMyPage::picturesAtOpen() {
    std::vector<std::string> pictures;
    // Same condition as for initNewsLayer(), so banners are decoded only when they will be built.
    if (stores::user()->getIsTutorialFinished()) pictures = MyPageNews::pictures();
    for (auto&& more : {MyPageButtons::pictures(), MyPageIcons::pictures(), TabViewAvatar::pictures()})
        std::ranges::move(more, std::back_inserter(pictures));
    if (BirthdayModel* birthday = MyPageIcons::todaysBirthday()) pictures.push_back(birthday->getMiniCharaImagePath());
    return pictures;
}

bool LayerMyPage::initWithArguments(const VariantMap& arguments, Navigator* scene) {
    if (!initWithParentScene(scene)) return false;
    // Its parts are made in code, and placed by layouts of spots: those not decoded ahead are decoded together here.
    BaseSprite::decodeNow(picturesAtOpen());
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    // Has to be set before the prefetch below and before updateSetting(), since both branch on it.
    tutorialStatus_ = static_cast<TutorialStatus>(getInt(arguments, "tutorialStatus"));
    prefetchTutorialGuide();
    greetings_.attach(this, this, [this] { checkPopup(); });
    checkNews();

    initAvatarTab();
    initButtons();
    if (stores::user()->getIsTutorialFinished()) initNewsLayer();
    initIcons();
    updateSetting();
    return true;
}

void LayerMyPage::initAvatarTab() {
    avatarTab_ = place(this, TabViewAvatar::create(), {});
    arrange(Screen::kPath, {{Screen::kSide, avatarTab_}}, getContentRect());
    showAvatarSide(false);
    avatarTab_->setIsEnableToScroll(canVisitGarden());
    avatarTab_->setTouchEndCallback([this] { toggleIcons(); });
}

void LayerMyPage::showAvatarSide(bool animated) {
    const bool isGarden = stores::user()->getAvatarType() == UserModel::AvatarType::Garden;
    isGarden ? avatarTab_->goToGarden(animated) : avatarTab_->goToRoom(animated);
}

void LayerMyPage::initIcons() {
    icons_.build(this, avatarTab_);
}

void LayerMyPage::toggleIcons() {
    const bool isShown = icons_.toggle(stores::user()->getIsNewcomer());
    // The rank-in notice goes with the icons: it slides in when they appear and is hidden when
    // they are toggled away.
    if (stores::user()->getRankInFlg()) isShown ? startAnimationRankIn() : stopAnimationRankIn();
    if (canVisitGarden()) avatarTab_->setIsVisibleGoToIcon(isShown);
}

void LayerMyPage::initButtons() {
    buttonStrip_ = place(this, Node::create(), {});
    // The strip and the avatar share one arrangement, so the avatar is passed again with it.
    arrange(Screen::kPath, {{Screen::kSide, avatarTab_}, {Screen::kStrip, buttonStrip_}}, getContentRect());
    buttons_.build(this, buttonStrip_, [this] { storyBtnCallback(); });
    staminaBarUpdate();
}

void LayerMyPage::initNewsLayer() {
    // The banners are given the strip's lower edge, so initButtons() has to come first.
    MyPageNews::build(this, buttonStrip_->getBoundingBox().minY(), getContentRect());
}

void LayerMyPage::storyBtnCallback() {
    setMissionPopupManager(MissionPopupManager::create());
    // The order of the cases matters: a player whose init flag is set gets the popup, whose button
    // leads to the character list, even without a partner. A finished player without a partner
    // goes straight to that list, and everyone else loads the story from the server.
    if (stores::user()->getUserInitFlg()) {
        getMissionPopupManager()->setBtnCallback(
            engine::guarded(this, [this] { replaceLayer(LayerType::CharacterList); }));
        getMissionPopupManager()->showInitStoryPopup(true);
    } else if (stores::user()->getCharaId() == CharacterModel::kNoPartner && stores::user()->getIsTutorialFinished()) {
        replaceLayer(LayerType::CharacterList);
    } else {
        StoryController::getInstance()->loadStoryFromServer();
    }
}

void LayerMyPage::willAppear() {
    setTitleBar("MY PAGE", false);
}

void LayerMyPage::transitionLayerAnimationWillStart(bool incoming) {
    if (incoming) {
        // Sets the side without animation first, so that the animated call inside updateSetting()
        // finds the avatar already on it.
        showAvatarSide(false);
        updateSetting();
    } else {
        stopAnimationPresentAndMail();
        hideButtonEffect();
    }
}

void LayerMyPage::didFinishTransitionLayerAnimation(bool incoming) {
    // Opens or shuts the gate for the periodic refresh, which does nothing before arrival or after
    // leaving.
    hasArrived_ = incoming;
    if (!incoming) return;
    startAnimationPresentAndMail();
    // Comes before the test of `guide_`: on the first visit this call opens the guide, and the
    // arrow then waits for finishedTutorial().
    runTutorialStatus();
    if (stores::user()->getIsTutorialFinished()) {
        checkPopup();
    } else if (!guide_) {
        addTutorialArrow();
    }
}

void LayerMyPage::didFinishTransitionLayer(bool incoming) {
    if (!incoming) return;
    startAnimationPresentAndMail();
    if (stores::user()->getIsTutorialFinished()) checkPopup();
}
