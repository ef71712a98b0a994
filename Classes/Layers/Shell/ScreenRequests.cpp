/*
 * Builds request parameters and hands them back to the caller as single entries or ordered lists.
 * The small get helpers wrap an action, with or without one key and value, and the batches are put
 * together from them. Some entries depend on stored models: tutorial progress, an open scenario
 * event and the round campaigns each decide whether something is added.
 */
#include "Layers/Shell/ScreenRequests.h"

#include "Models/Campaign/CampaignModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Network/Request.h"

Variant ScreenRequests::get(const char* action) {
    return Request::getRequestParam(action);
}

Variant ScreenRequests::get(const char* action, const char* key, Variant value) {
    return Request::getRequestParam(action, {{key, std::move(value)}});
}

Variant ScreenRequests::friendList(int key) {
    return get("friendList", "friend_key", key);
}

Variant ScreenRequests::messageList(int key) {
    return get("messageList", "message_key", key);
}

// Only the first available event is used: with ids {7, 9} and one action, a single entry for 7 is
// added. With no event open there is no id to send, so the list comes back unchanged.
VariantList ScreenRequests::withOpenEvent(VariantList requests, std::initializer_list<const char*> actions) {
    const std::vector<int> eventIds = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    if (eventIds.empty()) return requests;
    for (const char* action : actions) requests.push_back(get(action, "event_mst_id", eventIds.front()));
    return requests;
}

Variant ScreenRequests::top() {
    return get("top", "resource_type", Display::_resource.directory);
}

VariantList ScreenRequests::startUp() {
    VariantList requests = {
        get("avatar"),
        get("status"),
        get("badge"),
        get("footer"),
        get("maxvalue"),
        get("mypage"),
        get("storyStatus"),
        get("letter", "letter_type", 0),
        get("still"),
        get("specialStory"),
        friendList(1),
        friendList(2),
        friendList(3),
        messageList(0),
        get("getPresent"),
        get("bannerList"),
        get("combinedsaleList"),
    };
    // Reads the stored user model, which must exist before this batch is built.
    if (!ModelManager::getInstance()->getUserModel()->getIsTutorialFinished()) {
        requests.push_back(get("getTutorialProgress"));
    }
    requests.insert(requests.end(), {get("news"), get("getEntryFlash"), get("item")});
    return withOpenEvent(std::move(requests), {"eventStatus"});
}

VariantList ScreenRequests::backgroundRefresh() {
    VariantList requests = {
        get("badge"),         get("getPresent"), get("status"), get("loginstamp"),
        friendList(1),        friendList(2),     friendList(3), get("friendProgress"),
        messageList(0),       messageList(1),    get("still"),  get("letter", "letter_type", 0),
        get("getEntryFlash"),
    };
    // Campaign entries are added to this same list, so it must be filled in before the return.
    ModelManager::getInstance()->getCampaignModelManager()->addRoundCampaignStatusRequests(requests);
    return requests;
}
