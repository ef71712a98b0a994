/*
 * Runs the deletion mode of the message list. The edit button turns the mode on, which raises the
 * toolbar and moves the table aside, and the rows then report their checks as indexes into
 * `shown_`. Confirming sends the deletions together with a new request for both lists, and the
 * answer animates the checked rows away. The table takes its deletion size and fresh rows only
 * after its slide has ended, while the toolbar's running action tells the rest of the class that a
 * change is under way.
 */
#include <algorithm>

#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/EasyPopup.h"
#include "BaseClasses/Placement.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Tags.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Message/LayerMessage.h"
#include "Models/Message/MessageRequests.h"
#include "UtilClasses/Print.h"
#include "engine/actions/Actions.h"
#include "layouts/message/message.h"

namespace act = engine::act;

namespace {

using Tabs = layout::message::MessageTabs;
using Toolbar = layout::message::MessageToolbar;
using Confirm = layout::message::MessageDeleteConfirm;

constexpr float kToolbarSeconds = 0.5f;
// Shorter than the toolbar's time: `isSliding` watches the toolbar alone, so the table's move has
// to be over by the time the toolbar stops.
constexpr float kTableSeconds = 0.45f;
/// How far the table moves right to uncover the check boxes.
constexpr float kCheckBoxStrip = 90;
constexpr int kSlideTag = 1;
constexpr char kDeleteOff[] = "message/message_button_delete_off.png";
constexpr char kDeleteOn[] = "message/message_button_delete_on.png";

engine::Action* slide(float seconds, Vec2 to) {
    return act::easeOut(act::moveTo(seconds, to), 1.0f);
}

}  // namespace

void LayerMessage::initToolbar() {
    toolbar_ = UIGenerator::create(Toolbar::kPath);
    if (!toolbar_) return;
    // Hung by its top edge from the foot of the content area, so it starts wholly below it. With
    // the foot at 100 and a height of 80, the top rests at 100 and `enterDeletionMode` raises it
    // to 180.
    place(this, toolbar_, {0, getContentRect().minY()}, anchor::kTopLeft);
    onTap(toolbar_, Toolbar::kCancel, [this] { didTapCancelBtn(); });
    onTap(toolbar_, Toolbar::kRemove, [this] { didTapRemoveBtn(); });
}

bool LayerMessage::isSliding() const {
    return toolbar_ && toolbar_->getNumberOfRunningActions() > 0;
}

void LayerMessage::showTabStates(bool inDeletionMode) {
    // In the deletion mode neither tab is lit, but `tab_` keeps its value, so leaving the mode
    // lights the former tab again.
    setToggled(tabs_, Tabs::kToMe, !inDeletionMode && tab_ == Tab::ToMe);
    setToggled(tabs_, Tabs::kAll, !inDeletionMode && tab_ == Tab::All);
    if (auto* button = findByTag<KRTButton>(tabs_, Tabs::kDelete)) {
        const char* picture = inDeletionMode ? kDeleteOn : kDeleteOff;
        button->changeSprite(picture, picture, "");
    }
}

void LayerMessage::didTapEditBtn() {
    if (isSliding()) return;
    if (isDeletionMode_) {
        showTabStates(false);
        backNormalModel();
    } else {
        enterDeletionMode();
    }
}

void LayerMessage::enterDeletionMode() {
    selected_.clear();
    // Set before the slide, whose closing reload makes rows that show their check boxes only if
    // this flag is on.
    isDeletionMode_ = true;
    showTabStates(true);
    if (toolbar_) {
        toolbar_->stopAllActions();
        toolbar_->runAction(slide(kToolbarSeconds, {0, getContentRect().minY() + toolbar_->getContentSize().height}));
    }
    slideTable(tableHome_.x + kCheckBoxStrip, deletionViewSize_);
}

void LayerMessage::backNormalModel() {
    // Cleared before the reload below, because `tableCellAtIndex` reads it for each row it hands
    // out.
    isDeletionMode_ = false;
    table_->setViewSize(normalViewSize_);
    table_->reloadData();
    if (toolbar_) {
        toolbar_->stopAllActions();
        toolbar_->runAction(slide(kToolbarSeconds, {0, getContentRect().minY()}));
    }
    // To the home position whatever the table's place now, so that an early or repeated cancel cannot shift it.
    slideTable(tableHome_.x, normalViewSize_, [this] { showTabStates(false); });
}

void LayerMessage::slideTable(float x, Size viewSize, std::function<void()> done) {
    // Only the slide is replaced: the table's own entrance, which gives it back its touches, runs on.
    table_->stopActionByTag(kSlideTag);
    // Size, reload and `done` wait for the end of the move. A slide stopped halfway drops them
    // too, so a cancel during the opening does not end with the shortened view.
    engine::Action* move = act::sequence({slide(kTableSeconds, {x, tableHome_.y}), act::call([this, viewSize, done] {
                                              table_->setViewSize(viewSize);
                                              table_->reloadData();
                                              if (done) done();
                                          })});
    move->setTag(kSlideTag);
    table_->runAction(move);
}

void LayerMessage::configSelectedVector(bool selected, int rowIndex) {
    if (selected) {
        selected_.push_back(rowIndex);
        return;
    }
    // The indexes stand in the order of checking, not of the rows, so the entry is looked up by
    // value: after checking 4 and then 1, unchecking 4 leaves 1.
    const auto found = std::ranges::find(selected_, rowIndex);
    if (found == selected_.end()) {
        LOG_ERROR("削除予定のindexがみつからなかった");
        return;
    }
    selected_.erase(found);
}

void LayerMessage::didTapRemoveBtn() {
    Popup* popup = Popup::open<Confirm>("メッセージを削除します");
    if (!popup) return;
    popup->hideCloseButton();
    popup->closeOnTap(Confirm::kCancel);
    popup->closeOnTap(Confirm::kDelete, engine::guarded(this, [this] { doDeleteMsg(); }));
}

void LayerMessage::doDeleteMsg() {
    VariantList batch;
    for (const int index : selected_) {
        if (index < 0 || index >= std::ssize(shown_)) continue;
        batch.push_back(requests::deleteMessage(shown_[index]->getMessageID()));
    }
    // Both lists are fetched again in the same batch, because `reloadShownList` reads the stored
    // messages once the rows have gone.
    batch.push_back(requests::messageList(MessageList::ExceptMine));
    batch.push_back(requests::messageList(MessageList::All));
    send(std::move(batch), {.done = [this] { didDeleteMessage(); }});
}

void LayerMessage::didDeleteMessage() {
    // `selected_` and `shown_` must stay unchanged up to here, for the indexes refer to the rows
    // as they were checked. The end of the animation reloads the list and clears the checks.
    table_->removeCellsByAnimation(selected_);
    if (EasyPopup* done = EasyPopup::createMsgDeleted()) done->show();
}
