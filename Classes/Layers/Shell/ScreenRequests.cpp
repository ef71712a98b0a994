#include "Layers/Shell/ScreenRequests.h"

#include "Layers/Album/LayerAlbumCharacterTop.h"
#include "Layers/Character/LayerCharacterDetails.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Layers/Friend/LayerFriendTop.h"
#include "Layers/Gacha/LayerEventGacha.h"
#include "Layers/Gates/LayerEnterNormalEnd.h"
#include "Layers/Gates/LayerFavorableUp.h"
#include "Layers/Gates/LayerParaCheck.h"
#include "Layers/Gates/LayerParaCheckClear.h"
#include "Layers/Gates/LayerRouteEnd.h"
#include "Layers/Gates/LayerTurningPointPerformance.h"
#include "Layers/Mail/LayerMailbox.h"
#include "Layers/Message/LayerOthersMessageHistory.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Layers/Presentbox/LayerPresentbox.h"
#include "Layers/Presentbox/LayerPresentboxHistory.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/LayerRoomTop.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/LayerEventTop.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventEpilogueShop.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventShop.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/StoryFlow/LayerTicketEnd.h"
#include "Layers/Tutorial/TutorialBaseLayer.h"
#include "Models/Campaign/CampaignModelManager.h"
#include "Models/ModelManager.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/Display.h"
#include "UtilClasses/Network/Request.h"

namespace {

Variant get(const char* action) {
    return Request::getRequestParam(action);
}

Variant get(const char* action, const char* key, Variant value) {
    return Request::getRequestParam(action, {{key, std::move(value)}});
}

Variant friendList(int key) {
    return get("friendList", "friend_key", key);
}

Variant messageList(int key) {
    return get("messageList", "message_key", key);
}

/// Appends the actions for the first scenario event that is open now, if there is one.
VariantList withOpenEvent(VariantList requests, std::initializer_list<const char*> actions) {
    const std::vector<int> eventIds = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    if (eventIds.empty()) return requests;
    for (const char* action : actions) requests.push_back(get(action, "event_mst_id", eventIds.front()));
    return requests;
}

}  // namespace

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
    if (!ModelManager::getInstance()->getUserModel()->getIsTutorialFinished()) {
        requests.push_back(get("getTutorialProgress"));
    }
    requests.insert(requests.end(), {get("news"), get("getEntryFlash"), get("item")});
    return withOpenEvent(std::move(requests), {"eventStatus"});
}

