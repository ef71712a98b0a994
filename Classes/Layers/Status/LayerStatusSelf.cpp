/*
 * Builds the player's own status page and keeps it in step with the user store.
 * initWithParentScene ends in updateLayout, which makes the three parts from their layouts, places
 * them by the content's height, puts the avatar in its spot and then fills in texts and taps. The
 * later steps look for nodes inside the parts, so that order has to stay. The popup handlers share
 * main_, board_, bottom_ and clearEnds_, and refresh single spots through updateAvatarSwitch,
 * showAvatarLayer and updateSelfIntroduciton instead of laying the page out again.
 */
#include "Layers/Status/LayerStatusSelf.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/TouchableSprite.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarParts.h"
#include "Layers/Progress/PopupProgress.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/LoginBonus/LoginBonusModelManager.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "Models/Story/ClearEndHistoryModel.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/UserConfig.h"
#include "layouts/status/status.h"

namespace {

using Main = layout::status::StatusMainUi1Main;
using Board = layout::status::StatusMainUi3Msg;
using Bottom = layout::status::StatusMainUi4Bottom;

constexpr float kAvatarHeight = 140;
using Places = layout::status::StatusPlaces;

/// The frame's ornaments stand this far from the parts they close, above the main part and below the board.
float ornamentGap() {
    return spotRect(Places::kPath, Places::kOrnamentGap, {}).origin.y;
}
// The gaps between the values leave room for layers in between; where parts overlap, the bottom
// part lies over the board and the board over the main part.
constexpr int kMainZ = 103, kBoardZ = 105, kBottomZ = 107;
constexpr Color3B kDisabledTint{166, 166, 166};

// Asked of the store at each call, so the answer changes as soon as the store holds the type that
// the player switched to.
bool isGarden() {
    return stores::user()->getAvatarType() == UserModel::AvatarType::Garden;
}

}  // namespace

// Static, so it can be asked before a page exists. The guide type has to match kGuide in
// LayerStatusSelfPopups.cpp, or the pictures would belong to another guide.
std::vector<std::string> LayerStatusSelf::picturesAtOpen() {
    return TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType::StatusSelf);
}

bool LayerStatusSelf::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    updateLayout();
    return true;
}

void LayerStatusSelf::updateLayout() {
    // The room that a taller screen has beyond the parts, shared among the five gaps between them.
    const float parts = spotRect(Places::kPath, Places::kParts, {}).size.height;
    // Content 1003 high with parts of 800 leaves 203, and integer division makes that 40 a gap.
    // Content shorter than the parts gives 0, so that no gap turns negative.
    const int offset = std::max(0, static_cast<int>(getContentRect().size.height - parts) / 5);
    // On the first run the three are still null. On a later one the old parts have to go first, or
    // the new ones would lie on top of them; drawUI then sets all three pointers anew.
    for (Node* node : {main_, board_, bottom_}) {
        if (node) node->removeFromParent();
    }
    // Taken once per layout, so that the ending's label, the state of its button and the history
    // table all go by the same list.
    clearEnds_ = stores::user()->getClearEndHistoryModelList();
    drawUI();
    adjustPosition(offset);
    showAvatarLayer();
    fillPage();
}

void LayerStatusSelf::drawUI() {
    const auto add = [this](const char* path, int zOrder) {
        Node* node = UIGenerator::create(path);
        // An empty node stands in for a layout that could not be made, so the placing that follows
        // can use all three pointers without a check.
        if (!node) node = engine::make<Node>();
        // adjustPosition reckons with lower left corners, which holds only with this anchor.
        node->setAnchorPoint(anchor::kBottomLeft);
        addChild(node, zOrder);
        return node;
    };
    main_ = add(Main::kPath, kMainZ);
    board_ = add(Board::kPath, kBoardZ);
    bottom_ = add(Bottom::kPath, kBottomZ);
}

/// From the top of the content down: the frame's top, the main part and the message board; the ways on stand at the
/// bottom, and the frame's bottom under the board where there is room for it.
void LayerStatusSelf::adjustPosition(int offset) {
    const Rect& content = getContentRect();
    const auto height = static_cast<int>(content.size.height);
    const float left = content.midX() - Main::kSize.width / 2;
    // The running upper edge: each piece placed below lowers it by its own height and the gap
    // after it.
    int top = static_cast<int>(content.maxY());
    // Only content higher than 850 has the upper ornament. It costs one more offset and two
    // ornament gaps, one on each side of its middle.
    if (height > 850) {
        top -= offset;
        addDecoration("common/background/common_background_frame_top.png", {content.midX(), top - ornamentGap()},
                      anchor::kMiddle);
        top -= 2 * ornamentGap();
    }
    top -= offset;
    // With the upper edge at 800, no ornament, an offset of 20 and a main part 400 high, the main
    // part stands at y = 380 and the board's upper edge is at 360.
    main_->setPosition(left, top - Main::kSize.height);
    top -= static_cast<int>(Main::kSize.height) + offset;
    board_->setPosition(left, top - Board::kSize.height);
    // Tied to the content's lower edge and not to the running one, so the room left over gathers
    // between the board and this part.
    bottom_->setPosition(content.minX(), content.minY());
    // If the three parts and the 52 come to 800, content of 868 leaves exactly 68 and has no lower
    // ornament, while 869 has one.
    if (height - static_cast<int>(Main::kSize.height + Board::kSize.height + 52 + Bottom::kSize.height) > 68) {
        const Rect board = board_->getBoundingBox();
        addDecoration("common/background/common_background_frame_bottom.png",
                      {board.midX(), board.minY() - ornamentGap()}, anchor::kMiddle);
    }
}

