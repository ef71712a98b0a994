#pragma once

#include "Models/Mail/MailModel.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Store/Master.h"

/// The letter master and the player's letters. One outside its period is in no result. Whether a letter has been read
/// is known to the device, not to the server.
class MailModelManager final : public AnswerStore {
public:
    enum class MailType { All = 0, Main = 1, Event = 2 };
    enum class SearchType { None = 0, Unread = 1, PresentWaiting = 2 };
    static constexpr int kAnyCharacter = -1;

    MailModelManager();

    std::map<int, RefPtr<MailModel>> getMailModelMap() { return master_.availableById(); }
    /// The master's own record, or null.
    MailModel* getMailById(int letterId) { return recordAt(getMailModelMap(), letterId); }

    /// In the server's order.
    RefList<MailModel> getOwnMails();
    RefList<MailModel> getMails(MailType type, int characterId, SearchType search);
    int getNotReadCount();
    /// The ids of the presents last taken from a letter.
    std::vector<int> getReceiveMailPresents() const;

private:
    Master<MailModel> master_{"letter/json/letter.json", &MailModel::getMailId};
};
