/*
 * Shows the stored training records as a scrolling list of cards. Opening the layer sets up the
 * frame and then builds the list once from the model manager; the back button pops the layer.
 */
#include "Layers/MiniGame/LayerMinigameHistory.h"

#include "BaseClasses/CustomScrollView.h"
#include "Layers/MiniGame/CellMiniGameHistory.h"
#include "Layers/MiniGame/HistoryList.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/ModelManager.h"

bool LayerMinigameHistory::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    showTitleBarBackButton(false);
    updateUI();
    return true;
}

// Adds a new list and removes no earlier one, so a second call would lay another over it.
void LayerMinigameHistory::updateUI() {
    historyList_ = ModelManager::getInstance()->getMiniGameModelManager()->getMiniGameHistoryList();
    std::vector<engine::Node*> cards;
    for (const MiniGameHistoryModel* entry : historyList_) {
        // The cell only draws: the frame it returns goes in the list, and a record that yields
        // none is left out.
        CellMiniGameHistory cell;
        if (engine::NinePatch* frame = cell.drawCell(*entry)) cards.push_back(frame);
    }
    if (CustomScrollView* list =
            history_list::create(getContentRect(), cards, "トレーニングの過去の履歴が\n最大20件まで確認出来ます。",
                                 FontUtils::FontColor::Pink))
        addChild(list, 0);
}

void LayerMinigameHistory::onPushTitleBarBackButton(Ref* sender) {
    BaseLayerMain::onPushTitleBarBackButton(sender);
    popLayer(true, Animation::CrossCover);
}
