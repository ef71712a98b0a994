#pragma once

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
    /// What a row of the character's letter shows besides its layout: the paper, and the face if he is known.
    static std::vector<std::string> picturesOf(int characterId);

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
