/*
 * Shows a table with one row for each step of the invitation master, then a closing row with the
 * player's invite code. Init reads the steps into rewards_ once, and the table's size and cell
 * callbacks compare an index with that list to choose the kind of row. Heights and positions come
 * from the layout data. A picture, text or panel that cannot be made is left out, and its row
 * still appears.
 */
#include "Layers/Friend/LayerInviteDetails.h"

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Friend/InviteShare.h"
#include "Models/Item/BaseItemModel.h"
#include "Models/ModelManager.h"
#include "Models/Present/PresentModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "engine/scene/LayerColor.h"
#include "layouts/friend/invitation.h"

namespace {

using Bottom = layout::friend_::InvitationBottomDetails;
using Places = layout::friend_::InvitationPlaces;
using RewardRow = layout::friend_::InvitationRewardRow;

/// How tall a row is that the layout measures.
float heightOf(int measure) {
    // Only the height is wanted, so an empty area is passed as the surroundings.
    return spotRect(Places::kPath, measure, {}).size.height;
}

/// The picture of a row: an item's icon on its frame, or a picture of its own.
BaseSprite* makePicture(const std::string& key) {
    // A step without a known item has an empty key and so gets no picture; a key that doesn't name
    // an item's pictures is taken as an image path.
    if (key.empty()) return nullptr;
    const auto pictures = BaseItemModel::picturesOfThumbnailKey(key);
    return pictures ? BaseItemModel::createThumbnailImage(pictures->first, pictures->second) : BaseSprite::create(key);
}

}  // namespace

std::vector<LayerInviteDetails::inviteDetailsInfo> LayerInviteDetails::readJSON() {
    const VariantMap master = JsonUtils::getMapFromFilePath("invitation/json/invitation_gift.json");
    // An empty list still leaves a usable screen, since the closing row doesn't depend on the
    // rewards.
    if (master.empty()) {
        Print::log("LayerInviteDetails::readJSON / invitation_gift: JSON形式が不正");
        return {};
    }
    PresentModelManager* presents = ModelManager::getInstance()->getPresentModelManager();
    std::vector<inviteDetailsInfo> rewards;
    for (const Variant& step : getList(master, "invitation_gift")) {
        const VariantMap& entry = step.asMap();
        std::vector<BaseItemModel*> items;
        for (const Variant& present : getList(entry, "present_list")) {
            const PresentModel* found = presents->getPresentById(getInt(present.asMap(), "present_id"));
            // Presents that are not found, or that hold no item, are skipped, so the front of the
            // list is the first item that could be resolved, not necessarily the first one listed.
            if (BaseItemModel* item = found ? found->getItem() : nullptr) items.push_back(item);
        }
        // A step whose presents are unknown still says when it comes.
        const std::string name = items.empty() ? "" : items.front()->getName();
        // Only the first item is shown, even when a step gives several. With friend_invited 3 and
        // a first item named X the text is "3人目：X"; without items it is "3人目：" and the image key
        // is empty.
        rewards.push_back({items.empty() ? "" : items.front()->getThumbnailKey(),
                           std::to_string(getInt(entry, "friend_invited")) + "人目：" + name});
    }
    return rewards;
}

bool LayerInviteDetails::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    invite_share::lieOnWhite(this, getLayerSize());
    invitation_ = invite_share::makeInvitation();
    const Rect& content = getContentRect();
    tableView_ = KRTTableView::create(this, content.size);
    tableView_->setPosition(content.origin);
    tableView_->setDelegate(this);
    tableView_->setKRTTableViewDelegate(this);
    addChild(tableView_);
    // The rewards must be in place before the reload, because the row count, the heights and the
    // cells are all taken from them.
    rewards_ = readJSON();
    tableView_->reloadData();
    return true;
}

void LayerInviteDetails::didAppear() {
    setTitleBar("特典を詳しく見る");
    tableView_->startEnterAnimation();
}

Size LayerInviteDetails::tableCellSizeForIndex(engine::TableView*, int index) {
    // With 5 rewards, indexes 0 to 4 are reward rows and index 5 is the closing row; with none,
    // index 0 is already the closing row. This test must match the one in tableCellAtIndex, or a
    // row gets the other kind's height.
    return {getContentRect().size.width,
            heightOf(index < std::ssize(rewards_) ? Places::kRewardRow : Places::kDetailsRow)};
}

engine::TableViewCell* LayerInviteDetails::tableCellAtIndex(engine::TableView*, int index) {
    return index < std::ssize(rewards_) ? makeRewardRow(rewards_[index]) : makeBottomRow();
}

engine::TableViewCell* LayerInviteDetails::makeRewardRow(const inviteDetailsInfo& reward) {
    auto* row = engine::TableViewCell::create();
    const float width = getContentRect().size.width;
    row->setContentSize({width, heightOf(Places::kRewardRow)});
    auto* line = engine::LayerColor::create({100, 100, 100, 255}, width, 1);
    row->addChild(line);
    // The height check also guards the division below: a picture without height is left out. One
    // 100 high is scaled by 2, one 400 high by 0.5.
    if (BaseSprite* picture = makePicture(reward.image); picture && picture->getContentSize().height > 0) {
        // The item's framed icon fills the row's height beside the text, whatever size its picture was drawn at.
        picture->setScale(kPictureSize / picture->getContentSize().height);
        arrange(RewardRow::kPath, {{RewardRow::kPicture, place(row, picture, {})}});
    }
    auto* text = BaseLabel::createWithTTF(FontUtils::getConfig(30, FontUtils::FontType::Regular), reward.text,
                                          engine::TextHAlignment::Left, 0);
    if (text) {
        text->setTextColor({0, 0, 0, 255});
        arrange(RewardRow::kPath, {{RewardRow::kText, place(row, text, {})}});
    }
    return row;
}

engine::TableViewCell* LayerInviteDetails::makeBottomRow() {
    auto* row = engine::TableViewCell::create();
    const float width = getContentRect().size.width;
    row->setContentSize({width, heightOf(Places::kDetailsRow)});
    const std::string code = ModelManager::getInstance()->getUserModel()->getInviteId();
    VariantMap options = withPlaceholders({code});
    // The spot is measured in an area that starts at zero and has the row's size, so its origin
    // can be used directly as a position inside the row.
    const Rect foot = spotRect(Places::kPath, Places::kDetailsFoot, {{}, row->getContentSize()});
    options["changeableHeight"] = foot.size.height;
    options["changeableWidth"] = foot.size.width;
    if (Node* layout = UIGenerator::create(Bottom::kPath, options)) {
        layout->setContentSize(foot.size);
        layout->setPosition(foot.origin);
        row->addChild(layout);
        invite_share::wireShareButtons(layout, invitation_);
        onTap(layout, Bottom::kNotes, [this] { pushLayer(LayerType::InviteCaution); });
    }
    return row;
}
