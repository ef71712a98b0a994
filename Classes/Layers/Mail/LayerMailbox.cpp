/*
 * Shows the player's letters in a scrolling list and opens the touched one above it. The tab,
 * sender and search fields decide which letters are fetched; after a change to them
 * updateMailboxList must run, since it refills mails_, from which the table reads its rows. A
 * touch clears the letter's unread mark, reports the reading first if the mission for it is open,
 * and then opens the letter. The open letter reports a taken present back, and the touched row is
 * repainted.
 */
#include "Layers/Mail/LayerMailbox.h"

#include <algorithm>
#include <ranges>

#include "BaseClasses/Arrangement.h"
#include "BaseClasses/UIGenerator.h"
#include "Layers/Mail/MailCell.h"
#include "Layers/Mail/MailDetailPopup.h"
#include "Layers/Shared/TutorialBaseLayer.h"
#include "Models/Mail/MailRequests.h"
#include "Models/ModelListener.h"
#include "Models/ModelManager.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/ShownManager.h"
#include "UtilClasses/UserConfig.h"
#include "engine/scene/Director.h"
#include "layouts/mail/mail.h"

namespace {

constexpr auto kGuide = UserConfig::TutorialFirstAccessType::MailTop;
using ListPlaces = layout::mail::ListPlaces;
constexpr int kReadingMission = 8;

MailModelManager* store() {
    return ModelManager::getInstance()->getMailModelManager();
}

}  // namespace

// Only the receipt times are compared, and the stable sort leaves equal times in the order the
// store gave them. Times 30, 50, 30 become 50, then the first 30, then the last.
void LayerMailbox::sortMails(RefList<MailModel>& mails) {
    std::ranges::stable_sort(mails, [](const RefPtr<MailModel>& a, const RefPtr<MailModel>& b) { return sort(a, b); });
}

std::vector<std::string> LayerMailbox::picturesAtOpen() {
    // Its layouts' pictures, the background's among them, come with the screen's own list (`screen=Mailbox`).
    std::vector<std::string> pictures = TutorialBaseLayer::picturesOfDueGuide(kGuide);
    // The same query as the one the screen opens with, sorted the same way, so the first letters
    // here are the rows the player sees first.
    RefList<MailModel> mails = store()->getMails(MailType::All, MailModelManager::kAnyCharacter, SearchType::None);
    sortMails(mails);
    // The cast drops the fraction and the added one covers a row that is partly in view: a height
    // of 1000 with rows of 150 gives 6, then 7.
    const auto rows =
        static_cast<std::size_t>(engine::Director::getInstance()->getVisibleSize().height / MailCell::kSize.height) + 1;
    for (const RefPtr<MailModel>& mail : mails | std::views::take(rows))
        std::ranges::move(MailCell::picturesOf(*mail), std::back_inserter(pictures));
    return pictures;
}

bool LayerMailbox::initWithParentScene(Navigator* scene) {
    if (!BaseLayerMain::initWithParentScene(scene)) return false;
    setCommonLayerConfig(kCommonFrame);
    addLayoutIn(this, layout::mailbox::Background::kPath, {{}, getLayerSize()});
    // The header made here must exist before initMailboxList, which measures the table's height
    // from its lower edge, and before updateTabStatus, which paints its buttons.
    initTabButton();
    initSelectButton();
    initSearchButton();
    initMailboxList();
    updateTabStatus(MailType::All);
    // The rows are made with the screen, out of sight, rather than in a frame of the change that brings it.
    updateMailboxList();
    return true;
}

void LayerMailbox::initMailboxList() {
    emptyDialog_ = UIGenerator::create("layout/common/common_character_dialog.json",
                                       withPlaceholders({"手紙は来てないみたいだな。"}));
    if (emptyDialog_) {
        emptyDialog_->setAnchorPoint(anchor::kMiddle);
        emptyDialog_->setPosition(getContentRect().center());
        emptyDialog_->setVisible(false);
        addChild(emptyDialog_);
    }
    const Rect& content = getContentRect();
    // The table fills the content from its foot up to the header, less the gap. With the header's
    // lower edge at 900, the content starting at 100 and a gap of 10, it is 790 high.
    const float top = header_ ? header_->getBoundingBox().minY() : content.maxY();
    const float gap = spotRect(ListPlaces::kPath, ListPlaces::kUnderHeader, {}).origin.y;
    tableView_ = KRTTableView::create(this, {content.size.width, top - content.minY() - gap});
    tableView_->setPosition(content.origin);
    tableView_->setDelegate(this);
    tableView_->setKRTTableViewDelegate(this);
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::CellSlideIn);
    addChild(tableView_);
}

void LayerMailbox::willAppear() {
    setTitleBar("レターBOX");
    updateMailboxList();
}

void LayerMailbox::didAppear() {
    // Set before the update below, which starts the entrance only when this flag is true.
    hasAppeared_ = true;
    updateTabStatus(tab_);
    updateMailboxList();
    // The guide lights the top row and is about a present, so it waits for a visit where the
    // newest listed letter brings one.
    if (!mails_.empty() && mails_.front()->getPresentFlg() && !UserConfig::getInstance()->getFirstAccess(kGuide))
        showGuide();
}

