/*
 * Closes a route: shows the badges of the endings, appeal pictures and a narrator whose balloon
 * depends on type_. From the balloon the player gives up, uses an item, enters the secret route or
 * turns to a new love. A completed mission can change type_ and replace the balloon in place, so
 * one screen can pass from NormalShort to SecretOpen, or from SecretShort to FavorableMax. Rewards
 * are announced after the slide in, and again after completions that bring some.
 */
#include "Layers/Gates/LayerRouteEnd.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/CustomPageView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "BaseClasses/WidgetImages.h"
#include "Layers/Item/ItemPopupManager.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/StoryAPIModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "engine/effects/ParticleSystem.h"
#include "layouts/gates/gates.h"

using gate::Ending;

namespace {

using ClearStatus = layout::gates::ClearStatus;
using GiveUp = layout::gates::BalloonGiveUp;
using Plates = layout::gates::RouteEnd;
using Sparkles = layout::gates::BadgeSparkles;
// The badges of the endings follow in their order.
static_assert(ClearStatus::kSecretBadge == ClearStatus::kNormalBadge + static_cast<int>(Ending::Secret) &&
              ClearStatus::kSecretMaxBadge == ClearStatus::kNormalBadge + static_cast<int>(Ending::SecretMax));
using AppealPage = layout::gates::AppealPage;

// The group picks one set among the appeals that belong to the current story's appeal id.
RefList<AppealImageListModel> findAppeals(int group) {
    return ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelVectorByGroupID(
        stores::story()->getAppealID(), group);
}

// Group 1 goes to SecretShort, 2 to NormalShort and FavorableMax, and 3 to what is left,
// SecretOpen.
int appealGroupOf(RouteEndType type) {
    if (type == RouteEndType::SecretShort) return 1;
    return type == RouteEndType::NormalShort || type == RouteEndType::FavorableMax ? 2 : 3;
}

/// The story's own appeal waits over the screen.
bool hasOverlay(RouteEndType type) {
    return type == RouteEndType::NormalShort || type == RouteEndType::SecretOpen;
}

/// The first picture of the first appeal of the first group.
const AppealImageModel* overlayAppeal() {
    const RefList<AppealImageListModel> lists = findAppeals(1);
    return lists.empty() ? nullptr : lists.front()->getAppealImageModelByIndex(0);
}

RouteEndType typeOf(const VariantMap& arguments) {
    // LayerEnterSecretEnd writes the same key as a plain int, so the numbers of RouteEndType must
    // agree on both sides.
    return static_cast<RouteEndType>(getInt(arguments, "RouteType"));
}

/// The first picture of each appeal of the group.
std::vector<const AppealImageModel*> firstAppeals(int group) {
    std::vector<const AppealImageModel*> appeals;
    for (const auto& list : findAppeals(group)) {
        // An appeal without a first picture is left out, so callers may use the pointers
        // unchecked.
        if (const AppealImageModel* appeal = list->getAppealImageModelByIndex(0)) appeals.push_back(appeal);
    }
    return appeals;
}

/// The button in the balloon that a route end of this type opens with, if it is not a new love's.
std::string balloonButton(RouteEndType type, gate::Route route) {
    // The route's number becomes part of the file name, which ties the values of gate::Route to
    // the names of the pictures.
    const int number = static_cast<int>(route);
    switch (type) {
        case RouteEndType::NormalShort:
            return engine::format("story/root_end/story_root_end_button_give_up_secret_%d.png", number);
        case RouteEndType::SecretShort: return "story/root_end/story_root_end_button_give_up_secret_max.png";
        case RouteEndType::SecretOpen:
            return engine::format("story/root_end/story_root_end_button_end_secret_%d.png", number);
        case RouteEndType::FavorableMax: break;
    }
    // Empty for FavorableMax; picturesAtOpen then adds no button.
    return "";
}

}  // namespace

