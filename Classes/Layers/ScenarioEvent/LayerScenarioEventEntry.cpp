/*
 * Builds the invitation from a layout filled with the event's texts and turns a tap on its button
 * into one batch of requests. The top model is set first at init, because both the balloon's text
 * and the picture in the reward panel depend on it. The partner selection replaces this layer as
 * root only when the batch is done.
 */
#include "Layers/ScenarioEvent/LayerScenarioEventEntry.h"

#include "BaseClasses/Arrangement.h"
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

#include "layouts/event/places.h"
namespace {
using Layout = layout::scenario_event::Entry;
/// The period sits this far above the middle of the screen.
}  // namespace

LayerScenarioEventEntry::~LayerScenarioEventEntry() = default;

bool LayerScenarioEventEntry::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setTopModel(
        ScenarioEventModelManager::getInstance()->getScenarioEventTopModelManager()->getScenarioEventTopModel());
    setCommonLayerConfig(kCommonFrame);
    addFrames();
    // The texts fill the layout's placeholders by position: title, introduction, then the balloon.
    engine::Node* layout = addCentredLayout(Layout::kPath, {commonModel->getTitle1(), commonModel->getIntroduction(),
                                                            appealText(topModel_->getFirstEntryFlg())});
    // Without the layout there is no button to enter by, so init fails. A period label that is
    // absent is merely left out.
    if (!layout) return false;
    if (BaseLabel* period = getTitleLabelOverScene()) {
        using Period = layout::event::EventParts;
        place(this, period, {}, anchor::kBottom);
        // The area takes its width from the content but its height from the whole layer, so the
        // period is arranged against the full screen height.
        arrange(Period::kPath, {{Period::kPeriod, period}}, {0, 0, getContentRect().size.width, getLayerSize().height});
    }
    onTap(layout, Layout::kEntry, [this] { onPushEntryButton(); });
    initItemInformation(layout);
    return true;
}

void LayerScenarioEventEntry::initItemInformation(engine::Node* layout) {
    using Panel = LayerScenarioEventItemInformation;
    engine::Node* holder = findByTag(layout, Layout::kInformation);
    Panel* panel = Panel::createWithScenarioEventID(scenarioEventID, Panel::TitleType::Plate2, topModel_->getAppealID(),
                                                    getParentScene());
    // If either is null the invitation still opens, just without the panel.
    if (holder && panel) place(holder, panel, holder->getContentSize().center());
}

void LayerScenarioEventEntry::onPushEntryButton() {
    entry();
}

void LayerScenarioEventEntry::entry() {
    VariantList batch;
    // The entry stands first, so that the status and the partners asked for after it can reflect a
    // player who has entered.
    requests::appendInEvent(
        batch, {action::kEventEntry, action::kEventEntryPresent, action::kEventStatus, action::kEventSelectableChara},
        scenarioEventID);
    send(std::move(batch), {.done = [this] { didEntry(); }});
}

void LayerScenarioEventEntry::didEntry() {
    replaceLayerAsRootLayer(LayerType::ScenarioEventEntryCharacterSelect, eventArguments(), true,
                            TransitionAnimationType::CrossCover);
}