void LayerMailbox::onExit() {
    // If the screen is entered again, its rows are again held back until didAppear.
    hasAppeared_ = false;
    // The letter belongs to this screen, and goes with it.
    if (letter_) letter_->remove();
    BaseLayerMain::onExit();
}

void LayerMailbox::updateMailboxList() {
    // mails_ is replaced before reloadData, because the table takes its row count and contents
    // from it.
    mails_ = store()->getMails(tab_, sender_, search_);
    sortMails(mails_);
    if (emptyDialog_) emptyDialog_->setVisible(mails_.empty());
    tableView_->reloadData();
    tableView_->prepareEnterAnimation();
    if (hasAppeared_) tableView_->startEnterAnimation();
}

void LayerMailbox::didFinishTableViewExitAnimation(KRTTableView*) {
    updateMailboxList();
    // Replaces the slide chosen in initMailboxList, so rows that follow an exit fade in.
    tableView_->setEnterAnimationType(KRTTableView::EnterAnimationType::FadeIn);
    tableView_->startEnterAnimation();
}

Size LayerMailbox::cellSizeForTable(engine::TableView*) {
    return MailCell::kSize;
}

engine::TableViewCell* LayerMailbox::tableCellAtIndex(engine::TableView* table, int index) {
    // A reused cell may still carry another letter's marks, so the setters below run for new and
    // reused cells alike.
    auto* cell = table->dequeueCell<MailCell>();
    if (!cell) cell = MailCell::create();
    if (!cell) return nullptr;
    const MailModel& mail = *mails_[index];
    cell->setTitle(mail.getTitle());
    // Despite its name, getReadFlg is true while the letter is unread; tableCellTouched sets it to
    // false.
    cell->setIsUnread(mail.getReadFlg());
    cell->setCharacterIcon(mail.getCharacterId());
    cell->setPresentStatus(MailCell::presentStatusOf(mail));
    cell->setMailBackground(mail.getCharacterId());
    cell->setReceivedDate(
        CommonUtility::getDateFromTimestamp(mail.getReceiptDate(), CommonUtility::DateFormat::YearMonthDayDotted));
    return cell;
}

void LayerMailbox::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (cell->getIdx() < 0 || cell->getIdx() >= std::ssize(mails_)) return;
    touchedIndex_ = cell->getIdx();
    // Holds its own reference, so the letter stays alive even if mails_ is refilled.
    const RefPtr<MailModel> mail = mails_[touchedIndex_];
    if (mail->getReadFlg()) {
        ShownManager::getInstance()->add(ShownManager::ShownType::Letter, mail->getMailId());
        ModelListener::tellMenuCountChanged();
        // The loop goes on after a match, so each entry with this mail id loses its mark. An entry
        // without a cell has only its model changed.
        for (int index = 0; index < std::ssize(mails_); ++index) {
            if (mails_[index]->getMailId() != mail->getMailId()) continue;
            mails_[index]->setReadFlg(false);
            if (auto* shown = dynamic_cast<MailCell*>(table->cellAtIndex(index))) shown->setIsUnread(false);
        }
    }
    checkOpenMail(mail);
}

void LayerMailbox::checkOpenMail(MailModel* mail) {
    // The server hears of a reading only while it still counts for the newcomers' mission.
    if (!ModelManager::getInstance()->getNewcomerModelManager()->isOpenMission(kReadingMission)) return openMail(mail);
    const RefPtr<MailModel> held = mail;
    // The letter opens whether the request is done or cancelled, and no error dialog is asked for.
    // The captured reference keeps the letter alive until then.
    const auto open = [this, held] { openMail(held); };
    send({requests::readLetter(mail->getUserMailId()), Request::getRequestParam(action::kNewcomerTop),
          Request::getRequestParam(action::kGetPresent)},
         {.done = open, .cancelled = open, .dialog = ErrorDialog::None});
}

void LayerMailbox::openMail(MailModel* mail) {
    // One letter at a time: a second touch while one is open does nothing.
    if (letter_) return;
    auto* letter = MailDetailPopup::create(mail);
    if (!letter) return;
    letter->setDidReceivePresentCallback(engine::guarded(this, [this](Node*) { didReceivePresent(); }));
    letter->show(getParentScene());
    letter_ = letter;
}

// Only the cell is repainted here. MailDetailPopup has already changed the model, so later reloads
// show the same mark.
void LayerMailbox::didReceivePresent() {
    if (auto* cell = dynamic_cast<MailCell*>(tableView_->cellAtIndex(touchedIndex_)))
        cell->setPresentStatus(MailCell::PresentStatus::Received);
}

void LayerMailbox::showGuide() {
    // The table's upper edge less one row is the foot of the first row: 100 + 800 - 150 = 750,
    // before the layout's offset is added.
    const float top = tableView_->getPosition().y + tableView_->getViewSize().height;
    TutorialBaseLayer::showOverRow(
        kGuide, getParentScene(), this, getLayerSize(),
        {0, top - MailCell::kSize.height + spotRect(ListPlaces::kPath, ListPlaces::kLitRow, {}).origin.y,
         MailCell::kSize.width, MailCell::kSize.height});
}

void LayerMailbox::finishedTutorial() {
    UserConfig::getInstance()->completedFirstAccess(kGuide);
}
