#pragma once

#include "Layers/Item/LayerRoomOtherItems.h"

/// The page of miscellaneous event items, which shows only its heading.
class LayerRoomEventOtherItems final : public LayerRoomOtherItems {
public:
    static LayerRoomEventOtherItems* createWithParentScene(Navigator* scene) {
        return engine::makeWith<LayerRoomEventOtherItems>(&LayerRoomEventOtherItems::initWithHeading, scene,
                                                          "アイテムボックスイベント専用その他",
                                                          "itembox/itembox_event_other_plate.png");
    }
};
