/*
 * Runs the event's home screen: it fills the layout with pictures for the story's progress, binds
 * the menu and shows stamina, fever, balloons and the item panel. The page model and then
 * `layout_` must be set first, because the init helpers read the one and look their parts up in
 * the other. Afterwards a per-frame update refreshes the stamina at long intervals, while a
 * one-second timer counts the fever down. When the screen has finished coming in, the first appeal
 * not yet shown opens through the item panel or as an epilogue popup.
 */
#include "Layers/ScenarioEvent/Home/LayerScenarioEventMyPage.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Layers/ScenarioEvent/Home/PopupScenarioEventStatus.h"
#include "Layers/ScenarioEvent/Home/ScenarioEventItemInformation.h"
#include "Layers/StoryFlow/EventStoryController.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCharacterModel.h"
#include "Models/ScenarioEvent/ScenarioEventCharacterModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventHistoryModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventMyPageModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModel.h"
#include "Models/Stores.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ProductionManager/ParticleEffectManager.h"
#include "UtilClasses/ShownManager.h"
#include "engine/actions/Actions.h"
#include "layouts/event/home.h"

using engine::Node;

#include "layouts/event/places.h"
namespace {

using Layout = layout::scenario_event::Home;
using Button = LayerScenarioEventMyPage::MenuButton;
using NowStory = EventStoryAPIModel::NowStoryType;

constexpr char kFeverTimer[] = "fever";
// Marks an appeal's set id or epilogue item id as absent.
constexpr int kNoItem = -1;
// Ten minutes between two redraws of the stamina gauge.
constexpr float kStaminaRefreshSeconds = 600;
// The time of one move; a full bob takes two, 0.6 seconds.
constexpr float kBobbingSeconds = 0.3f;
using Period = layout::event::EventParts;
/// The period stands over the home's parts.
constexpr int kPeriodZ = 1;

/// The screen each menu button replaces this one with; the story and the status open over it instead.
const std::map<Button, LayerType> kScreens = {
    {Button::Makeup, LayerType::ScenarioEventMiniGame},  {Button::Shop, LayerType::ScenarioEventShop},
    {Button::Ranking, LayerType::ScenarioEventRanking},  {Button::Friend, LayerType::ScenarioEventFriend},
    {Button::Special, LayerType::ScenarioEventItemList}, {Button::Information, LayerType::ScenarioEventProgress},
    {Button::Help, LayerType::ScenarioEventHelp},
};

// Pairs each layout tag with its menu button. A new entry also needs a screen in `kScreens` or a
// branch in `onPushMenuButton()`, or its tap does nothing.
const std::pair<int, Button> kButtons[] = {
    {Layout::kStory, Button::Story},
    {Layout::kMakeup, Button::Makeup},
    {Layout::kShop, Button::Shop},
    {Layout::kRanking, Button::Ranking},
    {Layout::kFriend, Button::Friend},
    {Layout::kSpecial, Button::Special},
    {Layout::kInformation, Button::Information},
    {Layout::kStatus, Button::Status},
    {Layout::kHelp, Button::Help},
};

}  // namespace

LayerScenarioEventMyPage::~LayerScenarioEventMyPage() = default;

// Takes the story type as a plain number, so a value outside the named cases is possible and gets
// the continue picture. Both checks share one picture.
std::string LayerScenarioEventMyPage::storyButtonPicture(int nowStoryType) {
    switch (static_cast<NowStory>(nowStoryType)) {
        case NowStory::ParameterCheck:
        case NowStory::AvatarCheck: return "mypage/mypage_button_story_check.png";
        case NowStory::Ending: return "mypage/mypage_button_story_ending.png";
        case NowStory::Start: return "mypage/mypage_button_story_start.png";
        default: return "scenario_event/top/scenario_event_top_menu_button_continue.png";
    }
}

// Only a stamina equal to `kFull` reads MAX; a value above it is written as a number.
std::string LayerScenarioEventMyPage::staminaText(int stamina) {
    return stamina == StaminaBar::kFull ? "MAX" : std::to_string(stamina);
}

// Text that starts with the number -1 means no balloon, just as empty text does. `atoi` gives 0
// for words, so an ordinary sentence passes the test.
bool LayerScenarioEventMyPage::hasStoryBalloon(const std::string& text) {
    return !text.empty() && std::atoi(text.c_str()) != -1;
}

