#pragma once

#include "UtilClasses/ProductionManager/Catalogue.h"
#include "UtilClasses/ProductionManager/EffectIds.h"
#include "UtilClasses/ProductionManager/SSEffect.h"
#include "UtilClasses/ProductionManager/SSEffectInfo.h"

/// Makes the full-screen effects of the effect catalogue.
class SSEffectManager {
public:
    static SSEffectManager* getInstance();

    /// A new effect, not yet playing. Never null: an unknown id shows nothing and ends at once.
    SSEffect* getEffect(int effectId, bool skippable) const;
    bool hasEffect(int effectId) const { return effectInfos_.contains(effectId); }
    /// The pictures of `getEffect(effectId)`, for decoding them before it is made.
    std::vector<std::string> getPictures(int effectId) const;
    /// From the catalogue's repeats to the number of plays.
    static int convertLoopCount(int loopCount) { return loopCount + 1; }
    /// Reads the catalogue. The first `getInstance` does so.
    void loadMaster();

private:
    SSEffectManager() { loadMaster(); }

    Catalogue<SSEffectInfo> effectInfos_;
};
