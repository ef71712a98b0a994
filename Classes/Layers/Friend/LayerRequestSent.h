#pragma once

#include "Layers/Friend/FriendTableScreen.h"

/// The requests that the player has sent and that wait for an answer; each row can withdraw its request.
class LayerRequestSent final : public FriendTableScreen {
public:
    static LayerRequestSent* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerRequestSent>(&LayerRequestSent::initWithParentScene, scene);
    }

    void onEnter() override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    bool initWithParentScene(Navigator* scene);
    bool isNew(const FriendListModel& player) const override;

    std::vector<std::string> seenCodes_;
    /// A row's tap left for the player's status, which may have changed the request.
    bool reloadsOnEnter_ = false;
};
