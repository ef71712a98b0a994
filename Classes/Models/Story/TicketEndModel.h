#pragma once

#include "Models/Store/Record.h"

/// What an answer says about the end of a ticket or mission. A number that it did not give is -1.
class TicketEndModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& entry);

    /// The rewards to announce, under the answer's own keys. "total_love_p_c" holds the whole answer.
    PROPERTY(VariantMap, TickEndPopupValueMap);
    PROPERTY(std::string, TicketEndText);
    PROPERTY(int, AppealImageID, -1);
    PROPERTY(int, TicketEndBannerID, -1);
    PROPERTY(int, ChapterOrder, -1);
    PROPERTY(int, TicketOrder, -1);
    PROPERTY(int, TicketTotal, -1);
    PROPERTY(bool, IsInMissonTicketIntroduction);
    PROPERTY(bool, IsInMissonTicketZero);
    PROPERTY(bool, IsInMissonPresentBox);
};
