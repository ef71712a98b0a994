/*
 * Gathers the rules of the features into one Rules object by passing it through their add
 * functions in turn, then checks it and returns it. A new feature takes part once its add function
 * is called here, at a place that suits what it depends on.
 */
#include "server/features/Features.h"

#include "server/features/DailyGifts.h"
#include "server/features/EventGacha.h"
#include "server/features/EventHome.h"
#include "server/features/EventMakeup.h"
#include "server/features/EventShop.h"
#include "server/features/EventStory.h"
#include "server/features/Gacha.h"
#include "server/features/Items.h"
#include "server/features/Keepsakes.h"
#include "server/features/Letters.h"
#include "server/features/MiniGame.h"
#include "server/features/Newcomer.h"
#include "server/features/Notices.h"
#include "server/features/PresentBox.h"
#include "server/features/Profile.h"
#include "server/features/ScenarioEvent.h"
#include "server/features/Shop.h"
#include "server/features/StatusPage.h"
#include "server/features/Wardrobe.h"
#include "server/features/social/Ranking.h"
#include "server/features/social/Social.h"
#include "server/features/story/Story.h"

namespace server {

Rules gameRules() {
    // Hooks and additions run in this order, so a feature comes after those it builds on.
    Rules rules;
    addProfileRules(rules);
    addItemRules(rules);
    addWardrobeRules(rules);
    addStatusPageRules(rules);
    addShopRules(rules);
    addPresentBoxRules(rules);
    addKeepsakeRules(rules);
    addGachaRules(rules);
    addEventGachaRules(rules);
    addLetterRules(rules);
    addStoryRules(rules);
    addDailyGiftRules(rules);
    addMiniGameRules(rules);
    addNewcomerRules(rules);
    addNoticeRules(rules);
    addSocialRules(rules);
    addRankingRules(rules);
    // Comes before the event story, whose hook for new accounts reads the partner from the
    // scenario event's entry and seeds nothing without one.
    addScenarioEventRules(rules);
    addEventStoryRules(rules);
    addEventHomeRules(rules);
    addEventMakeupRules(rules);
    addEventShopRules(rules);
    // Stays after the last feature, so that the check sees the complete set of rules.
    rules.checkProtocol();
    return rules;
}

}  // namespace server
