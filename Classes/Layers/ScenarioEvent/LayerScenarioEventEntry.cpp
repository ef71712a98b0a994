#include "Layers/ScenarioEvent/LayerScenarioEventEntry.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventItemInformation.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/ScenarioEvent/ScenarioEventTopModelManager.h"
#include "UtilClasses/Network/Actions.h"
#include "layouts/event/event.h"

namespace {
using Layout = layout::scenario_event::Entry;
/// The period sits this far above the middle of the screen.
constexpr float kPeriodRise = 330;
}  // namespace

LayerScenarioEventEntry::~LayerScenarioEventEntry() = default;

bool LayerScenarioEventEntry::initWithArguments(VariantMap arguments, SceneMain* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setTopModel(
        ScenarioEventModelManager::getInstance()->getScenarioEventTopModelManager()->getScenarioEventTopModel());
    setCommonLayerConfig(CommonLayerConfigType::NavigationOnly);
    addFrames();
    engine::Node* layout = addCentredLayout(Layout::kPath, {commonModel->getTitle1(), commonModel->getIntroduction(),
                                                            appealText(topModel_->getFirstEntryFlg())});
    if (!layout) return false;
    const Vec2 middle{getContentRect().size.width / 2, getLayerSize().height / 2};
    if (BaseLabel* period = getTitleLabelOverScene())
        place(this, period, middle + Vec2(0, kPeriodRise), anchor::kBottom);
    onTap(layout, Layout::kEntry, [this] { onPushEntryButton(); });
    initItemInformation(layout);
    return true;
}

void LayerScenarioEventEntry::initItemInformation(engine::Node* layout) {
    using Panel = LayerScenarioEventItemInformation;
    engine::Node* holder = findByTag(layout, Layout::kInformation);
    Panel* panel =
        Panel::createWithScenarioEventID(scenarioEventID, Panel::TitleType::Plate2, topModel_->getAppealID());
    if (holder && panel) place(holder, panel, holder->getContentSize().center());
}

void LayerScenarioEventEntry::onPushEntryButton() {
    entry();
}

void LayerScenarioEventEntry::entry() {
    VariantList batch;
    requests::appendInEvent(
        batch, {action::kEventEntry, action::kEventEntryPresent, action::kEventStatus, action::kEventSelectableChara},
        scenarioEventID);
    send(std::move(batch), {.done = [this] { didEntry(); }});
}

void LayerScenarioEventEntry::didEntry() {
    replaceLayerAsRootLayer(LayerType::ScenarioEventEntryCharacterSelect, eventArguments(), true,
                            TransitionAnimationType::CrossCover);
}
