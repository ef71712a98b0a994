/*
 * Builds the event page with its texts in the event's own colour, fills two holders of the layout
 * with a partner panel and a banner strip, and wires the back and help buttons. The page is put
 * together once during init; after that the two buttons each replace this layer with another and
 * hand on what eventArguments() returns. A missing holder or panel leaves its part of the page
 * empty without failing the layer.
 */
#include "Layers/ScenarioEvent/Home/LayerScenarioEventProgress.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "Layers/Banner/Banner.h"
#include "Layers/ScenarioEvent/ScenarioEventCharacterSelect.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModel.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/event/home.h"

namespace {

using Layout = layout::scenario_event::Progress;

}  // namespace

// The base goes first, because the event's id and common model used below are inherited from it.
// The arguments are moved into it, so they can't be read here afterwards.
bool LayerScenarioEventProgress::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addFrames();
    engine::Node* layout =
        addLayoutAboveNavigation(Layout::kPath, {commonModel->getTitle2(), commonModel->getLabelBackground2()});
    if (!layout) return false;
    const Color4B textColor = CommonUtility::getColor4B(commonModel->getTextColor());
    for (const int tag : {Layout::kGuide, Layout::kLetterNote}) {
        if (auto* label = findByTag<BaseLabel>(layout, tag)) label->setTextColor(textColor);
    }
    onTap(layout, Layout::kBack, [this] { onPushTitleBarBackButton(nullptr); });
    onTap(layout, Layout::kHelp, [this] { onPushHelpButton(); });
    initCharacterSelect(layout);
    initEpilogueAppeal(layout);
    return true;
}

void LayerScenarioEventProgress::initCharacterSelect(engine::Node* layout) {
    engine::Node* holder = findByTag(layout, Layout::kPartners);
    if (!holder) return;
    if (auto* panel = ScenarioEventCharacterSelect::createWithScenarioEventID(scenarioEventID, false)) {
        place(holder, panel, holder->getContentSize().center());
    }
}

void LayerScenarioEventProgress::initEpilogueAppeal(engine::Node* layout) {
    engine::Node* holder = findByTag(layout, Layout::kBanners);
    if (!holder) return;
    if (auto* strip = Banner::createWithBannerType(BannerModelManager::BannerType::EventPartnerSelect, 1)) {
        // The strip hangs from the holder's top edge: in a holder 300 wide and 200 high its top
        // middle sits at (150, 200), so a taller strip grows downwards.
        place(holder, strip, {holder->getContentSize().width / 2, holder->getContentSize().height}, anchor::kTop);
    }
}

void LayerScenarioEventProgress::onPushTitleBarBackButton(Ref*) {
    replaceLayerAsRootLayer(LayerType::ScenarioEvent, eventArguments(), true, TransitionAnimationType::CrossCover);
}

void LayerScenarioEventProgress::onPushHelpButton() {
    replaceLayer(LayerType::ScenarioEventHelp, eventArguments(), true, TransitionAnimationType::CrossCover);
}
