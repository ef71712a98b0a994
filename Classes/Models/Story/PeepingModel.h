#pragma once

#include "Models/Store/AnswerStore.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/AnswerKeys.h"

/// The ticket that the player may read outside the main story: a preview, or the story of a newly chosen partner.
class PeepingModel final : public AnswerStore {
public:
    PeepingModel() { stores(action::kPeeping, &PeepingModel::savePeepingInfo); }

    PROPERTY(int, TicketMstID, -1);
    PROPERTY(int, ChapterMstID, -1);
    /// The review reminder to show first; -1 for none.
    PROPERTY(int, ReviewID, -1);

private:
    void savePeepingInfo(const VariantMap& data) {
        setTicketMstID(getInt(data, out::kTicketMstId, -1));
        setChapterMstID(getInt(data, out::kChapterMstId, -1));
        setReviewID(getInt(data, out::kReviewingId, -1));
    }
};
