/*
 * Stores the player's letters and the presents received from them in two tables, and builds the
 * letters to show from the first. `getOwnMails` joins each row with the master's text and with the
 * read state from `ShownManager`; `getMails` filters that list and `getNotReadCount` counts what
 * is left. The letters are made anew at each call, so a value set on one reaches neither the table
 * nor the next list.
 */
#include "Models/Mail/MailModelManager.h"

#include "Models/Model.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"
#include "UtilClasses/ShownManager.h"

namespace {

Table letters() {
    return Model::table(Model::TableType::MailModelList);
}

Table letterPresents() {
    return Model::table(Model::TableType::ReceivedMailPresent);
}

// The server's "read_flg" is stored here, but `getOwnMails` does not use it.
void saveLetter(const VariantMap& data) {
    letters().rewriteRowByRow(getList(data, out::kLetterList), {{"letter_id", out::kLetterMstId},
                                                                {"user_letter_id", out::kUserLetterId},
                                                                {"read_flg", out::kReadFlg},
                                                                {"not_receive_present_flg", out::kGetPresentFlg},
                                                                {"receipt_date", out::kReceiptDate}});
}

void saveLetterPresent(const VariantMap& data) {
    letterPresents().rewrite(
        getList(data, out::kPresentList),
        {{"present_id", out::kPresentId}, {"item_id", out::kItemMstId}, {"item_count", out::kItemCount}});
}

}  // namespace

MailModelManager::MailModelManager() {
    stores(action::kLetter, saveLetter);
    stores(action::kLetterPresent, saveLetterPresent);
}

RefList<MailModel> MailModelManager::getOwnMails() {
    const auto available = getMailModelMap();
    RefList<MailModel> mails;
    // The letters come in the order of the table's rows, not by letter id.
    for (const Variant& element : letters().rows("order by rowid")) {
        const VariantMap& row = element.asMap();
        const MailModel* source = recordAt(available, getInt(row, "letter_id"));
        // A row whose letter is not among the available ones is skipped, so it is missing from the
        // unread count too.
        if (!source) continue;
        // Each row gets its own copy, because two rows may name the same letter with different
        // user ids and dates.
        MailModel* mail = mails.emplace_back(MailModel::create(source));
        mail->setUserMailId(getInt(row, "user_letter_id"));
        // Despite its name, the column is set once the present has been received.
        mail->setNotReceivePresentFlg(!getBool(row, "not_receive_present_flg"));
        mail->setReceiptDate(getInt(row, "receipt_date"));
        // The shown state goes by the letter's id, not the player's, so two copies of one letter
        // become read together. The flag is turned round because it means unread.
        mail->setReadFlg(!ShownManager::getInstance()->isShown(ShownManager::ShownType::Letter, mail->getMailId()));
    }
    return mails;
}

RefList<MailModel> MailModelManager::getMails(MailType type, int characterId, SearchType search) {
    return recordsWhere(getOwnMails(), [=](const MailModel* mail) {
        // The test names the type that the letter does not belong to: an event letter is dropped
        // when `Main` is asked for, and any other when `Event` is. `All` equals neither, so it
        // lets both through.
        if (type == (mail->getEventFlg() ? MailType::Main : MailType::Event)) return false;
        if (characterId != kAnyCharacter && mail->getCharacterId() != characterId) return false;
        if (search == SearchType::Unread) return mail->getReadFlg();
        // A search other than these two accepts every letter that got this far. A waiting present
        // needs both flags, since a letter without a present can also count as not received.
        return search != SearchType::PresentWaiting || (mail->getPresentFlg() && mail->getNotReceivePresentFlg());
    });
}

// The count is not kept anywhere: each call builds and filters the whole list.
int MailModelManager::getNotReadCount() {
    return static_cast<int>(getMails(MailType::All, kAnyCharacter, SearchType::Unread).size());
}

// The ids are those that the last stored present answer left in the table, in ascending order.
std::vector<int> MailModelManager::getReceiveMailPresents() const {
    return intsFrom(letterPresents().rows("order by present_id"), "present_id");
}
