#pragma once

#include "Models/Store/Record.h"

/// A short story that is played once, when the player enters a place.
class EntryFlashModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setEntryFlashId(getInt(entry, "entry_flash_id", -1));
        setLocation(getInt(entry, "location", -1));
        setChapterId(getInt(entry, "chapter_id", -1));
        setTicketId(getInt(entry, "ticket_id", -1));
        setAction(getString(entry, "action"));
        setStart(getInt(entry, "start"));
        setEnd(getInt(entry, "end"));
    }

    PROPERTY(int, EntryFlashId, -1);
    /// The id of the sale, gacha or event that it belongs to.
    PROPERTY(int, Location, -1);
    PROPERTY(int, ChapterId, -1);
    PROPERTY(int, TicketId, -1);
    /// The link to follow when it ends.
    PROPERTY(std::string, Action);
    PROPERTY(int, Start);
    PROPERTY(int, End);
};
