#include "Layers/Message/LayerMessage.h"

#include <algorithm>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/Stores.h"
#include "ScreenKit/BaseLayerMain.h"
#include "ScreenKit/Navigator.h"
#include "UtilClasses/FontUtils.h"
#include "UtilClasses/ShownManager.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NinePatch.h"
#include "layouts/common/common.h"
#include "layouts/message/message.h"

namespace {

using Tabs = layout::message::MessageTabs;
using List = layout::message::MessageList;
using DisplayType = MessageModelManager::displayType;
using ShownType = ShownManager::ShownType;

constexpr char kFrame[] = "common/nine_patch/nine_patch_background/nine_patch_background_brown_4_round_25.png";
constexpr int kTabsZ = 2;
constexpr char kListTimer[] = "list";
constexpr char kFetchedTimer[] = "fetched";

DisplayType displayTypeOf(int tab) {
    return tab == 1 ? DisplayType::All : DisplayType::ExceptMe;
}

bool isMine(const MessageModel& message) {
    return message.getMessageType() == MessageModel::messageType::Mine;
}

}  // namespace

bool LayerMessage::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    setBackground();
    initWithView();
    return true;
}

void LayerMessage::initWithView() {
    seen_ = ShownManager::getInstance()->getShownTextSet(ShownType::Message);
    registered_ = seen_;
    selected_.clear();

    const Rect& content = getContentRect();
    tabs_ = UIGenerator::create(Tabs::kPath);
    if (!tabs_) tabs_ = engine::make<Node>();
    tabs_->setIgnoreAnchorPointForPosition(false);
    addChild(tabs_, kTabsZ);
    arrange(layout::message::MessageScreen::kPath, {{layout::message::MessageScreen::kTabs, tabs_}}, content);
    setToggled(tabs_, Tabs::kToMe, true);
    onTap(tabs_, Tabs::kToMe, [this] { didTapMessageSelfAddressedOnly(); });
    onTap(tabs_, Tabs::kAll, [this] { didTapMessageAll(); });
    onTap(tabs_, Tabs::kDelete, [this] { didTapEditBtn(); });

    const float tabsBottom = content.maxY() - Tabs::kSize.height;
    place(this, BaseSprite::create("message/message_background.png", true), {getLayerSize().width / 2, tabsBottom},
          anchor::kTop);
    // The list takes the content area below the tabs.
    const Rect area{content.origin, {content.size.width, content.size.height - Tabs::kSize.height}};
    if (auto* frame = engine::NinePatch::create(kFrame))
        arrange(List::kPath, {{List::kFrame, place(this, frame, {})}}, area);
    auto* stencil = engine::NinePatch::create(kFrame);
    if (!stencil) stencil = engine::NinePatch::create("");
    arrange(List::kPath, {{List::kStencil, stencil}}, area);
    auto* clip = engine::ClippingNode::create(stencil);
    addChild(clip);

    // Before the table, which makes its first rows as it is made. It reaches from its corner to the stencil's foot.
    tableHome_ = spotRect(List::kPath, List::kTable, area).origin;
    table_ = KRTTableView::create(this, {MessageUnit::kWidth, tableHome_.y - stencil->getBoundingBox().minY()});
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table_->setDelegate(this);
    table_->setKRTTableViewDelegate(this);
    table_->setIsGradientValid(false);
    place(clip, table_, tableHome_, anchor::kTopLeft);
    table_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);

    using Dialog = layout::common::CommonCharacterDialog;
    emptyNotice_ = UIGenerator::create(Dialog::kPath, withPlaceholders({"メッセージがありません"}));
    if (emptyNotice_) place(this, emptyNotice_, getLayerSize().center());
    // Until the list is known.
    if (emptyNotice_) emptyNotice_->setVisible(false);

    initToolbar();
    normalViewSize_ = table_->getViewSize();
    deletionViewSize_ = {normalViewSize_.width,
                         normalViewSize_.height - (toolbar_ ? toolbar_->getContentSize().height : 0)};

    // Behind the change's cover nothing shows yet: the list is read and its rows made in the next frame, so that no
    // frame both decodes the screen's pictures and reads a long history.
    const Navigator* scene = getParentScene();
    if (scene && scene->isChanging()) return inNextFrame(kListTimer, [this] { showFirstList(); });
    showFirstList();
}

void LayerMessage::inNextFrame(const char* key, std::function<void()> work) {
    // A timer set before this frame's round of timers runs in it, and one set by a timer waits for the next round.
    scheduleOnce(key, 0,
                 [this, key, work = std::move(work)](float) { scheduleOnce(key, 0, [work](float) { work(); }); });
}

