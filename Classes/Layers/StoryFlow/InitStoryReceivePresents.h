#pragma once

#include "BaseClasses/Popup.h"
#include "Models/Item/BaseItemModel.h"
#include "layouts/story_flow/story_flow.h"

class Presentbox;

/// Lists the items that the player is given for starting a new love. Whoever shows it binds its button.
class InitStoryReceivePresents final : public Popup {
public:
    static constexpr int kOkBtn = popups::MissionInitstoryReceivedPresents::kOk;

    static InitStoryReceivePresents* createWithItems(RefList<BaseItemModel> items) {
        return engine::makeWith<InitStoryReceivePresents>(&InitStoryReceivePresents::initWithItems, std::move(items));
    }

    bool initWithItems(RefList<BaseItemModel> items);

private:
    void animateOpening() override;
    void listItems();

    RefList<BaseItemModel> items_;
    WeakPtr<Presentbox> presentBox_;
};