// Lists what initWithArguments is going to show, without building the screen. Both use the same
// helpers for the type, the button, the appeals and the overlay, so a picture added to the screen
// has to be added here as well.
std::vector<std::string> LayerRouteEnd::picturesAtOpen(const VariantMap& arguments) {
    const RouteEndType type = typeOf(arguments);
    std::vector<std::string> pictures = EndingGate::picturesAtOpen();
    const gate::Route route = gate::currentRoute();
    if (route != gate::Route::None) {
        for (const Ending ending : gate::kEndings) {
            pictures.push_back(gate::endingPicture(route, ending, false));
            // A cleared ending needs both pictures: addClearStatus lays out the unlit badge, and
            // lightBadge then swaps in the lit one.
            if (gate::isCleared(route, ending)) pictures.push_back(gate::endingPicture(route, ending, true));
        }
    }
    if (std::string button = balloonButton(type, route); !button.empty()) pictures.push_back(std::move(button));
    // The narrator's balloon, which the kind of ending chooses.
    const char* balloon = type == RouteEndType::SecretOpen     ? layout::gates::BalloonSecret::kPath
                          : type == RouteEndType::FavorableMax ? layout::gates::BalloonNewLove::kPath
                                                               : GiveUp::kPath;
    std::ranges::move(UIGenerator::picturesNamedIn(balloon), std::back_inserter(pictures));
    for (const AppealImageModel* appeal : firstAppeals(appealGroupOf(type))) pictures.push_back(appeal->getImagePath());
    if (const AppealImageModel* appeal = hasOverlay(type) ? overlayAppeal() : nullptr) {
        pictures.push_back(appeal->getImagePath());
    }
    return pictures;
}

bool LayerRouteEnd::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!initEnding(std::move(arguments), scene)) return false;
    // Read back from the gate, because the local map has been moved into initEnding. Both type_
    // and route_ must be set before the parts below are built, since those read them.
    type_ = typeOf(getArguments());
    route_ = gate::currentRoute();
    // Logged and no more: the screen is still built, with an empty route name.
    if (route_ == gate::Route::None) Print::error("route err");

    Node* title = addTitlePlate(getRouteName());
    addClearStatus();
    // Without appeals the pages' spot is left out of the arrangement, and the title and badges are
    // placed alone.
    if (Node* appeals = addAppealPages()) {
        arrange(Plates::kPath,
                {{Plates::kTitle, title}, {Plates::kClearStatus, clearStatus_}, {Plates::kAppeals, appeals}},
                getContentRect());
    } else {
        arrange(Plates::kPath, {{Plates::kTitle, title}, {Plates::kClearStatus, clearStatus_}}, getContentRect());
    }
    addNarrator();
    showBalloon();
    // Prepared here but not shown until didAppear.
    if (hasOverlay(type_)) prepareOverlay();
    return true;
}

std::string LayerRouteEnd::getRouteName() const {
    return route_ == gate::Route::None ? "" : gate::queenName(route_) + "ルート";
}

void LayerRouteEnd::addClearStatus() {
    // The layout takes its placeholders by position: the route name first, then the unlit badges
    // in the order of kEndings.
    VariantList placeholders{getRouteName()};
    for (const Ending ending : gate::kEndings) placeholders.push_back(gate::endingPicture(route_, ending, false));
    clearStatus_ = gate::addLayout(this, ClearStatus::kPath, std::move(placeholders), {}, anchor::kTop);
    // Lines up the words around the route name, whose length differs between the routes.
    gate::flank(clearStatus_, ClearStatus::kLead, ClearStatus::kRouteName, ClearStatus::kTail, 0);
    if (auto* name = findByTag<BaseLabel>(clearStatus_, ClearStatus::kRouteName))
        name->setTextColor(FontUtils::getFontColor3B(route_ == gate::Route::A ? FontUtils::FontColor::Turquoise
                                                                              : FontUtils::FontColor::Pink));
    for (const Ending ending : gate::kEndings)
        if (gate::isCleared(route_, ending)) lightBadge(ending);
}