void LayerMessage::showFirstList() {
    takeList();
    table_->prepareEnterAnimation();
    // Asked only now, so that storing the answer does not fall in the frame that reads the list.
    fetchAll();
}

void LayerMessage::takeList() {
    RefList<MessageModel> toMe = stores::messages()->getMessageModelsByType(DisplayType::ExceptMe);
    markShown(toMe);
    if (isDeletionMode_) return;
    showList(tab_ == Tab::ToMe ? std::move(toMe) : stores::messages()->getMessageModelsByType(DisplayType::All));
}

/// They count as read from now on, but keep their new marks for this visit.
void LayerMessage::markShown(const RefList<MessageModel>& messages) {
    std::vector<std::string> unregistered;
    for (const MessageModel* message : messages) {
        if (!isMine(*message) && registered_.insert(message->getMessageID()).second)
            unregistered.push_back(message->getMessageID());
    }
    ShownManager::getInstance()->add(ShownType::Message, unregistered);
}

void LayerMessage::fetchAll() {
    // In the frame after the answer is stored, which a long history takes most of.
    const auto fetched = [this] { inNextFrame(kFetchedTimer, [this] { takeList(); }); };
    send({requests::messageList(MessageList::ExceptMine), requests::messageList(MessageList::All)},
         {.done = fetched, .resourcesChanged = fetched, .dialog = ErrorDialog::None, .overlay = false});
}

void LayerMessage::didAppear() {
    table_->startEnterAnimation();
}

bool LayerMessage::isSeen(const MessageModel& message) const {
    return seen_.contains(message.getMessageID());
}

void LayerMessage::didTapTab(Tab tab) {
    if (tab == tab_ || isSliding() || isDeletionMode_) {
        showTabStates(isDeletionMode_);
        return;
    }
    tab_ = tab;
    showTabStates(false);
    reloadShownList();
    table_->prepareEnterAnimation();
    table_->startEnterAnimation();
}

void LayerMessage::reloadShownList() {
    showList(stores::messages()->getMessageModelsByType(displayTypeOf(static_cast<int>(tab_))));
}

void LayerMessage::showList(RefList<MessageModel> messages) {
    shown_ = std::move(messages);
    selected_.clear();
    table_->reloadData();
    if (emptyNotice_) emptyNotice_->setVisible(shown_.empty());
}

Size LayerMessage::countCellContentSize(const std::string& text) {
    return {MessageUnit::kWidth, MessageUnit::countCellHeight(text, MessageUnit::measureWidth())};
}

Size LayerMessage::tableCellSizeForIndex(engine::TableView*, int index) {
    if (index < 0 || index >= std::ssize(shown_)) return {};
    return {MessageUnit::kWidth, heights_.of(shown_[index]->getMessage())};
}

engine::TableViewCell* LayerMessage::tableCellAtIndex(engine::TableView* table, int index) {
    MessageModel* message = shown_[index];
    auto* cell = table->dequeueCell<MessageUnit>();
    if (cell) {
        cell->updateUnitParts(message, index);
    } else {
        const Rect area{0, tableHome_.y - table->getViewSize().height, table->getViewSize().width,
                        table->getViewSize().height};
        // In the screen's own space, which is the world's once it has arrived.
        cell = MessageUnit::createWithMessageModel(message, area, index, this);
        if (!cell) return nullptr;
    }
    // Every row, new or reused, shows the checks as they stand: a new one could otherwise hide a checked message.
    if (isDeletionMode_) cell->refreshSelectInfo();
    cell->setDelegate(this);
    cell->showPartition(index != std::ssize(shown_) - 1);
    cell->showNew(!isMine(*message) && !isSeen(*message));
    return cell;
}

void LayerMessage::didTapMessageButton(MessageUnit* cell, MessageModel* message) {
    if (!message) return;
    updateNotReadCountCell(cell, *message);
    reply(message, true);
}

void LayerMessage::updateNotReadCountCell(MessageUnit* cell, const MessageModel& message) {
    if (isSeen(message)) return;
    seen_.insert(message.getMessageID());
    if (cell) cell->showNew(false);
}

void LayerMessage::didFriendApplicationFlowSendMessage() {
    reloadShownList();
}

void LayerMessage::didFinishTableViewRemoveCells(KRTTableView*, std::vector<int>) {
    reloadShownList();
}
