/*
 * Compares the player's total event parameter with what the story requires and builds the gate for
 * that outcome. The layout is filled with all its texts at once, then the parts that do not fit
 * are hidden and the buttons left on show are wired, the way back in both cases. The bonus plate
 * is settled separately, as it depends on the first mission and its reward. A tap on the challenge
 * reports the mission, and the celebration follows when that succeeds.
 */
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryParameterCheck.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/NarratorSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Models/Character/CharacterModel.h"
#include "Models/ScenarioEvent/ScenarioEventBonusModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/ScenarioEvent/User/ScenarioEventUserModelManager.h"
#include "layouts/event/story.h"

namespace {
using Layout = layout::scenario_event::story::ParameterCheck;
using WayBack = layout::scenario_event::story::WayBack;
// The base looks for the title and the help button under these two tags, so a mismatch stops the
// build.
static_assert(Layout::kTitle == EventStoryScreen::kTitleTag && Layout::kHelp == EventStoryScreen::kHelpTag);

constexpr int kNarrationSize = 22;
constexpr float kBonusIconScale = 0.65f;
/// Without the bonus plate, the way home stands this far below the panel.

/// The first present of the event's first-gate bonus, if it has one.
BaseItemModel* firstGateReward(int eventId) {
    const auto& presents =
        ScenarioEventBonusModelManager::getFirstMissionBonusModelByScenarioEventID(eventId)->getPresentList();
    return presents.empty() ? nullptr : presents.front()->getItem();
}

}  // namespace

bool LayerScenarioEventStoryParameterCheck::initWithArguments(VariantMap arguments, Navigator* scene) {
    const EventStoryAPIModel* story = ScenarioEventModelManager::getInstance()->getEventStoryAPIModel();
    const int required = story->getRequiredParameter();
    // Taken straight from the arguments, since the reward's name is needed for the layout before
    // initStoryScreen receives them.
    const int eventId = getInt(arguments, "scenario_event_id");
    const BaseItemModel* reward = firstGateReward(eventId);
    const int current = ScenarioEventModelManager::getInstance()
                            ->getScenarioEventUserModelManager()
                            ->getScenarioEventUserModel()
                            ->getTotalEventParameter();
    // With 500 required and 320 reached, the numbers passed are 180, 320 and 500. Once the goal is
    // met the first is zero or negative, but then initAchievedUI hides the shortfall.
    layout_ = initStoryScreen(std::move(arguments), scene, Layout::kPath,
                              {required - current, current, required, reward ? reward->getName() : ""});
    if (!layout_) return false;
    // Reaching the requirement exactly is enough: 500 of 500 opens the challenge.
    const bool isAchieved = current >= required;
    if (auto* holder = findByTag<engine::Node>(layout_, Layout::kNarrator); holder) {
        if (auto* narrator = NarratorSprite::createWithoutBackground(narration(isAchieved), CharacterModel::kNarrator,
                                                                     kNarrationSize))
            place(holder, narrator, holder->getContentSize().center());
    }
    if (isAchieved) {
        initAchievedUI();
    } else {
        missingBeauty_ = required - current;
        initUnAchievedUI();
    }
    // The plate needs both the first-mission flag and a reward, because initBonusPlate uses the
    // reward's pointer without a check.
    initBonusPlate(story->getFirstParameterMission() && reward);
    onTap(layout_, Layout::kBack, [this] { didTapBackToMyPage(); });
    return true;
}

void LayerScenarioEventStoryParameterCheck::initAchievedUI() {
    for (const int tag : {Layout::kShortfall, Layout::kBar, Layout::kMakeUp, Layout::kMakeUpCaption, Layout::kShop,
                          Layout::kShopCaption})
        setShown(layout_, tag, false);
    onTap(layout_, Layout::kChallenge, [this] { didTapQueenChallenge(); });
}

void LayerScenarioEventStoryParameterCheck::initUnAchievedUI() {
    setShown(layout_, Layout::kClear, false);
    setShown(layout_, Layout::kChallenge, false);
    onTap(layout_, Layout::kMakeUp, [this] { didTapMakeUpBtn(); });
    onTap(layout_, Layout::kShop, [this] { didTapEventShopBtn(); });
}

void LayerScenarioEventStoryParameterCheck::initBonusPlate(bool isFirstMission) {
    if (!isFirstMission) {
        for (const int tag :
             {Layout::kPlate, Layout::kPlateLabel, Layout::kPlateText, Layout::kBonusIcon, Layout::kBonusName})
            setShown(layout_, tag, false);
        auto* panel = findByTag<engine::Node>(layout_, Layout::kPanel);
        auto* back = findByTag<engine::Node>(layout_, Layout::kBack);
        if (panel && back) {
            // Both positions are taken as centres. A panel at 600 with a height of 400 ends at
            // 400, and with a gap of 20 a back button 80 high goes to 340, which puts its top at
            // 380.
            const float panelBottom = panel->getPositionY() - panel->getContentSize().height / 2;
            back->setPositionY(panelBottom - wayBackBelow(WayBack::kUnderPanel) - back->getContentSize().height / 2);
        }
        return;
    }
    auto* holder = findByTag<engine::Node>(layout_, Layout::kBonusIcon);
    BaseItemModel* reward = firstGateReward(scenarioEventID);
    if (engine::Node* icon = reward->getThumbnailImage(); icon && holder) {
        icon->setScale(kBonusIconScale);
        place(holder, icon, holder->getContentSize().center());
    }
}

void LayerScenarioEventStoryParameterCheck::didTapQueenChallenge() {
    completeMission({}, [this] { onCompleteMissionRequest(); });
}

// Runs as the success step of completeMission, so the gate stays on screen when the report is
// given up.
void LayerScenarioEventStoryParameterCheck::onCompleteMissionRequest() {
    replaceLayer(LayerType::ScenarioEventStoryParaCheckClearPerformance, eventArguments(), false);
}
