#include "Layers/MyPage/LayerMyPage.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Presentbox.h"
#include "BaseClasses/Tags.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Banner/LayerBanner.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/Shared/GachaEntrance.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Birthday/BirthdayModelManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/NinePatch.h"

using engine::Node;

namespace {

using Effect = ParticleEffectManager::EffectType;

void addEffect(Node* parent, Effect type, Vec2 position) {
    place(parent, ParticleEffectManager::getInstance()->getEffect(type), position);
}

constexpr char kStoryStartButton[] = "mypage/mypage_button_story_start.png";
constexpr char kMiniGameButton[] = "mypage/mypage_button_minigame_center.png";
constexpr char kRankInIcon[] = "mypage/mypage_icon_rank_in.png";
constexpr char kNewcomerIcon[] = "newcomer/newcomer_icon.png";
constexpr char kNewsFrame[] = "common/nine_patch/nine_patch_background/banner/nine_patch_background_banner.png";
constexpr char kNewsBackground[] = "mypage/mypage_background.png";

bool canVisitGarden() {
    return UserConfig::getInstance()->getFirstAccess(UserConfig::TutorialFirstAccessType::Gacha);
}

BirthdayModel* todaysBirthday() {
    for (const auto& birthday : BirthdayModelManager::getInstance()->getBirthdayModelList()) {
        if (birthday->isBirthdayToday()) return birthday;
    }
    return nullptr;
}

RefList<BannerModel> news() {
    return ModelManager::getInstance()->getBannerModelManager()->getBannerModelsByBannerType(
        BannerModelManager::BannerType::MyPageAll);
}

}  // namespace

std::vector<std::string> LayerMyPage::picturesAtOpen() {
    std::vector<std::string> pictures;
    if (stores::user()->getIsTutorialFinished()) {
        pictures = Banner::picturesOf(news());
        pictures.insert(pictures.end(), {kNewsFrame, kNewsBackground});
    }
    pictures.insert(pictures.end(), {storyPicture(), gachaButtonPicture(), kMiniGameButton, kRankInIcon, kNewcomerIcon,
                                     Mailbox::restingPicture(), Presentbox::picture()});
    std::ranges::move(StaminaBar::pictures(), std::back_inserter(pictures));
    std::ranges::move(TabViewAvatar::pictures(), std::back_inserter(pictures));
    if (BirthdayModel* birthday = todaysBirthday()) pictures.push_back(birthday->getMiniCharaImagePath());
    return pictures;
}

const char* LayerMyPage::storyPicture() {
    const char* picture = storyButtonPicture();
    return picture ? picture : kStoryStartButton;
}

bool LayerMyPage::initWithArguments(const VariantMap& arguments, SceneMain* scene) {
    if (!initWithParentScene(scene)) return false;
    // Its parts are made in code, not from a layout: those not decoded ahead are decoded together here.
    BaseSprite::decodeNow(picturesAtOpen());
    setCommonLayerConfig(CommonLayerConfigType::StatusAndNavigation);
    setBackground();
    tutorialStatus_ = static_cast<TutorialStatus>(getInt(arguments, "tutorialStatus"));
    prefetchTutorialGuide();
    checkNews();

    initAvatarTab();
    initButtons();
    if (stores::user()->getIsTutorialFinished()) initNewsLayer();
    initIcons();
    updateSetting();
    return true;
}

void LayerMyPage::initAvatarTab() {
    avatarTab_ = place(this, TabViewAvatar::create(), {0, getContentRect().maxY()}, anchor::kTopLeft);
    showAvatarSide(false);
    avatarTab_->setIsEnableToScroll(canVisitGarden());
    avatarTab_->setTouchEndCallback([this] { toggleIcons(); });
}

void LayerMyPage::showAvatarSide(bool animated) {
    const bool isGarden = stores::user()->getAvatarType() == UserModel::AvatarType::Garden;
    isGarden ? avatarTab_->goToGarden(animated) : avatarTab_->goToRoom(animated);
}

void LayerMyPage::initIcons() {
    mailbox_ = Mailbox::create(0.2f);
    const Size mail = mailbox_->getContentSize();
    place(avatarTab_, mailbox_, {47, mail.height / 2 + 116});
    mailbox_->setBatchPosition({mail.width, mail.height});
    mailbox_->showBatch(ModelManager::getInstance()->getMailModelManager()->getNotReadCount(), true);
    onTap(mailbox_, [this] { pushLayer(LayerType::Mailbox); });

    presentBox_ = place(avatarTab_, Presentbox::create(0.33f), {55, 35}, anchor::kBottom);
    presentBox_->setIsColorTouchEffectValid(true);
    presentBox_->setIsScaleTouchEffectValid(true);
    onTap(presentBox_, [this] { pushLayer(LayerType::Presentbox); });

    const Size tab = avatarTab_->getContentSize();
    rankIn_ = place(avatarTab_, KRTButton::create(""), {tab.width + 109, tab.height - 130});
    rankIn_->setContentSize({218, 140});
    rankIn_->setVisible(false);
    rankInCharacter_ = place(rankIn_, BaseSprite::create(""), {148, -20}, anchor::kBottomLeft);
    rankInCharacter_->setRotation(-35);
    place(rankIn_, BaseSprite::create(kRankInIcon), {5, 95}, anchor::kBottomLeft);
    onTap(rankIn_, [this] { replaceLayerAsRootLayer(LayerType::RankingTop); });

    newcomerButton_ = KRTButton::create(kNewcomerIcon);
    const float y = mailbox_->getPositionY() + (mail.height + newcomerButton_->getContentSize().height) / 2 + 25;
    place(avatarTab_, newcomerButton_, {55, y});
    addEffect(newcomerButton_, Effect::Newcomer, {29, 39});
    newcomerButton_->setVisible(stores::user()->getIsNewcomer());
    onTap(newcomerButton_, [this] { replaceLayerAsRootLayer(LayerType::NewcomerTop); });

    if (BirthdayModel* birthday = todaysBirthday()) {
        onTap(place(avatarTab_, KRTButton::create(birthday->getMiniCharaImagePath()), {60, 310}, anchor::kBottom),
              [this, id = birthday->getBirthdaySaleId()] {
                  replaceLayerAsRootLayer(LayerType::Birthday, VariantMap{{"birthday_id", id}});
              });
    }
}

