/*
 * Compares the player's event parameter with the one the story requires and builds the choice of
 * routes in one of two states from a single layout. initStoryScreen receives the words and the
 * Premier picture for that state, then initAchievedUI or initUnAchievedUI hides the parts of the
 * other and wires its own taps. A tapped route passes through the popup of didTapSelectedRoute to
 * sendRoute, which reports it by completeMission and then has EventStoryController load the story.
 * eventStoryModel_ has to be set before all this, since both the comparison and addAppeal read it.
 */
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryTurningPoint.h"

#include <algorithm>

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Models/Appeal/AppealImageListModel.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "Protocol.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::TurningPoint;
using Confirm = layout::scenario_event::story::RouteConfirm;
using Sparkles = layout::scenario_event::story::Sparkles;
using WayBack = layout::scenario_event::story::WayBack;
using Route = LayerScenarioEventStoryTurningPoint::SelectedRouteType;
static_assert(Layout::kTitle == EventStoryScreen::kTitleTag && Layout::kHelp == EventStoryScreen::kHelpTag);

constexpr char kLockedMessage[] = "このまま進むとスウィートENDを迎えられるよ！\nプレミアENDはもっと刺激的♪";
constexpr char kOpenMessage[] = "おめでとう！\n彼とプレミアENDを迎えることができるよ！";
constexpr char kSweetPicture[] = "scenario_event/story/scenario_event_story_turning_point_button_sweet_on.png";
constexpr char kPremierPicture[] = "scenario_event/story/scenario_event_story_turning_point_button_premier_on.png";
constexpr char kPremierLocked[] = "scenario_event/story/scenario_event_story_turning_point_button_premier_off.png";
constexpr int kAppealPosition = 1, kAppealGroup = 1;

/// Where the sparkles lie over the Premier END's picture.
const std::initializer_list<int> kPremierSparkles = {Sparkles::kPremier, Sparkles::kPremier2};

}  // namespace

bool LayerScenarioEventStoryTurningPoint::initWithArguments(VariantMap arguments, Navigator* scene) {
    setEventStoryAPIModel(ScenarioEventModelManager::getInstance()->getEventStoryAPIModel());
    const int own = ScenarioEventModelManager::getInstance()
                        ->getScenarioEventUserModelManager()
                        ->getScenarioEventUserModel()
                        ->getEventParameter();
    const int required = eventStoryModel_->getRequiredParameter();
    // Reaching the figure exactly is enough: 500 of 500 opens the route, while 499 leaves a
    // shortfall of 1.
    const bool isOpen = own >= required;
    // When the route is open the shortfall is zero or negative, such as 500 - 620 = -120;
    // initAchievedUI hides the balloon meant for it.
    layout_ = initStoryScreen(std::move(arguments), scene, Layout::kPath,
                              {isOpen ? kOpenMessage : kLockedMessage, isOpen ? kPremierPicture : kPremierLocked,
                               shortfallText(required - own), own, required});
    if (!layout_) return false;
    // The Sweet END and the way back work in both states, so they are wired before the two part.
    onTap(layout_, Layout::kSweet, [this] { didTapSelectedRoute(Route::Sweet); });
    onTap(layout_, Layout::kBack, [this] { didTapBackToMyPage(); });
    isOpen ? initAchievedUI() : initUnAchievedUI();
    return true;
}

// The Premier route gets its tap here and nowhere else, so it can be chosen only in this state.
void LayerScenarioEventStoryTurningPoint::initAchievedUI() {
    for (const int tag :
         {Layout::kBalloon, Layout::kMakeUp, Layout::kMakeUpCaption, Layout::kShop, Layout::kShopCaption})
        setShown(layout_, tag, false);
    addSparkles(findByTag<engine::Node>(layout_, Layout::kPremierImage), kPremierSparkles);
    onTap(layout_, Layout::kPremier, [this] { didTapSelectedRoute(Route::Premier); });
    addAppeal();
}

