#pragma once

#include "Models/Store/Record.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// What entering an event offers.
class ScenarioEventTopModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry) {
        setFirstEntryFlg(getBool(entry, out::kFirstEntryFlg));
        setEntryTicketID(getInt(entry, out::kEntryTicketId));
        setEntryChapterID(getInt(entry, out::kEntryChapterId));
        setAppealID(getInt(entry, out::kAppealId));
    }

    /// Entering now earns the limited bonus.
    PROPERTY(bool, FirstEntryFlg);
    /// The story before the first choice of a partner; there is none when either id is -1.
    PROPERTY(int, EntryTicketID, -1);
    PROPERTY(int, EntryChapterID, -1);
    PROPERTY(int, AppealID, -1);
};