void LayerMyPage::toggleIcons() {
    const bool isShown = !presentBox_->isVisible();
    presentBox_->setVisible(isShown);
    mailbox_->setVisible(isShown);
    if (stores::user()->getIsNewcomer()) newcomerButton_->setVisible(isShown);
    if (stores::user()->getRankInFlg()) isShown ? startAnimationRankIn() : stopAnimationRankIn();
    if (canVisitGarden()) avatarTab_->setIsVisibleGoToIcon(isShown);
}

void LayerMyPage::initButtons() {
    const float width = getContentSize().width;
    buttonStrip_ = place(this, Node::create(), {width / 2, avatarTab_->getBoundingBox().minY() - 20}, anchor::kTop);
    buttonStrip_->setContentSize({width, 105});
    const auto addButton = [&](const char* picture, Vec2 corner, std::function<void()> action) {
        auto* button = place(buttonStrip_, KRTButton::create(picture), {width * corner.x, 0}, corner);
        button->setIsScaleTouchEffectValid(false);
        onTap(button, std::move(action));
        return button;
    };

    miniGameButton_ = addButton(kMiniGameButton, anchor::kBottomLeft, [this] { pushLayer(LayerType::MiniGameTop); });
    staminaLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "");
    staminaLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
    staminaLabel_->enableOutline(engine::color::kWhite, 2);
    place(miniGameButton_, staminaLabel_, {miniGameButton_->getContentSize().width / 2 - 5, 38});
    staminaBar_ = place(miniGameButton_, StaminaBar::create(0), {2, 10}, anchor::kBottomLeft);
    staminaBar_->setScale(0.86f, 0.8f);
    staminaBarUpdate();

    gachaButton_ = addButton(gachaButtonPicture(), anchor::kBottomRight, [this] { transitionToGacha(*this); });
    gachaButton_->setBatchPosition(
        {gachaButton_->getContentSize().width - 35, gachaButton_->getContentSize().height - 30});

    storyButton_ = addButton(storyPicture(), anchor::kBottom, [this] { storyBtnCallback(); });
    storyButton_->setBatchPosition({storyButton_->getContentSize().width / 2, 34});
    storyGlow_ = place(storyButton_, Node::create(), {0, 0}, anchor::kBottomLeft);
    addEffect(storyGlow_, Effect::Glitter, {30, 90});
    addEffect(storyGlow_, Effect::Glitter, {271, 59});
}

void LayerMyPage::initNewsLayer() {
    const float top = buttonStrip_->getBoundingBox().minY();
    const float height = top - getContentRect().minY() - 16;
    const float width = getContentRect().size.width;
    const auto addStrip = [&](Banner* strip, float belowTop) { place(this, strip, {width / 2, top - belowTop}); };
    auto* frame = engine::NinePatch::create(kNewsFrame, {310, 65, 20, 20});
    if (!frame) return;

    auto banners = news();
    if (height > 280) {
        const auto second = banners.begin() + !banners.empty();
        addStrip(Banner::createWithBannerList({banners.begin(), second}, 1), height / 4);
        addStrip(Banner::createWithBannerList({second, banners.end()}, 1), height * 3 / 4);
        frame->setContentSize({width, height});
    } else {
        Banner* strip = Banner::createWithBannerList(banners, 1);
        const float framed = strip->getContentSize().height + 20;
        if (getContentSize().height <= 960 || frame->getContentSize().height > height)
            return addStrip(strip, framed / 2);
        if (frame->getContentSize().height < framed) frame->setContentSize({width, framed});
        addStrip(strip, frame->getContentSize().height / 2);
    }
    place(this, frame, {0, top}, anchor::kTopLeft);
    place(this, BaseSprite::create(kNewsBackground), {0, top - frame->getContentSize().height}, anchor::kTopLeft);
}

void LayerMyPage::storyBtnCallback() {
    setMissionPopupManager(MissionPopupManager::create());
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
        showAvatarSide(false);
        updateSetting();
    } else {
        stopAnimationPresentAndMail();
        hideButtonEffect();
    }
}

void LayerMyPage::didFinishTransitionLayerAnimation(bool incoming) {
    hasArrived_ = incoming;
    if (!incoming) return;
    startAnimationPresentAndMail();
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
