/*
 * Builds the screen that closes a route of the event's story and drives what happens on it over
 * time. initWithArguments reads the user, status and ending models, fills the layout from them and
 * then adjusts the parts that depend on the data: friend limit, banners and appeal. Once the
 * screen has come in, the reward chain starts and the badge of the END just reached is exchanged
 * for its lit picture. The chain's callback sets isRestartEnabled_, and until then didTapRestart
 * ignores taps. A restart first sends two event requests and changes the screen when they are
 * done.
 */
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryRouteEnd.h"

#include <algorithm>
#include <array>

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Banner/Banner.h"
#include "Models/Appeal/AppealImageListModel.h"
#include "Models/Appeal/AppealImageModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/ScenarioEventStoryStatusModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "engine/actions/Actions.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::RouteEnd;
using Sparkles = layout::scenario_event::story::Sparkles;
using WayBack = layout::scenario_event::story::WayBack;
using RouteType = ScenarioEventUserModel::ScenarioEventRouteType;
// The base class finds the title and the help by its own tags, so a layout that numbers them
// otherwise must stop the build.
static_assert(Layout::kTitle == EventStoryScreen::kTitleTag && Layout::kHelp == EventStoryScreen::kHelpTag);

/// The badges of the partner's three ends, dark and lit.
enum class End { Sweet, Premier, Epilogue };
// Rows follow the order of End, and in each row the dark picture comes before the lit one. badge()
// indexes by the enum's value: badge(End::Premier, true) reads kBadges[1][1]. A change to End
// needs the same change here.
constexpr std::array<std::array<const char*, 2>, 3> kBadges = {{
    {"scenario_event/story/scenario_event_story_clear_end_progress_sweet_off.png",
     "scenario_event/story/scenario_event_story_clear_end_progress_sweet_on.png"},
    {"scenario_event/story/scenario_event_story_clear_end_progress_premier_off.png",
     "scenario_event/story/scenario_event_story_clear_end_progress_premier_on.png"},
    {"scenario_event/story/scenario_event_story_clear_end_progress_epilogue_off.png",
     "scenario_event/story/scenario_event_story_clear_end_progress_epilogue_on.png"},
}};
constexpr int kAppealPosition = 1, kAppealGroup = 1;
constexpr float kFadeSeconds = 0.5f;

const char* badge(End end, bool isOn) {
    return kBadges[static_cast<size_t>(end)][isOn ? 1 : 0];
}

// Null when the ID has no list, so callers test the result before they use it.
const AppealImageModel* appealOf(int appealId) {
    const AppealImageListModel* list =
        ModelManager::getInstance()->getAppealImageModelManager()->getAppealImageListModelByID(
            appealId, kAppealPosition, kAppealGroup);
    return list ? list->getAppealImageModelByIndex(0) : nullptr;
}

}  // namespace

bool LayerScenarioEventStoryRouteEnd::initWithArguments(VariantMap arguments, Navigator* scene) {
    ScenarioEventModelManager* registry = ScenarioEventModelManager::getInstance();
    const ScenarioEventUserModel* user = registry->getScenarioEventUserModelManager()->getScenarioEventUserModel();
    isSweet_ = user->getRouteType() == RouteType::Sweet;
    // The status can be null; each use checks it, and the badges then stay dark.
    const ScenarioEventStoryStatusModel* status =
        registry->getScenarioEventStoryStatusModelManager()->getScenarioEventStoryStatusModelByCharaID(
            user->getCharacterID());
    const ScenarioEventStoryEndingModel* ending = registry->getEventStoryAPIModel()->getScenarioEventStoryEndingModel();
    // The END just reached starts dark, and lights up once the screen is in.
    const bool sweetOn = status && status->getSweetCompFlg() && !isSweet_;
    // Only the badge that lightUpEnd will exchange is held back. With both flags set on the Sweet
    // route, sweetOn is false and premierOn is true. The epilogue's badge follows its flag alone,
    // as nothing here animates it.
    const bool premierOn = status && status->getPremiereCompFlg() && isSweet_;
    const AppealImageModel* appeal = appealOf(ending->getAppealID());
    // The ID has to be read now, because the map is moved into initStoryScreen below.
    const RefPtr<ScenarioEventCommonModel> event =
        ScenarioEventCommonModelManager::getScenarioEventCommonModelByScenarioEventID(
            getInt(arguments, "scenario_event_id"));
    const std::string partner = partnerName();
    // The values carry no names, so their order has to match the layout's placeholders.
    layout_ =
        initStoryScreen(std::move(arguments), scene, Layout::kPath,
                        {endText(partner, isSweet_), badge(End::Sweet, sweetOn), badge(End::Premier, premierOn),
                         badge(End::Epilogue, status && status->getEpilogFlg()), ending->getIncreaseFriendCount(),
                         event->getLabelBackground2(), partner,
                         appeal ? CommonUtility::getReplaceString(appeal->getMessageText(), "<br />", "\n") : ""});
    if (!layout_) return false;
    setShown(layout_, Layout::kFriendLimit, ending->getIncreaseFriendCount() > 0);
    Banner* banners = Banner::createWithBannerType(BannerModelManager::BannerType::EventEnding, 1);
    auto* holder = findByTag<engine::Node>(layout_, Layout::kBanners);
    // Anchored by its top edge to the holder's upper middle, so a taller banner grows downwards.
    if (banners && holder)
        place(holder, banners, {holder->getContentSize().width / 2, holder->getContentSize().height}, anchor::kTop);
    // Without a banner, or with one of no height, an empty plate would be left on the screen.
    setShown(layout_, Layout::kBannerPlate, banners && banners->getContentSize().height > 0);
    addAppeal(ending->getAppealID());
    onTap(layout_, Layout::kRestart, [this] { didTapRestart(); });
    return true;
}

