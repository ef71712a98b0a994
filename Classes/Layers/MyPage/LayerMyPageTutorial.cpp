#include "Animations/CommonAction.h"
#include "BaseClasses/Batch.h"
#include "BaseClasses/NavigationCharacter.h"
#include "BaseClasses/Placement.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Character/CharacterModel.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/home/my_page.h"

namespace act = engine::act;

namespace {

using FirstAccess = UserConfig::TutorialFirstAccessType;
constexpr FirstAccess kFirstVisitGuide = FirstAccess::FreeTicketRecovery;

constexpr int kDailyTickets = 5;
enum TicketStep { kShowBadge = 2, kShowClock = 3 };

}  // namespace

void LayerMyPage::prefetchTutorialGuide() {
    // The first visit's guide opens as the change ends; its pictures are decoded meanwhile.
    if (tutorialStatus_ == TutorialStatus::FirstVisit)
        prefetchPictures(TutorialBaseLayer::picturesOf(kFirstVisitGuide));
}

void LayerMyPage::runTutorialStatus() {
    switch (tutorialStatus_) {
        case TutorialStatus::FirstVisit: showGuide(kFirstVisitGuide, 4); break;
        case TutorialStatus::WayHome: runAction(act::after(0.5f, [this] { openButtons(); })); break;
        case TutorialStatus::Finished: {
            openButtons();
            VariantList requests;
            Request::append(requests, {action::kStoryStatus, action::kStatus});
            send(std::move(requests));
            UserConfig::getInstance()->setTutorialFinishedPopupType(UserConfig::TutorialFinishedPopupType::Guide);
            break;
        }
        case TutorialStatus::None: break;
    }
}

void LayerMyPage::openButtons() {
    showButtonEffect();
    updateButtonAndCharacter();
    tutorialStatus_ = TutorialStatus::None;
}

void LayerMyPage::showGuide(FirstAccess type, int steps) {
    guide_ = TutorialBaseLayer::createWithType(type);
    guide_->setDelegate(this);
    guide_->setStepCount(steps);
    guide_->show();
    guide_->setCharacterPosition({getContentRect().maxX() * 4 / 5, getContentRect().midY() + 150});
    speak();
}

void LayerMyPage::speak(Node* extra) {
    guide_->showBalloonAndLabelByModel(TutorialBaseLayer::balloonType::Right,
                                       guide_->getCharacter()->getPosition() - Vec2(255, 0), 380, extra);
}

void LayerMyPage::goNextStep(int step) {
    if (isEndGuideShown_ || step > kShowClock) return speak();
    if (step == kShowBadge) {
        buttons_.story()->showBatch(0, false);
        guide_->setRectByNode(buttons_.story()->getBatch()->getBackground());
        const Rect hole = guide_->getEffectRect();
        guide_->pointArrow(TutorialBaseLayer::arrowType::DownLeft, {hole.maxX() + 70, hole.maxY() + 70});
    }
    Node* clock = UIGenerator::create(layout::mypage::MypageTicketClock::kPath);
    if (clock) clock->setAnchorPoint(anchor::kMiddle);
    speak(clock);
}

void LayerMyPage::finishedTutorial() {
    if (isEndGuideShown_) {
        UserConfig::getInstance()->completedFirstAccess(FirstAccess::MyPageButtonsOpen);
        return checkPopup();
    }
    Node* light = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::AvatarChanged);
    addChild(light);
    light->runAction(
        CommonAction::animationRecoveryTicket({320, avatarTab_->getBoundingBox().minY() - 30}, [this, light] {
            light->setVisible(false);
            refillTickets();
        }));
    if (!stores::user()->getIsTutorialFinished()) addTutorialArrow();
}

void LayerMyPage::refillTickets() {
    std::vector<engine::Action*> steps;
    for (int count = 1; count <= kDailyTickets; ++count) {
        steps.push_back(act::after(0.1f, [this, count] { buttons_.story()->showBatch(count, false); }));
    }
    // Only now may the periodic refresh show the real count.
    steps.push_back(act::call([this] { tutorialStatus_ = TutorialStatus::None; }));
    buttons_.story()->runAction(act::sequence(steps));
    buttons_.storyGlow()->setVisible(true);
}

void LayerMyPage::addTutorialArrow() {
    if (std::exchange(hasTutorialArrow_, true)) return;
    const Rect button = buttons_.story()->getBoundingBox();
    Node* arrow =
        place(buttonStrip_, BaseSprite::create("tutorial/tutorial_arrow.png"), {button.minX(), button.maxY() + 70});
    arrow->setRotation(-45);
    arrow->runAction(act::repeatForever(act::sequence({act::moveBy(0.3f, {20, -20}), act::moveBy(0.3f, {-20, 20})})));
    place(buttonStrip_,
          NavigationCharacter::createWithSerif("この調子で『お相手選択』まで読み進めろよ。あと少しだな",
                                               CharacterModel::kNarrator),
          buttons_.story()->getPosition() + Vec2(0, 50), anchor::kTop);
}