std::vector<std::string> ScreenRequests::pictures(LayerType type, const VariantMap& arguments) {
    using enum LayerType;
    using Effect = GatePerformance::Effect;
    switch (type) {
        case Shop:
            return {"shop/top/shop_top_background.png", "shop/avatar/shop_avatar_background_2.png",
                    "shop/top/shop_top_background_banner.png", "shop/top/shop_top_button_item.png",
                    "shop/top/shop_top_button_avatar.png"};
        case FittingRoom: return LayerFittingRoom::picturesAtOpen(arguments);
        case AvatarChange: return LayerAvatarChange::picturesAtOpen(arguments);
        case RoomTop: return LayerRoomTop::picturesAtOpen();
        case NewcomerTop: return LayerNewcomerTop::picturesAtOpen();
        case FriendTop: return LayerFriendTop::picturesAtOpen();
        case EventTop: return LayerEventTop::picturesAtOpen();
        case TicketEnd: return LayerTicketEnd::picturesAtOpen();
        case Presentbox: return LayerPresentbox::picturesAtOpen();
        case Mailbox: return LayerMailbox::picturesAtOpen();
        case PresentboxHistory: return LayerPresentboxHistory::picturesAtOpen();
        case CharacterList: return LayerCharacterList::picturesAtOpen();
        case RouteEnd: return LayerRouteEnd::picturesAtOpen(arguments);
        case Story: return LayerStoryV2::picturesAtOpen(arguments);
        case EntryParaCheck:
        case EntryAvatarCheck: return GatePerformance::picturesOf(Effect::Entry);
        case ParaCheck: return LayerParaCheck::picturesAtOpen();
        case ParaCheckClear: return LayerParaCheckClear::picturesAtOpen();
        case AvatarClear:
        case ParaCheckClearPerformance: return GatePerformance::picturesOf(Effect::GateCleared);
        case FirstClear: return GatePerformance::picturesOf(Effect::FirstClear);
        case EnterCharacterSelect: return GatePerformance::picturesOf(Effect::ChoosePartner);
        case EnterSecretEnd: return GatePerformance::picturesOf(Effect::SecretEnd);
        case EnterTurningPoint: return GatePerformance::picturesOf(Effect::TurningPoint);
        case EnterNormalEnd: return GatePerformance::picturesOf(LayerEnterNormalEnd::currentEffect());
        case TurningPointPerformance:
            return GatePerformance::picturesOf(LayerTurningPointPerformance::effectFor(arguments));
        case FavorableUp: return LayerFavorableUp::picturesAtOpen(arguments);
        case AlbumCharacterTop: return LayerAlbumCharacterTop::picturesAtOpen(arguments);
        case CharacterDetails: return LayerCharacterDetails::picturesAtOpen();
        case OthersMessageHistory: return LayerOthersMessageHistory::picturesAtOpen();
        case StatusSelf: return TutorialBaseLayer::picturesOfDueGuide(UserConfig::TutorialFirstAccessType::StatusSelf);
        case EventGacha: return LayerEventGacha::picturesAtOpen(arguments);
        case ScenarioEventShop:
            return BaseLayerScenarioEvent::picturesAtOpen(arguments, LayerScenarioEventShop::fixedPictures);
        case ScenarioEventEpilogueShop:
            return BaseLayerScenarioEvent::picturesAtOpen(arguments, LayerScenarioEventEpilogueShop::fixedPictures);
        case ScenarioEventCombinedSale:
            return BaseLayerScenarioEvent::picturesAtOpen(arguments, LayerScenarioEventCombinedSale::fixedPictures);
        case ScenarioEvent:
        case ScenarioEventEntry:
        case ScenarioEventEntryCharacterSelect:
        case ScenarioEventMyPage:
        case ScenarioEventMiniGame:
        case ScenarioEventProgress:
        case ScenarioEventStoryEntryParameterCheck:
        case ScenarioEventStoryParameterCheck:
        case ScenarioEventStoryParaCheckClearPerformance:
        case ScenarioEventStoryEntryAvatarCheck:
        case ScenarioEventStoryAvatarCheck:
        case ScenarioEventStoryAvatarCheckClearPerformance:
        case ScenarioEventStoryRouteEnd:
        case ScenarioEventStoryTurningPoint:
        case ScenarioEventStoryTicketEnd: return BaseLayerScenarioEvent::picturesAtOpen(arguments);
        default: return {};
    }
}

VariantList ScreenRequests::prefetch(LayerType type) {
    using enum LayerType;
    switch (type) {
        case NewcomerTop: return {get("newcomerTop")};
        case ItemBoxTop: return withOpenEvent({get("item"), get("loginstamp")}, {"eventTop", "eventStatus"});
        case Shop:
            return withOpenEvent(
                {get("avatarRanking", "category_type", 2), get("avatarRanking", "category_type", 1), get("item")},
                {"eventTop", "eventStatus"});
        case FriendTop: return {get("friendProgress")};
        case FriendList: return {friendList(1)};
        case Message: return {messageList(1), messageList(0)};
        case SearchFriend: return {friendList(4)};
        case RequestReceived: return {friendList(2)};
        case RequestSent: return {friendList(3)};
        case FriendProgress: return {get("friendProgress")};
        case BlackList: return {get("blacklist")};
        case Gacha:
        case GachaTutorial:
        case GachaTutorialResult: return {get("getGacha")};
        case RankingTop:
            return {get("rankingTop"), get("rankingList", "ranking_category", 0),
                    get("rankingList", "ranking_category", 1), get("rankInformation")};
        case MiniGameTop: return {get("minigame"), get("minigameHistory")};
        case StatusSelf: return {get("clearHistory")};
        case Presentbox: return {get("getPresent")};
        case CharacterList:
        case CharacterDetails: return {get("selectableChara")};
        case CombinedSale: return {get("combinedsaleList")};
        case LoginBonus: return {get("loginstamp")};
        case EventGacha: return {get("getSpecialGacha"), get("combinedsaleList")};
        case Birthday: return {get("birthdaysaleList"), get("combinedsaleList")};
        default: return {};
    }
}

VariantList ScreenRequests::backgroundRefresh() {
    VariantList requests = {
        get("badge"),         get("getPresent"), get("status"), get("loginstamp"),
        friendList(1),        friendList(2),     friendList(3), get("friendProgress"),
        messageList(0),       messageList(1),    get("still"),  get("letter", "letter_type", 0),
        get("getEntryFlash"),
    };
    ModelManager::getInstance()->getCampaignModelManager()->addRoundCampaignStatusRequests(requests);
    return requests;
}
