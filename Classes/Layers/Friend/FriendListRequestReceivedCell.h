#pragma once

#include "BaseClasses/CheckboxTableViewCell.h"
#include "Layers/Friend/FriendApplicationFlow.h"
#include "layouts/friend/cells.h"

class BaseSprite;

/// A request that the player has received: who asks, when and with what words, a box to tick it for accepting several
/// at once, and buttons to refuse or accept it alone.
class FriendListRequestReceivedCell final : public CheckboxTableViewCell, public FriendApplicationFlowDelegate {
public:
    static constexpr Size kRowSize = layout::friend_::FriendListRequestReceivedCell::kSize;

    /// `touch` limits the buttons as for `FriendListTableCell`.
    static FriendListRequestReceivedCell* create(FriendListModel* model, const Rect& touch) {
        return engine::makeWith<FriendListRequestReceivedCell>(&FriendListRequestReceivedCell::initWithModel, model,
                                                               touch);
    }

    void updateWithModel(FriendListModel* model);
    FriendListModel* getFriendListModel() const { return model_; }
    void setFriendListModel(FriendListModel* model) { model_ = model; }
    /// Told when a refusal from this row went through.
    void setPopupDelegate(FriendApplicationFlowDelegate* delegate) { popupDelegate_ = delegate; }
    void showNew(bool isNew);
    void setTouchRect(const Rect& touch);

private:
    bool initWithModel(FriendListModel* model, const Rect& touch);
    FriendApplicationFlow* newFlow();
    void refuseRequest();
    void agreeRequest();

    RefPtr<FriendListModel> model_;
    WeakPtr<FriendApplicationFlowDelegate> popupDelegate_;
    RefPtr<FriendApplicationFlow> flow_;
    engine::Node* layout_ = nullptr;
    engine::Node* avatar_ = nullptr;
    BaseSprite* newMark_ = nullptr;
};
