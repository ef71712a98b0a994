/*
 * Puts together the lists of request entries that are sent as one batch, at start-up and in the
 * background. An entry comes from `get` when it carries no data, or from a helper in `requests`
 * when it needs parameters. The lists depend on the state of the models at the moment of the call:
 * the tutorial flag, the open scenario events and the running campaigns. They are therefore built
 * anew for each use and not kept.
 */
#include "ScreenKit/ScreenRequests.h"

#include "Models/Campaign/CampaignModelManager.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Mail/MailRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Network/Actions.h"
#include "UtilClasses/Network/Request.h"
#include "UtilClasses/Resources/ResourceRequests.h"

Variant ScreenRequests::get(const char* action) {
    return Request::getRequestParam(action);
}

// Takes the list by value and hands it back, so a caller moves its list in and uses the result.
VariantList ScreenRequests::withOpenEvent(VariantList requests, std::initializer_list<const char*> actions) {
    const std::vector<int> eventIds = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    // Only the first of the open events is asked about, even when several are open. With none open
    // the list comes back unchanged, since `front` on an empty vector is undefined.
    if (!eventIds.empty()) requests::appendInEvent(requests, actions, eventIds.front());
    return requests;
}

Variant ScreenRequests::top() {
    return requests::top();
}

VariantList ScreenRequests::startUp() {
    using namespace action;
    VariantList requests = {
        get(kAvatar),
        get(kStatus),
        get(kBadge),
        get(kFooter),
        get(kMaxvalue),
        get(kMypage),
        get(kStoryStatus),
        requests::letters(),
        get(kStill),
        get(kSpecialStory),
        requests::friendList(FriendList::Friends),
        requests::friendList(FriendList::ReceivedRequests),
        requests::friendList(FriendList::SentRequests),
        requests::messageList(MessageList::ExceptMine),
        get(kGetPresent),
        get(kBannerList),
        get(kCombinedsaleList),
    };
    // The flag is read while the batch is built. A player still in the tutorial gets 21 entries
    // before the event's are added (17 + 1 + 3), and one who has finished it gets 20.
    if (!ModelManager::getInstance()->getUserModel()->getIsTutorialFinished()) {
        requests.push_back(get(kGetTutorialProgress));
    }
    requests.insert(requests.end(), {get(kNews), get(kGetEntryFlash), get(kItem)});
    return withOpenEvent(std::move(requests), {kEventStatus});
}

VariantList ScreenRequests::backgroundRefresh() {
    using namespace action;
    VariantList requests = {
        get(kBadge),
        get(kGetPresent),
        get(kStatus),
        get(kLoginstamp),
        requests::friendList(FriendList::Friends),
        requests::friendList(FriendList::ReceivedRequests),
        requests::friendList(FriendList::SentRequests),
        get(kFriendProgress),
        requests::messageList(MessageList::ExceptMine),
        requests::messageList(MessageList::All),
        get(kStill),
        requests::letters(),
        get(kGetEntryFlash),
    };
    // The campaign manager adds its entries to this same list, so the batch can be longer than the
    // 13 fixed ones.
    ModelManager::getInstance()->getCampaignModelManager()->addRoundCampaignStatusRequests(requests);
    return requests;
}