bool LayerScenarioEventMyPage::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addFrames();
    // The story status below and the balloons in `initMainMenuButton()` read this model, so it is
    // set before them.
    setMyPageModel(stores::scenarioEvents()->getScenarioEventMyPageModelManager()->getScenarioEventMyPageModel());
    const int storyStatus = myPageModel_->getStoryStatus();
    const auto* partner = ScenarioEventCharacterModelManager::getScenarioEventCharacterModelByCharacterID(
        scenarioEventID, eventUserModel->getCharacterID());
    // Without a partner model the layout gets an empty picture name.
    const std::string partnerPicture = partner ? partner->getTopCharacterImageByProgress(storyStatus) : "";
    // The pictures fill the layout in this order. The last one follows the story status: status 3
    // gives `scenario_event_top_progress_3.png`.
    layout_ = addLayoutAboveNavigation(
        Layout::kPath, {partnerPicture, commonModel->getTitle1(),
                        engine::format("scenario_event/top/scenario_event_top_progress_%d.png", storyStatus)});
    if (!layout_) return false;
    if (BaseLabel* period = getTitleLabelOverScene())
        arrange(Period::kPath, {{Period::kPeriod, place(layout_, period, {}, anchor::kBottom, kPeriodZ)}});
    for (const auto& [tag, button] : kButtons) onTap(layout_, tag, [this, button] { onPushMenuButton(button); });

    initMainMenuButton();
    initSubMenuButton();
    initItemInformation();
    // The seconds are stored before the timer starts, since each tick takes one off. Without a
    // fever no timer runs and the icon stays hidden.
    if (eventUserModel->getFeverID() != ScenarioEventUserModel::kNoFever) {
        feverRemainingSeconds = eventUserModel->getFeverTime();
        schedule(kFeverTimer, 1, [this](float seconds) { updateFever(seconds); });
    }
    scheduleUpdate();
    return true;
}

void LayerScenarioEventMyPage::initMainMenuButton() {
    for (const int tag : {Layout::kMakeup, Layout::kShop, Layout::kStory}) {
        if (auto* button = findByTag<KRTButton>(layout_, tag)) button->setIsScaleTouchEffectValid(false);
    }
    // Without this button the gauge and its label stay null, and `updateStaminaBar()` then does
    // nothing.
    if (auto* makeup = findByTag<KRTButton>(layout_, Layout::kMakeup)) {
        staminaBar_ = place(makeup, StaminaBar::create(0), {});
        arrange(Period::kPath, {{Period::kGauge, staminaBar_}});
        staminaLabel_ = BaseLabel::createWithTTF(FontUtils::getConfig(24, FontUtils::FontType::Bold), "");
        staminaLabel_->setTextColor(FontUtils::getFontColor(FontUtils::FontColor::Pink));
        staminaLabel_->enableOutline(engine::color::kWhite, 2);
        arrange(Period::kPath, {{Period::kStamina, place(makeup, staminaLabel_, {})}});
        // The gauge starts at 0 and the label empty; this call gives both their real value. It
        // must follow both assignments, because it returns early while either is missing.
        updateStaminaBar();
    }
    const int nowStory = static_cast<int>(stores::scenarioEvents()->getEventStoryAPIModel()->getNowStoryType());
    setPicture(layout_, Layout::kStory, storyButtonPicture(nowStory));
    if (Node* story = findByTag(layout_, Layout::kStory)) {
        for (const int spot : {Period::kGlitter, Period::kGlitter2}) {
            addAtSpot(story, Period::kPath, spot,
                      ParticleEffectManager::getInstance()->getEffect(ParticleEffectManager::EffectType::Glitter));
        }
    }

    feverIcon_ = findByTag<BaseSprite>(layout_, Layout::kFever);
    feverLimitTimeLabel_ = findByTag<BaseLabel>(layout_, Layout::kFeverLeft);
    if (feverIcon_) {
        addBobbing(feverIcon_);
        // Hidden until the first fever tick, which shows it with the time already written.
        feverIcon_->setVisible(false);
    }

    const bool hasShopBalloon = myPageModel_->getShopBalloonFlg();
    setShown(layout_, Layout::kShopBalloon, hasShopBalloon);
    // Only a balloon that is shown gets the endless action.
    if (hasShopBalloon) addBobbing(findByTag(layout_, Layout::kShopBalloon));
    const std::string storyNote = myPageModel_->getStoryBalloonText();
    setShown(layout_, Layout::kStoryBalloon, hasStoryBalloon(storyNote));
    setText(layout_, Layout::kStoryNote, storyNote);
}

// Moves between two fixed points, so the node can't drift however long it runs. With a position of
// y 100 and a bob of 10 it goes to 100, then to 90, and round again. The position is read once
// here, so the node must already stand in its place, and a later move would be undone by the next
// step.
void LayerScenarioEventMyPage::addBobbing(Node* balloon) {
    if (!balloon) return;
    namespace act = engine::act;
    const Vec2 at = balloon->getPosition();
    const float bob = spotRect(Period::kPath, Period::kBob, {}).minY();
    balloon->runAction(act::repeatForever(
        act::sequence({act::moveTo(kBobbingSeconds, at), act::moveTo(kBobbingSeconds, at - Vec2(0, bob))})));
}

// Shows the number of unread friend entries on the friend button, and the rank mark only for a
// user who has a ranking.
void LayerScenarioEventMyPage::initSubMenuButton() {
    if (auto* friends = findByTag<KRTButton>(layout_, Layout::kFriend)) {
        friends->showBatch(stores::scenarioEvents()->getScenarioEventHistoryModelManager()->getNotReadFriendCount(),
                           true);
    }
    if (auto* help = findByTag<KRTButton>(layout_, Layout::kHelp)) help->setIsScaleTouchEffectValid(false);
    setShown(layout_, Layout::kRankIn, eventUserModel->getRanking() != ScenarioEventUserModel::kNotRanked);
}

