/*
 * Shows one received friend request and starts the flow that refuses or accepts it. Creation loads
 * the layout, wires the buttons once and then fills in the model; a reused row only goes through
 * updateWithModel(). The callbacks read the current model at the tap, so they need no rewiring.
 * Each tap makes a new flow, told which table row to remove, and the row holds on to it.
 */
#include "Layers/Friend/FriendListRequestReceivedCell.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/KRTTableView.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/FriendListTableCell.h"
#include "UtilClasses/CommonUtility.h"
#include "layouts/friend/cells.h"

namespace {

using Layout = layout::friend_::FriendListRequestReceivedCell;

}  // namespace

bool FriendListRequestReceivedCell::initWithModel(FriendListModel* model, const Rect& touch) {
    // The checkbox base is set up first, as its position is set just below.
    if (!CheckboxTableViewCell::init()) return false;
    setContentSize(kRowSize);
    setCheckboxPosition(spotRect(Layout::kPath, Layout::kCheckbox, {}).origin);
    layout_ = UIGenerator::create(Layout::kPath);
    if (!layout_) return false;
    addChild(layout_);
    newMark_ = place(this, BaseSprite::create("common/icon/common_icon_new.png"), {});
    arrange(Layout::kPath, {{Layout::kNewMark, newMark_}});
    avatar_ = findByTag(layout_, Layout::kAvatar);
    // The buttons keep their taps from the row, which leads to the player's status.
    setTouchRect(touch);
    onTap(layout_, Layout::kRefuse, [this] { refuseRequest(); });
    onTap(layout_, Layout::kAgree, [this] { agreeRequest(); });
    // Comes last because it writes into the layout and avatar holder found above.
    updateWithModel(model);
    return true;
}

void FriendListRequestReceivedCell::updateWithModel(FriendListModel* model) {
    model_ = model;
    // A null model is stored, but the texts and picture of the previous one stay on screen.
    if (!model) return;
    if (avatar_) {
        if (TouchableSprite* picture =
                FriendListTableCell::addAvatar(avatar_, model->getAvatarThumbnail(), avatar_->getContentSize()))
            picture->setSwallow(false);
    }
    setText(layout_, Layout::kNickname, model->getNickname());
    setText(layout_, Layout::kRequestDate,
            CommonUtility::getDateFromTimestamp(model->getRequestDate(), CommonUtility::DateFormat::YearMonthDayTime));
    setText(layout_, Layout::kPartnerName, model->getCharaName());
    setText(layout_, Layout::kAvatarPointValue, "アバター力 " + std::to_string(model->getAvatarPoint()));
    setText(layout_, Layout::kMiniGamePointValue, "ミニゲーム " + std::to_string(model->getTotalMinigamePoint()));
    setText(layout_, Layout::kRequestMessage, model->getReqeustMessage());
}

void FriendListRequestReceivedCell::setTouchRect(const Rect& touch) {
    for (const int tag : {Layout::kRefuse, Layout::kAgree}) {
        // Tags that yield no button are skipped. The area replaces the earlier one, so it can be
        // set again at any time.
        if (auto* button = findByTag<TouchableSprite>(layout_, tag)) button->setEffectiveRect(touch);
    }
}

void FriendListRequestReceivedCell::showNew(bool isNew) {
    if (newMark_) newMark_->setVisible(isNew);
}

FriendApplicationFlow* FriendListRequestReceivedCell::newFlow() {
    // Replaces the flow of an earlier tap and drops this row's hold on it.
    flow_ = FriendApplicationFlow::create();
    Node* parent = getParent();
    // The table is two levels up, above the container that holds the rows; outside such a table
    // the flow gets null. The index is read at the tap, since it may change as the row is reused.
    flow_->setRemoveTable(parent ? dynamic_cast<KRTTableView*>(parent->getParent()) : nullptr, getIdx());
    return flow_;
}

void FriendListRequestReceivedCell::refuseRequest() {
    FriendApplicationFlow* flow = newFlow();
    // Only a refusal passes the delegate on; accepting starts its flow without one.
    flow->setDelegate(popupDelegate_);
    flow->startReceivedRequestRefuseFlow(model_);
}

void FriendListRequestReceivedCell::agreeRequest() {
    newFlow()->startReceivedRequestAgreeFlow(model_);
}
