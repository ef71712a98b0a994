/*
 * Holds a letter in two parts: what the master says, filled by `setDataFromMap`, and what is true
 * for one player. `create` copies only the first part, so that the player's values can be set on
 * the copy and the master's record stays unchanged.
 */
#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/ShownText.h"

/// A letter from a character.
class MailModel final : public Ref {
public:
    /// A copy of what the master says; the player's fields keep their defaults.
    static MailModel* create(const MailModel* source) {
        auto* copy = engine::make<MailModel>();
        // A field added to `setDataFromMap` needs a line here as well, or the player's letters
        // would show its default.
        copy->setMailId(source->getMailId());
        copy->setCharacterId(source->getCharacterId());
        copy->setTitle(source->getTitle());
        copy->setText(source->getText());
        copy->setPresentFlg(source->getPresentFlg());
        copy->setEventFlg(source->getEventFlg());
        copy->setStart(source->getStart());
        copy->setEnd(source->getEnd());
        return copy;
    }

    void setDataFromMap(const VariantMap& entry) {
        setMailId(getInt(entry, "id"));
        setCharacterId(getInt(entry, "chara_mst_id"));
        // Title and text are cut once, on reading, so every copy made from this record has the cut
        // text too.
        setTitle(ShownText::cut(getString(entry, "title"), ShownText::kTitle));
        setText(ShownText::cut(getString(entry, "text"), ShownText::kLetter));
        setPresentFlg(getBool(entry, "present_flg"));
        setEventFlg(getBool(entry, "event_flg"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, MailId, -1);
    PROPERTY(int, CharacterId, -1);
    PROPERTY(std::string, Title);
    PROPERTY(std::string, Text);
    PROPERTY(bool, PresentFlg);
    PROPERTY(bool, EventFlg);
    PROPERTY(int, Start, -1);
    PROPERTY(int, End, -1);
    // From here on the fields belong to the player's copy, and `getOwnMails` sets them.
    PROPERTY(int, UserMailId, -1);
    /// True while the letter is UNREAD.
    PROPERTY(bool, ReadFlg);
    // This does not tell whether the letter has a present at all, so read it together with
    // `PresentFlg`.
    PROPERTY(bool, NotReceivePresentFlg);
    PROPERTY(int, ReceiptDate, -1);
};
