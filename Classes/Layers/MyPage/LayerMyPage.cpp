#include "Layers/MyPage/LayerMyPage.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/Mailbox.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Banner/LayerBanner.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/Shared/GachaEntrance.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/Banner/BannerModelManager.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Mail/MailModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "engine/scene/NinePatch.h"
#include "layouts/home/my_page.h"

using engine::Node;

namespace {

using Screen = layout::mypage::Mypage;

constexpr char kNewsFrame[] = "common/nine_patch/nine_patch_background/banner/nine_patch_background_banner.png";
constexpr char kNewsBackground[] = "mypage/mypage_background.png";

bool canVisitGarden() {
    return UserConfig::getInstance()->getFirstAccess(UserConfig::TutorialFirstAccessType::Gacha);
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
    for (auto&& more : {MyPageButtons::pictures(), MyPageIcons::pictures(), TabViewAvatar::pictures()})
        std::ranges::move(more, std::back_inserter(pictures));
    return pictures;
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
    icons_.build(avatarTab_, {
                                 .mailbox = [this] { pushLayer(LayerType::Mailbox); },
                                 .presentBox = [this] { pushLayer(LayerType::Presentbox); },
                                 .ranking = [this] { replaceLayerAsRootLayer(LayerType::RankingTop); },
                                 .newcomer = [this] { replaceLayerAsRootLayer(LayerType::NewcomerTop); },
                                 .birthday =
                                     [this](int id) {
                                         replaceLayerAsRootLayer(LayerType::Birthday, VariantMap{{"birthday_id", id}});
                                     },
                             });
    icons_.mailbox()->showBatch(ModelManager::getInstance()->getMailModelManager()->getNotReadCount(), true);
    icons_.newcomer()->setVisible(stores::user()->getIsNewcomer());
}

void LayerMyPage::toggleIcons() {
    const bool isShown = icons_.toggle(stores::user()->getIsNewcomer());
    if (stores::user()->getRankInFlg()) isShown ? startAnimationRankIn() : stopAnimationRankIn();
    if (canVisitGarden()) avatarTab_->setIsVisibleGoToIcon(isShown);
}

void LayerMyPage::initButtons() {
    buttonStrip_ = place(this, Node::create(), {});
    arrange(Screen::kPath, {{Screen::kSide, avatarTab_}, {Screen::kStrip, buttonStrip_}}, getContentRect());
    buttons_.build(buttonStrip_, {.miniGame = [this] { pushLayer(LayerType::MiniGameTop); },
                                  .story = [this] { storyBtnCallback(); },
                                  .gacha = [this] { transitionToGacha(*this); }});
    staminaBarUpdate();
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
