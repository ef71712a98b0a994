#pragma once

#include "BaseClasses/KRTTableView.h"
#include "Models/Banner/BannerModel.h"
#include "ScreenKit/BaseLayerMain.h"

class BaseLabel;

/// The events on offer: a banner a row, with its period, over the promotion of other games.
class LayerEventTop final : public BaseLayerMain,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate,
                            public KRTTableViewDelegate {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    /// Which periods are listed.
    enum class ButtonMainType { InPeriod = 2, NotStarted = 3, Ended = 4 };
    /// A banner category, or all of them.
    enum class ButtonSubType { All = 1, Promotion = 6 };

    static LayerEventTop* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerEventTop>(&LayerEventTop::initWithParentScene, scene);
    }

    /// The banners and their period plates, decoded while the change of screen waits, so that the list, which is
    /// filled once the change has ended, finds them ready.
    static std::vector<std::string> picturesAtOpen();

    /// Whether a banner of `start` to `end` is listed at `now` under `type`.
    static bool isListed(ButtonMainType type, int start, int end, int now);

    void transitionLayerAnimationWillStart(bool incoming) override;
    void didFinishTransitionLayerAnimation(bool incoming) override;
    void didFinishTransitionLayer(bool incoming) override;
    void onPushTitleBarBackButton(Ref* sender) override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void didFinishTableViewExitAnimation(KRTTableView* table) override;

    ButtonMainType getButtonMainType() const { return mainType_; }
    void setButtonMainType(ButtonMainType type) { mainType_ = type; }
    ButtonSubType getButtonSubType() const { return subType_; }
    void setButtonSubType(ButtonSubType type) { subType_ = type; }

private:
    static constexpr float kCellHeight = 180;

    bool initWithParentScene(Navigator* scene);
    void initWithView();
    void updateButton(ButtonMainType mainType, ButtonSubType subType);
    void updateEventList();
    void showTitle();
    bool listsPromotion() const;

    ButtonMainType mainType_ = ButtonMainType::InPeriod;
    ButtonSubType subType_ = ButtonSubType::All;
    KRTTableView* tableView = nullptr;
    RefList<BannerModel> bannerList;
    BaseLabel* noEventLabel = nullptr;
};
