#pragma once

#include "ScreenKit/BaseLayerMain.h"

/// The page of miscellaneous items, which shows only its heading, on a card over the item box's background.
class LayerRoomOtherItems : public BaseLayerMain {
public:
    static constexpr CommonLayerConfigType kCommonFrame = CommonLayerConfigType::All;
    static LayerRoomOtherItems* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerRoomOtherItems>(&LayerRoomOtherItems::initWithHeading, scene,
                                                     "アイテムボックスその他", "itembox/itembox_other_plate.png");
    }
    bool initWithHeading(Navigator* scene, const std::string& heading, const std::string& plate);

    void willAppear() override { setTitleBar(heading_); }
    void onPushTitleBarBackButton(Ref*) override { popLayer(); }

private:
    std::string heading_;
};