void LayerStatusSelf::addDecoration(const char* path, Vec2 position, Vec2 anchorPoint) {
    place(this, BaseSprite::create(path), position, anchorPoint);
}

void LayerStatusSelf::showAvatarLayer() {
    auto* avatar = AvatarLayer::createWithType(
        isGarden() ? AvatarLayer::AvatarLayerType::Garden : AvatarLayer::AvatarLayerType::Room, false);
    if (!avatar) return;
    // One factor for both directions keeps the proportions: a layer 700 high is scaled by 0.2.
    avatar->setScale(kAvatarHeight / avatar->getContentSize().height);
    // In the place of the spot, or of the avatar before it.
    putInPlace(main_, Main::kAvatar, avatar);
}

void LayerStatusSelf::updateAvatarSwitch() {
    setPicture(main_, Main::kAvatarSwitch,
               isGarden() ? "status/status_button_garden.png" : "status/status_button_room.png");
}

void LayerStatusSelf::fillPage() {
    UserModel* player = stores::user();
    setText(main_, Main::kName, player->getNickname());
    onTap(main_, Main::kChangeName, [this] { didTapBtnChangeName(); });
    onTap(main_, Main::kAvatarSwitch, [this] { didTapBtnChangeAvatar(); });
    updateAvatarSwitch();
    Node* avatarSwitch = findByTag(main_, Main::kAvatarSwitch);
    if (avatarSwitch && !avatar_parts::isGardenOpen()) {
        // Until the gacha has been seen, the garden is not the player's yet: the lock takes the taps.
        auto* lock = TouchableSprite::create("status/status_frame_status_off_notyet_garden.png");
        lock->setTouchEndCallback([](engine::Node*) {});
        // goNextStep finds the lock by this tag, to frame it in place of the switch beneath.
        lock->setTag(kGardenLock);
        place(avatarSwitch, lock,
              Vec2(avatarSwitch->getContentSize().width / 2, avatarSwitch->getContentSize().height / 2));
    }

    setText(main_, Main::kCharm, engine::format("%d", player->getAvatarPoint()));
    setText(main_, Main::kFriends, engine::format("%d/%d", player->getFriendCount(), player->getMaxFriendCount()));
    setText(main_, Main::kElegance, engine::format("%d", player->getMiniGamePoint()));
    setText(main_, Main::kTotalElegance, engine::format("%d", player->getTotalMiniGamePoint()));
    // The last entry of the list is the one shown; back() must not be called on an empty list,
    // hence the check before it.
    setText(main_, Main::kClearEnd, clearEnds_.empty() ? "なし" : clearEnds_.back()->getClearEndName());
    // Without endings the button is both untouchable and grey, and gets no callback.
    // didTapBtnClearEnd relies on this: it runs only with at least one entry.
    setTouchable(main_, Main::kClearEndHistory, !clearEnds_.empty());
    if (clearEnds_.empty()) {
        if (Node* button = findByTag(main_, Main::kClearEndHistory)) button->setColor(kDisabledTint);
    } else {
        onTap(main_, Main::kClearEndHistory, [this] { didTapBtnClearEnd(); });
    }

    onTap(main_, Main::kLoginBonus, [this] { replaceLayerAsRootLayer(LayerType::LoginBonus); });
    // An id of 0 or less means that there is no login bonus to go to, and the button takes no
    // touches.
    setTouchable(main_, Main::kLoginBonus,
                 ModelManager::getInstance()->getLoginBonusModelManager()->getLoginBonusId() > 0);
    setText(main_, Main::kFriendId, player->getFriendSearchCode());
    onTap(main_, Main::kCopyFriendId, [] { CommonUtility::copyToClipboard(stores::user()->getFriendSearchCode()); });

    updateSelfIntroduciton();
    onTap(board_, Board::kEdit, [this] { didTapBtnEditIntroduction(); });
    onTap(bottom_, Bottom::kAlbum, [this] { pushLayer(LayerType::AlbumTop); });
    onTap(bottom_, Bottom::kClearHistory,
          [this] { PopupProgress::showFor(stores::user()->getCharaId(), getParentScene()); });
    onTap(bottom_, Bottom::kMessageHistory, [this] { pushLayer(LayerType::Message, true, Animation::Loading); });
}

void LayerStatusSelf::updateSelfIntroduciton() {
    setText(board_, Board::kMessage, stores::user()->getIntroduction());
}
