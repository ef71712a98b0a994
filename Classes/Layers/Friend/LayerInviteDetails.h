#pragma once

#include "BaseClasses/Invitation.h"
#include "BaseClasses/KRTTableView.h"
#include "ScreenKit/BaseLayerMain.h"

/// The rewards for inviting friends, one row for each step, and under them the player's code to copy or send.
class LayerInviteDetails final : public BaseLayerMain,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate,
                                 public KRTTableViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// One step of the rewards: what it gives, and the picture of its first present.
    struct inviteDetailsInfo {
        std::string image;
        std::string text;
    };

    static LayerInviteDetails* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerInviteDetails>(&LayerInviteDetails::initWithParentScene, scene);
    }
    /// The steps of the rewards master, in its order; none when the master cannot be read.
    static std::vector<inviteDetailsInfo> readJSON();

    void willAppear() override { setTitleBar("特典を詳しく見る"); }
    void didAppear() override;
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rewards_.size()) + 1; }
    Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    /// A row's framed icon, 10 from its bottom and its top, ends where the text begins.
    static constexpr float kPictureSize = 200;

    bool initWithParentScene(Navigator* scene);
    engine::TableViewCell* makeRewardRow(const inviteDetailsInfo& reward);
    engine::TableViewCell* makeBottomRow();

    KRTTableView* tableView_ = nullptr;
    Invitation invitation_;
    std::vector<inviteDetailsInfo> rewards_;
};
