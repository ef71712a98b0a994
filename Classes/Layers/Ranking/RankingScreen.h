#pragma once

#include "ScreenKit/BaseLayerMain.h"

class RankingListModel;

/// What the two ranking screens share: a tap on a ranked player opens her status page.
class RankingScreen : public BaseLayerMain {
public:
    /// The player's own row.
    static bool isPlayer(const RankingListModel& user);

protected:
    /// The player's own page for her own row, another player's page for anyone else's.
    void openStatus(const RankingListModel& user);
};