void LayerRouteEnd::lightBadge(Ending ending) {
    // The tag is the normal badge's plus the ending's number, which the static_assert above keeps
    // true.
    auto* badge = findByTag<BaseSprite>(clearStatus_, ClearStatus::kNormalBadge + static_cast<int>(ending));
    // One that sparkles is lit already.
    if (!badge || !badge->getChildren().empty()) return;
    badge->changeTo(gate::endingPicture(route_, ending, true));
    // Makes a new effect at each call, since the left and the right spot need a node of their own.
    // The effects become children of the badge, and those children are what marks it as lit at the
    // next call.
    const auto sparkle = [badge] {
        Node* sparkles = ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::RouteEnd);
        badge->addChild(sparkles);
        return sparkles;
    };
    arrange(Sparkles::kPath, {{Sparkles::kLeft, sparkle()}, {Sparkles::kRight, sparkle()}});
}

// Returns null when the group has no pictures, so that no empty page view is put on the screen.
engine::Node* LayerRouteEnd::addAppealPages() {
    Children pages;
    for (const AppealImageModel* appeal : firstAppeals(appealGroupOf(type_))) {
        Node* page = UIGenerator::create(AppealPage::kPath);
        page->setAnchorPoint(anchor::kMiddle);
        putInPlace(page, AppealPage::kPicture, BaseSprite::create(appeal->getImagePath()));
        pages.push_back(page);
    }
    if (pages.empty()) return nullptr;
    CustomPageView* view =
        place(this, CustomPageView::create(AppealPage::kSize, AppealPage::kSize, pages, 0), {}, anchor::kTop);
    // The pages stop at both ends instead of going round.
    view->setWillRotate(false);
    view->changeNextBtnSprite(widget_image::kArrowRight, widget_image::kArrowRight, "");
    view->changeBackBtnSprite(widget_image::kArrowLeft, widget_image::kArrowLeft, "");
    return view;
}

void LayerRouteEnd::prepareOverlay() {
    if (const AppealImageModel* appeal = overlayAppeal()) overlay_.prepare(this, *appeal);
}

// Builds the balloon for the present type_, so missionCompletedOnRequest changes type_ first and
// then calls this again. Each known type returns from the switch, and a number outside the enum,
// which the cast in typeOf lets through, ends at the error message.
void LayerRouteEnd::showBalloon() {
    const std::string button = balloonButton(type_, route_);
    switch (type_) {
        case RouteEndType::NormalShort:
            makeGiveupBlloon(button, "クリアおめでとう、\n180以上だとSecretルートに進めるらしい。");
            // Comes after makeGiveupBlloon, because it writes into the balloon made there.
            return showShortfall();
        case RouteEndType::SecretShort:
            return makeGiveupBlloon(button,
                                    "クリアおめでとう、\nクイーン度MAXだと特別な贈り物が貰えるらしいが...どうする?");
        case RouteEndType::SecretOpen:
            return offer(layout::gates::BalloonSecret::kPath,
                         engine::format("クリアおめでとう、\n早速Secret%sに進めよ", getRouteName().c_str()), button,
                         [this] { enterSecretRoute(); });
        case RouteEndType::FavorableMax: return offerNewLove();
    }
    Print::error("end type err");
}

// Both short endings share this balloon and differ in the text and the picture of the give-up
// button. The button is created here, the one for items is part of the layout.
void LayerRouteEnd::makeGiveupBlloon(const std::string& buttonImage, const std::string& text) {
    giveUpBalloon_ = say(GiveUp::kPath, {text});
    onTap(putInPlace(giveUpBalloon_, GiveUp::kGiveUp, KRTButton::create(buttonImage)), [this] { giveUpBtnCallFunc(); });
    onTap(giveUpBalloon_, GiveUp::kUseItem, [this] { userItemBtnCallFunc(); });
}

// What both queen degrees together lack. With 180 required, 80 and 70 leave 30; 90 and 95 give -5.
// Zero or less therefore means enough, which is how the callers test it.
int LayerRouteEnd::getShortfall() const {
    return getInt(getArguments(), "RequiredValue") - gate::user()->getLovePA() - gate::user()->getLovePB();
}

