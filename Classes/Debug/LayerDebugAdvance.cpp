/*
 * Offers a column that mixes two kinds of entry: some put another test layer in the place of this
 * one, the others act at once and leave the menu showing. The latter capture nothing, since they
 * work through the shared UserConfig and static functions of CommonUtility.
 */
#include "Debug/LayerDebugAdvance.h"

#include "Debug/LayerDebugChangeUser.h"
#include "Debug/LayerDebugParticle.h"
#include "Debug/LayerDebugStoryParticle.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/UserConfig.h"

bool LayerDebugAdvance::init() {
    if (!LayerDebugBase::init()) return false;
    addTextMenu({
        {"Change User", [this] { open<LayerDebugChangeUser>(this); }},
        {"Reset Tutorial phase2", [] { UserConfig::getInstance()->resetFirstAccess(); }},
        {"Clear cache", [] { CommonUtility::clearCache(); }},
        {"Particle Effect", [this] { open<LayerDebugParticle>(this); }},
        {"Story Particle List", [this] { open<LayerDebugStoryParticle>(this); }},
        {"Copy AdvertisingID", [] { CommonUtility::copyToClipboard(CommonUtility::getAdvertisingID()); }},
        {"Copy UUID", [] { CommonUtility::copyToClipboard(CommonUtility::getUUID()); }},
    });
    return true;
}
