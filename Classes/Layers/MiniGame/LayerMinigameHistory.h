#pragma once

#include "Models/MiniGame/MiniGameHistoryModel.h"
#include "ScreenKit/BaseLayerMain.h"

/// The player's past trainings, newest first, as the last answer listed them.
class LayerMinigameHistory final : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerMinigameHistory* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerMinigameHistory>(&LayerMinigameHistory::initWithParentScene, scene);
    }

    void onPushTitleBarBackButton(Ref* sender) override;
    void willAppear() override { setTitleBar("トレーニング履歴"); }

    /// Builds the list from what is stored.
    void updateUI();

private:
    bool initWithParentScene(Navigator* scene);

    RefList<MiniGameHistoryModel> historyList_;
};
