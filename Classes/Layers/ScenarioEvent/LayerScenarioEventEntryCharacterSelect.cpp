/*
 * Takes a new entrant through the entry story, the gift popups and the guide, in that order, and
 * hosts the partner panel. Two flags and the two transition callbacks drive the sequence: the
 * story is opened as the transition starts, the end of that transition is passed over, and the
 * next arrival goes on to the gifts. The popups report their end through the delegate, which leads
 * to the guide. Stored records let each step be skipped once it is done.
 */
#include "Layers/ScenarioEvent/LayerScenarioEventEntryCharacterSelect.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Layers/ScenarioEvent/ScenarioEventCharacterSelect.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Layers/StoryFlow/StoryController.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventSelectableCharaModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventTopModelManager.h"
#include "UtilClasses/ShownManager.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/event/event.h"

#include "layouts/event/places.h"
namespace {

using Layout = layout::scenario_event::CharacterSelect;
using Shown = ShownManager::ShownType;
constexpr auto kGuide = UserConfig::TutorialFirstAccessType::ScenarioEventCharaSelect;
// Either id with this value in the top model means that there is no entry story to open.
constexpr int kNoStory = -1;

}  // namespace

LayerScenarioEventEntryCharacterSelect::~LayerScenarioEventEntryCharacterSelect() = default;

bool LayerScenarioEventEntryCharacterSelect::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setTopModel(
        ScenarioEventModelManager::getInstance()->getScenarioEventTopModelManager()->getScenarioEventTopModel());
    setCommonLayerConfig(kCommonFrame);
    addFrames();
    engine::Node* layout = addCentredLayout(Layout::kPath, {commonModel->getTitle1()});
    // Only an absent layout makes init fail. The period, the partner panel and the reward pages
    // are each left out on their own if they cannot be placed.
    if (!layout) return false;
    if (BaseLabel* period = getTitleLabelOverScene()) {
        using Period = layout::event::EventParts;
        place(this, period, {}, anchor::kBottom, 1);
        arrange(Period::kPath, {{Period::kPeriod, period}}, {0, 0, getContentRect().size.width, getLayerSize().height});
    }
    initCharacterSelect(layout);
    initItemInformation(layout);
    onTap(layout, Layout::kHelp, [this] { onPushHelpButton(); });
    onTap(layout, Layout::kItemList, [this] { onPushItemListButton(); });
    return true;
}

void LayerScenarioEventEntryCharacterSelect::initCharacterSelect(engine::Node* layout) {
    engine::Node* holder = findByTag(layout, Layout::kPanel);
    if (!holder) return;
    // The true marks a first choice: the panel then shows its header, hides the progress marks and
    // uses the wording for new entrants.
    if (auto* panel = ScenarioEventCharacterSelect::createWithScenarioEventID(scenarioEventID, true)) {
        place(holder, panel, holder->getContentSize().center());
    }
}

void LayerScenarioEventEntryCharacterSelect::initItemInformation(engine::Node* layout) {
    using Panel = LayerScenarioEventItemInformation;
    // The picture comes from the selectable partners' model, not from the top model as on the
    // entry screen. That answer must have arrived before this layer is made; the router and the
    // entry screen both ask for it beforehand.
    const int appealId = ScenarioEventModelManager::getInstance()
                             ->getScenarioEventSelectableCharaModelManager()
                             ->getScenarioEventSelectableCharaModel()
                             ->getAppealImage();
    engine::Node* holder = findByTag(layout, Layout::kInformation);
    Panel* panel =
        Panel::createWithScenarioEventID(scenarioEventID, Panel::TitleType::None, appealId, getParentScene());
    if (holder && panel) place(holder, panel, holder->getContentSize().center());
}

void LayerScenarioEventEntryCharacterSelect::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming || !isFirstArrival) return;
    // False while a story is opening, which tells the end of this transition to hold the gifts
    // back. With no story it is true, and the gifts follow in the same arrival.
    isEntryStoryDone = !openEntryStory();
}

bool LayerScenarioEventEntryCharacterSelect::openEntryStory() {
    ShownManager* shown = ShownManager::getInstance();
    if (shown->isShown(Shown::EventCharacterGuide, scenarioEventID)) return false;
    // Recorded before the ids are looked at and before the story loads, so the story is offered
    // once for the event even if it is broken off. The record is the one named for the character
    // guide, though it stands for the story here.
    shown->add(Shown::EventCharacterGuide, scenarioEventID);
    const int chapter = topModel_->getEntryChapterID(), ticket = topModel_->getEntryTicketID();
    // Both ids are needed: chapter 12 with ticket -1 opens nothing.
    if (chapter == kNoStory || ticket == kNoStory) return false;
    StoryController::getInstance()->loadStory(StoryType::Other, chapter, ticket, true,
                                              StoryController::TypeTicketEnd::None, false);
    return true;
}

void LayerScenarioEventEntryCharacterSelect::didFinishTransitionLayerAnimation(bool incoming) {
    if (!incoming) return;
    // With a story, the first arrival has isFirstArrival true and isEntryStoryDone false and falls
    // through; the return finds isFirstArrival false and shows the gifts. Without one,
    // isEntryStoryDone is already true and the gifts come at once.
    if (!isFirstArrival || isEntryStoryDone) return showGetEntryBonusPopups();
    // The story has just been opened over this screen: the gifts wait for the return from it.
    isEntryStoryDone = true;
    isFirstArrival = false;
}

void LayerScenarioEventEntryCharacterSelect::showGetEntryBonusPopups() {
    isFirstArrival = false;
    ShownManager* shown = ShownManager::getInstance();
    // Later arrivals come through here as well and go straight on to the guide, which has its own
    // record.
    if (shown->isShown(Shown::EventEntryBonus, scenarioEventID)) return showTutorial();
    setGetEntryBonusPopups(GetEntryBonusPopups::create());
    // Set before showPopup, so that the end of the sequence is reported even if it comes at once.
    bonusPopups_->setDelegate(this);
    shown->add(Shown::EventEntryBonus, scenarioEventID);
    bonusPopups_->showPopup();
}

void LayerScenarioEventEntryCharacterSelect::GetEntryBonusPopupsDidFinishShowAllPopups() {
    setGetEntryBonusPopups(nullptr);
    showTutorial();
}

void LayerScenarioEventEntryCharacterSelect::showTutorial() {
    // This record carries no event id, so a guide finished in one event is not shown in the next.
    // It is written only in finishedTutorial, so one that was broken off starts again.
    if (UserConfig::getInstance()->getFirstAccess(kGuide)) return;
    // In a layer of 640 by 960 this is the point 512, 480: well to the right, at half height.
    TutorialBaseLayer::startFirstVisit(kGuide, getParentScene(), this, 1,
                                       {getLayerSize().width * 4 / 5, getLayerSize().height / 2});
}

void LayerScenarioEventEntryCharacterSelect::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}

void LayerScenarioEventEntryCharacterSelect::onPushHelpButton() {
    replaceLayer(LayerType::ScenarioEventHelp, eventArguments(), true, TransitionAnimationType::CrossCover);
}

void LayerScenarioEventEntryCharacterSelect::onPushItemListButton() {
    replaceLayer(LayerType::ScenarioEventItemList, eventArguments(), true, TransitionAnimationType::CrossCover);
}
