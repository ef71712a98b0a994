/*
 * Builds a scrolling list of cards from the past make-ups that the event's models already hold,
 * all while the screen is being created. It sends no request of its own: the make-up screen asks
 * for the history when it comes in and again with a play, so the entries have to be stored before
 * this screen is pushed.
 */
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGameHistory.h"

#include "BaseClasses/CustomScrollView.h"
#include "Layers/MiniGame/HistoryList.h"
#include "Layers/ScenarioEvent/Shop/ScenarioEventMiniGameHistoryCell.h"
#include "Models/ScenarioEvent/MiniGame/ScenarioEventMiniGameModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventModelManager.h"

bool LayerScenarioEventMiniGameHistory::initWithArguments(VariantMap arguments, Navigator* scene) {
    if (!BaseLayerScenarioEvent::initWithArguments(std::move(arguments), scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    initWithView();
    return true;
}

void LayerScenarioEventMiniGameHistory::initWithView() {
    const RefList<ScenarioEventMiniGameHistoryModel> entries = ScenarioEventModelManager::getInstance()
                                                                   ->getScenarioEventMiniGameModelManager()
                                                                   ->getScenarioEventMiniGameHistoryModelList();
    std::vector<engine::Node*> cards;
    for (const ScenarioEventMiniGameHistoryModel* entry : entries) {
        // An entry for which no card can be made is left out, so the list receives no null node.
        if (engine::NinePatch* card = ScenarioEventMiniGameHistoryCell::getCell(entry)) cards.push_back(card);
    }
    if (CustomScrollView* list =
            history_list::create(getContentRect(), cards, "メイクアップの過去の履歴が\n最大20件まで確認出来ます。",
                                 FontUtils::FontColor::DarkBrown))
        addChild(list, 0);
}

void LayerScenarioEventMiniGameHistory::transitionLayerAnimationWillStart(bool incoming) {
    if (!incoming) return;
    setTitle("メイクアップ履歴");
    showTitleBarBackButton(false);
}

void LayerScenarioEventMiniGameHistory::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerScenarioEvent::onPushTitleBarBackButton(sender);
    // The make-up screen pushed this one over itself, so a pop uncovers it, and it fetches its
    // rivals and the history again as it comes in.
    popLayer(true, Animation::CrossCover);
}
