/*
 * Runs the tutorial's moments on the home screen. runTutorialStatus() acts on the status once the
 * screen has arrived: it opens the ticket guide, or unlocks the buttons. The guide reports back
 * through goNextStep() and finishedTutorial(), which also serve the guide at the tutorial's end;
 * `isEndGuideShown_` tells the two apart.
 */
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/MyPage/MyPageGuide.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

using FirstAccess = UserConfig::TutorialFirstAccessType;
// Shared by the prefetch and the opening, so that the pictures decoded ahead belong to the guide
// that is shown.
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
            // Set before the caller goes on to checkPopup(), where showTutorialEnd() handles the
            // closing stages.
            UserConfig::getInstance()->setTutorialFinishedPopupType(UserConfig::TutorialFinishedPopupType::Guide);
            break;
        }
        case TutorialStatus::None: break;
    }
}

void LayerMyPage::openButtons() {
    showButtonEffect();
    updateButtonAndCharacter();
    // From here on updateSetting() follows the user's flags instead of disabling the buttons.
    tutorialStatus_ = TutorialStatus::None;
}

void LayerMyPage::showGuide(FirstAccess type, int steps) {
    guide_ = MyPageGuide::open(type, steps, getParentScene(), this, getContentRect());
}

void LayerMyPage::goNextStep(int step) {
    // In the first visit's guide, step 2 points at the badge and speaks with the ticket clock,
    // step 3 speaks with the clock, and step 4 speaks without it. The end guide never uses the
    // clock.
    if (isEndGuideShown_ || step > kShowClock) return MyPageGuide::speak(guide_);
    if (step == kShowBadge) MyPageGuide::pointAtBadge(guide_, buttons_.story());
    MyPageGuide::speak(guide_, MyPageGuide::ticketClock());
}

void LayerMyPage::finishedTutorial() {
    if (isEndGuideShown_) {
        UserConfig::getInstance()->completedFirstAccess(FirstAccess::MyPageButtonsOpen);
        return checkPopup();
    }
    // The status remains FirstVisit while the light flies and the badge counts up; refillTickets()
    // ends it.
    MyPageGuide::flyTicketLight(this, avatarTab_->getBoundingBox(), [this] { refillTickets(); });
    if (!stores::user()->getIsTutorialFinished()) addTutorialArrow();
}

void LayerMyPage::refillTickets() {
    // Only at the end may the periodic refresh show the real count.
    buttons_.refillTickets(kDailyTickets, [this] { tutorialStatus_ = TutorialStatus::None; });
}

void LayerMyPage::addTutorialArrow() {
    // Both the arrival and the end of the guide may ask for the arrow; the exchange lets only the
    // first request add it.
    if (!std::exchange(hasTutorialArrow_, true)) MyPageGuide::pointAtStory(buttonStrip_, buttons_.story());
}