void LayerRouteEnd::showShortfall() {
    setText(giveUpBalloon_, GiveUp::kShortfall, engine::format("%dたりないぞ、どうする？", getShortfall()));
}

void LayerRouteEnd::didAppear() {
    // The exchange returns the old value, so the overlay can appear at the first call and not when
    // the player comes back from another screen.
    if (!std::exchange(hasAppeared_, true) && overlay_.isPrepared()) overlay_.show(1);
}

void LayerRouteEnd::didFinishTransitionLayerAnimation(bool incoming) {
    // Coming back from a screen above must not announce the rewards again.
    if (!incoming || std::exchange(hasAnnounced_, true)) return;
    // For FavorableMax the rewards wait until the presents are done; the other types go to the
    // rewards at once.
    type_ == RouteEndType::FavorableMax ? showPresents([this] { showRewards(); }) : showRewards();
}

void LayerRouteEnd::giveUpBtnCallFunc() {
    // Giving up is confirmed in a popup: a normal ending has its own, the other case uses the one
    // for starting a story anew.
    MissionPopupManager* popups = prepareNewLove();
    type_ == RouteEndType::NormalShort ? popups->showNormalEndGiveupPopup() : popups->showInitStoryPopup(false);
}

void LayerRouteEnd::userItemBtnCallFunc() {
    // Enough already: the completion was given up after an error, and must not cost another item.
    if (getShortfall() <= 0) return sendMissionCompletedAPI();
    ItemPopupManager* items = ItemPopupManager::getInstance();
    items->setIsShowConfirmPopup();
    // The item raises both queen degrees; the result comes back through didFinishConfirmUseItem.
    items->showUseItemFlow(ItemLv::QueenDegreeBoth, this);
}

void LayerRouteEnd::enterSecretRoute() {
    // If the normal route's mission is still the current one, it has to be completed before the
    // story can go on.
    gate::user()->isMission(StoryMissionType::RouteNormal) ? sendMissionCompletedAPI() : continueStory();
}

void LayerRouteEnd::didFinishConfirmUseItem(ItemLv kind, ItemLv2) {
    // A story ticket leaves the queen degrees alone, so there is nothing to check.
    if (kind == ItemLv::StoryTicket) return;
    if (getShortfall() <= 0) return sendMissionCompletedAPI();
    // Not enough yet: NormalShort shows the smaller number. SecretShort's text has no number to
    // update.
    if (type_ == RouteEndType::NormalShort) showShortfall();
}

void LayerRouteEnd::sendMissionCompletedAPI() {
    VariantList requests = makeCompletion();
    // The history is cleared in the same send as the completion, so missionCompletedOnRequest runs
    // after both.
    Request::append(requests, {action::kClearHistory});
    send(std::move(requests), {.done = [this] { missionCompletedOnRequest(); }});
}

// What follows depends on the type that was completed. SecretOpen goes on with the story.
// NormalShort turns into SecretOpen on the same screen, and its new balloon leads into the secret
// route. SecretShort either hands over to the ending for both routes or turns into FavorableMax.
void LayerRouteEnd::missionCompletedOnRequest() {
    if (type_ == RouteEndType::SecretOpen) return continueStory();
    if (type_ == RouteEndType::NormalShort) {
        type_ = RouteEndType::SecretOpen;
        return showBalloon();
    }
    if (gate::user()->isMission(StoryMissionType::BothRouteFavorableMax)) {
        // Set before showRewards, whose popups may call it. The flag tells LayerBothFavorableMax
        // to skip the rewards once, as they have been shown here; that screen then clears it.
        getMissionPopupManager()->setSpecialReceivedCallback([] {
            stores::story()->setIsNextBothRouteMax(true);
            continueStory();
        });
        return showRewards();
    }
    // Must precede showBalloon, which would otherwise build the old give-up balloon again.
    type_ = RouteEndType::FavorableMax;
    showBalloon();
    // The badge was laid out unlit if this ending had not been cleared when the screen was built;
    // lightBadge does nothing if it sparkles already.
    lightBadge(Ending::SecretMax);
    showPresents([this] { showRewards(); });
}