// The panel is created and kept even if the layout has no holder for it, but only a holder puts it
// on the screen, at its centre.
void LayerScenarioEventMyPage::initItemInformation() {
    engine::Node* holder = findByTag(layout_, Layout::kItemInformation);
    setItemInformation(ScenarioEventItemInformation::createWithScenarioEventID(scenarioEventID, getParentScene()));
    if (holder && itemInformation_) place(holder, itemInformation_.get(), holder->getContentSize().center());
}

// The story is loaded from the server and the status opens as a popup; both return before the
// lookup. Every other button replaces this screen, and one that is not in `kScreens` is ignored.
void LayerScenarioEventMyPage::onPushMenuButton(MenuButton button) {
    if (button == Button::Story) return EventStoryController::getInstance()->loadEventStoryFromServer(scenarioEventID);
    if (button == Button::Status) {
        if (auto* popup = PopupScenarioEventStatus::createWithSelf()) popup->show();
        return;
    }
    const auto screen = kScreens.find(button);
    if (screen != kScreens.end())
        replaceLayer(screen->second, eventArguments(), true, TransitionAnimationType::CrossCover);
}

void LayerScenarioEventMyPage::updateStaminaBar() {
    if (!staminaLabel_ || !staminaBar_) return;
    const int stamina = ModelManager::getInstance()->getUserModel()->getStaminaPoint();
    staminaLabel_->setString(staminaText(stamina));
    staminaBar_->updateLayout(stamina);
}

// The limit is tested before the frame's time is added. If a frame brings the sum to 600.01, the
// next frame redraws the gauge and starts again from 0, dropping the excess and its own time.
void LayerScenarioEventMyPage::update(float seconds) {
    BaseLayerScenarioEvent::update(seconds);
    if (staminaRefreshElapsed >= kStaminaRefreshSeconds) {
        staminaRefreshElapsed = 0;
        updateStaminaBar();
    } else {
        staminaRefreshElapsed += seconds;
    }
}

// Event 12 with order 3 gives a key that ends in `_12_3`. The spelling is part of the key: another
// one would make appeals already recorded count as not shown.
std::string LayerScenarioEventMyPage::appealKey(int eventId, int orderNo) {
    return engine::format("scenario_event_mypage_item_apeal_popup_%d_%d", eventId, orderNo);
}

// Acts only when the screen comes in, not when it leaves. It opens the first appeal without a mark
// and returns, so later ones wait for another arrival.
void LayerScenarioEventMyPage::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    ShownManager* shown = ShownManager::getInstance();
    for (const ScenarioEventMyPageModel::AppealItemStruct& item : myPageModel_->getAppealItemStructVector()) {
        if (shown->isShown(ShownManager::ShownType::EventItemAppeal, appealKey(scenarioEventID, item.orderNo))) {
            continue;
        }
        return showItemAppealPopup(item);
    }
}

// The set id wins if both ids are present. The mark is added in every case, even if no popup
// opened because the set is already bought; otherwise this appeal would come up first on every
// arrival and hold back those after it.
void LayerScenarioEventMyPage::showItemAppealPopup(ScenarioEventMyPageModel::AppealItemStruct item) {
    if (item.setID != kNoItem) {
        if (itemInformation_) itemInformation_->showPurchaseCombinedSaleItemPopupByCombinedSaleSetID(item.setID);
    } else if (item.epilogItemID != kNoItem) {
        showItemAppealPopup(item.epilogItemID);
    }
    ShownManager::getInstance()->add(ShownManager::ShownType::EventItemAppeal,
                                     appealKey(scenarioEventID, item.orderNo));
}

// The controller is kept in a member, and its delegate is set before the popup shows.
void LayerScenarioEventMyPage::showItemAppealPopup(int epilogItemId) {
    epilogueController_ = PopupScenarioEventEpilogue::createWithItemID(scenarioEventID, epilogItemId, getParentScene());
    epilogueController_->setDelegate(this);
    epilogueController_->showPopup();
}

void LayerScenarioEventMyPage::replaceLayerToLayerTypeRoomTop() {
    replaceLayerAsRootLayer(LayerType::RoomTop, true, TransitionAnimationType::CrossCover);
}

void LayerScenarioEventMyPage::updateFever(float) {
    // The count goes down only while the user has a fever, because the test for none comes first.
    // With 2 seconds left, this tick shows 1 and the next reaches 0 and ends the fever, so the
    // label never reads 0.
    const bool isOver = eventUserModel->getFeverID() == ScenarioEventUserModel::kNoFever || --feverRemainingSeconds < 1;
    if (isOver) {
        unschedule(kFeverTimer);
        if (feverIcon_) feverIcon_->setVisible(false);
        return;
    }
    if (feverLimitTimeLabel_) {
        feverLimitTimeLabel_->setString("残り" + CommonUtility::convertTimeFromInt(feverRemainingSeconds));
    }
    // Comes after the label is set, so the icon first appears with the right time.
    if (feverIcon_) feverIcon_->setVisible(true);
}
