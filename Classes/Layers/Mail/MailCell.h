#pragma once

#include "Models/Mail/MailModel.h"
#include "UtilClasses/Prelude.h"
#include "engine/ui/TableView.h"
#include "layouts/mail/mail.h"

/// A row of the letter box: the sender's paper and face, the title, the day it came, and marks for unread and for a
/// present.
class MailCell final : public engine::TableViewCell {
public:
    enum class PresentStatus { None = 0, Waiting = 1, Received = 2 };

    static constexpr Size kSize = layout::mailbox::Cell::kSize;

    static MailCell* create() { return engine::makeWith<MailCell>(&MailCell::initWithLayout); }
    /// What a row of this letter shows besides its layout: the sender's paper, the face if he is known, and the mark
    /// of a present still waiting.
    static std::vector<std::string> picturesOf(const MailModel& mail);
    static PresentStatus presentStatusOf(const MailModel& mail);

    void setTitle(const std::string& title);
    void setReceivedDate(const std::string& date);
    void setIsUnread(bool isUnread);
    void setPresentStatus(PresentStatus status);
    /// An unknown character leaves the face as it was.
    void setCharacterIcon(int characterId);
    void setMailBackground(int characterId);

private:
    bool initWithLayout();
};