/// The partner's other story, if the ending names one; the restart button goes below it, or below the caption.
void LayerScenarioEventStoryRouteEnd::addAppeal(int appealId) {
    auto* holder = findByTag<engine::Node>(layout_, Layout::kAppeal);
    auto* text = findByTag<engine::Node>(layout_, Layout::kAppealText);
    auto* caption = findByTag<engine::Node>(layout_, Layout::kCaption2);
    auto* restart = findByTag<engine::Node>(layout_, Layout::kRestart);
    // The button's new place is worked out from these parts; if one is missing, everything stays
    // where the layout put it.
    if (!holder || !text || !caption || !restart) return;
    const AppealImageModel* appeal = appealOf(appealId);
    BaseSprite* picture = appeal ? BaseSprite::create(appeal->getImagePath()) : nullptr;
    // The caption's lower edge, taken from its centre: at y 300 with a height of 40 it is 280.
    // This stands if no picture can be shown.
    float bottom = caption->getPositionY() - caption->getContentSize().height / 2;
    if (picture && picture->getContentSize().width > 0) {
        // Fits the picture to the holder's width: 1200 in a holder of 600 gives 0.5. The width
        // test above keeps this from dividing by zero.
        picture->setScale(holder->getContentSize().width / picture->getContentSize().width);
        place(holder, picture, holder->getContentSize().center());
        // y grows upwards, so the smaller value is the lower edge. The holder is measured from its
        // centre, the text from its top: a holder at 500, 200 high, ends at 400, a text at 420, 60
        // high, ends at 360, and 360 wins.
        bottom = std::min(holder->getPositionY() - holder->getContentSize().height / 2,
                          text->getPositionY() - text->getContentSize().height);
    } else {
        text->setVisible(false);
        setShown(layout_, Layout::kAppealPlate, false);
    }
    // Sets the button's centre. With a bottom of 360, a gap of 20 and a button 80 high, it is 360
    // - 20 - 40 = 300.
    restart->setPositionY(bottom - wayBackBelow(WayBack::kUnderAppeal) - restart->getContentSize().height / 2);
}

// chain_ also marks that this has run: a second incoming transition neither repeats the rewards
// nor lights the badge again.
void LayerScenarioEventStoryRouteEnd::didFinishTransitionLayer(bool incoming) {
    if (!incoming || chain_) return;
    const EventStoryAPIModel* story = ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
    chain_ = EventRewardChain::create(scenarioEventID, story->getEventStoryEndSpecialItemList(),
                                      [this] { isRestartEnabled_ = true; });
    chain_->popupsContol();
    lightUpEnd();
}

// The old badge fades out for half a second, then the lit one fades in for as long, and the
// sparkles follow. The lit one takes the old one's parent, position and anchor, so it appears in
// exactly the same place.
void LayerScenarioEventStoryRouteEnd::lightUpEnd() {
    auto* old = findByTag<engine::Node>(layout_, isSweet_ ? Layout::kSweet : Layout::kPremier);
    BaseSprite* lit = BaseSprite::create(badge(isSweet_ ? End::Sweet : End::Premier, true));
    if (!old || !lit) return;
    place(old->getParent(), lit, old->getPosition(), old->getAnchorPoint());
    lit->setOpacity(0);
    namespace act = engine::act;
    // The actions run later, when the badge may be gone, so they hold it weakly and test it each
    // time.
    const WeakPtr<BaseSprite> badgeLit = lit;
    const auto sparkle = [badgeLit] {
        if (badgeLit) addSparkles(badgeLit.get(), {Sparkles::kBadge, Sparkles::kBadge2});
    };
    old->runAction(
        act::sequence({act::fadeOut(kFadeSeconds), act::call([badgeLit, sparkle] {
                           // The fade-in runs on the lit badge, not in the old one's sequence,
                           // because the old one removes itself right after this call.
                           if (badgeLit)
                               badgeLit->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::call(sparkle)}));
                       }),
                       act::removeSelf()}));
}

void LayerScenarioEventStoryRouteEnd::didTapRestart() {
    if (!isRestartEnabled_) return;
    VariantList batch;
    requests::appendInEvent(batch, {action::kEventMypage, action::kEventStoryStatus}, scenarioEventID);
    // The move waits for the requests to be done, so the progress screen does not open ahead of
    // them.
    send(std::move(batch),
         {.done = [this] { replaceLayerAsRootLayer(LayerType::ScenarioEventProgress, eventArguments()); }});
}