// The Premier button stays in view with its locked picture but takes no touches, while the make-up
// game and the shop become reachable.
void LayerScenarioEventStoryTurningPoint::initUnAchievedUI() {
    setShown(layout_, Layout::kBalloonOpen, false);
    setShown(layout_, Layout::kAppeal, false);
    setTouchable(layout_, Layout::kPremier, false);
    onTap(layout_, Layout::kMakeUp, [this] { didTapMakeUpBtn(); });
    onTap(layout_, Layout::kShop, [this] { didTapEventShopBtn(); });
    // The captions stand on the ballroom's floor and roses, where pink reads only with a light rim.
    for (const int tag : {Layout::kMakeUpCaption, Layout::kShopCaption}) {
        if (auto* caption = findByTag<BaseLabel>(layout_, tag))
            caption->enableOutline(FontUtils::getFontColor(FontUtils::FontColor::White), 2);
    }
}

/// The event's picture fills what is left under the balloon, never larger than it is, and the way home goes below it.
void LayerScenarioEventStoryTurningPoint::addAppeal() {
    auto* holder = findByTag<engine::Node>(layout_, Layout::kAppeal);
    auto* balloon = findByTag<engine::Node>(layout_, Layout::kBalloonOpen);
    auto* back = findByTag<engine::Node>(layout_, Layout::kBack);
    const AppealImageListModel* appeal =
        ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelByID(
            eventStoryModel_->getAppealID(), kAppealPosition, kAppealGroup);
    const AppealImageModel* image = appeal ? appeal->getAppealImageModelByIndex(0) : nullptr;
    BaseSprite* picture = image ? BaseSprite::create(image->getImagePath()) : nullptr;
    // Without a usable picture the way back keeps its place from the layout. The height test also
    // guards the division below.
    if (!holder || !balloon || !back || !picture || picture->getContentSize().height <= 0) return;
    // The balloon's lower edge: centred at 800 and 200 high, it gives 700.
    const float top = balloon->getPositionY() - balloon->getContentSize().height / 2;
    const float lowest = back->getPositionY() - back->getContentSize().height / 2;
    // What is left for the picture once the button and the gap above it are set aside. With top
    // 700, a button 80 high centred at 100 (lowest 60) and a gap of 20, it is 700 - 60 - 80 - 20 =
    // 540.
    const float room = top - lowest - back->getContentSize().height - wayBackBelow(WayBack::kUnderAppeal);
    // A picture 720 high shrinks to 0.75 in a room of 540; one 270 high would get 2, but is held
    // at 1.
    const float scale = std::min(1.0f, room / picture->getContentSize().height);
    picture->setScale(scale);
    place(holder->getParent(), picture, {holder->getPositionX(), top}, anchor::kTop);
    // The 720 picture fills the room, so the button returns to 700 - 540 - 20 - 40 = 100, its old
    // place. The 270 one lets it rise to 700 - 270 - 20 - 40 = 370.
    back->setPositionY(top - picture->getContentSize().height * scale - wayBackBelow(WayBack::kUnderAppeal) -
                       back->getContentSize().height / 2);
}

// Nothing is sent yet: only the confirm button goes on to sendRoute, and cancelling leaves the
// screen as it was.
void LayerScenarioEventStoryTurningPoint::didTapSelectedRoute(Route route) {
    const bool isPremier = route == Route::Premier;
    Popup* popup = Popup::open<Confirm>("分岐選択確認", {isPremier ? kPremierPicture : kSweetPicture});
    if (!popup) return;
    popup->hideCloseButton();
    if (isPremier) addSparkles(findByTag<engine::Node>(popup, Confirm::kSparkles), kPremierSparkles);
    // The callback hangs on a button inside this popup, so a strong pointer there could keep the
    // popup alive through itself.
    const WeakPtr<Popup> open = popup;
    onTap(popup, Confirm::kConfirm, [this, route, open] { sendRoute(route, open.get()); });
    popup->closeOnTap(Confirm::kCancel);
}

// The route travels as "p" or "s". The popup closes and the story loads only in the completion
// callback; by then the popup may be gone, hence the weak pointer.
void LayerScenarioEventStoryTurningPoint::sendRoute(Route route, Popup* popup) {
    const WeakPtr<Popup> open = popup;
    completeMission({{protocol::key::kRouteType, route == Route::Premier ? "p" : "s"}}, [this, open] {
        if (open) open->hide();
        EventStoryController::getInstance()->loadEventStoryFromServer(scenarioEventID);
    });
}
