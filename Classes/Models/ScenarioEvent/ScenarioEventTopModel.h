#pragma once

#include "Models/Store/Record.h"

/// What entering an event offers.
class ScenarioEventTopModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setFirstEntryFlg(getBool(entry, "first_entry_flg"));
        setEntryTicketID(getInt(entry, "entry_ticket_id"));
        setEntryChapterID(getInt(entry, "entry_chapter_id"));
        setAppealID(getInt(entry, "appeal_id"));
    }

    /// Entering now earns the limited bonus.
    PROPERTY(bool, FirstEntryFlg);
    /// The story before the first choice of a partner; there is none when either id is -1.
    PROPERTY(int, EntryTicketID, -1);
    PROPERTY(int, EntryChapterID, -1);
    PROPERTY(int, AppealID, -1);
};
