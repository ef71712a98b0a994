#include "App/ScreenFactory.h"

#include <type_traits>
#include "BaseClasses/UIGenerator.h"
#include "Layers/Album/LayerAlbumCharacterTop.h"
#include "Layers/Album/LayerAlbumTop.h"
#include "Layers/Birthday/LayerBirthday.h"
#include "Layers/Campaign/LayerCampaignTop.h"
#include "Layers/Character/LayerCharacterDetails.h"
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/Character/LayerEnterCharacterSelect.h"
#include "Layers/CombinedSale/LayerCombinedSale.h"
#include "Layers/FittingRoom/LayerFittingRoom.h"
#include "Layers/Friend/LayerBlackList.h"
#include "Layers/Friend/LayerFriendList.h"
#include "Layers/Friend/LayerFriendProgress.h"
#include "Layers/Friend/LayerFriendTop.h"
#include "Layers/Friend/LayerInviteCaution.h"
#include "Layers/Friend/LayerInviteDetails.h"
#include "Layers/Friend/LayerInviteTop.h"
#include "Layers/Friend/LayerRequestReceived.h"
#include "Layers/Friend/LayerRequestSent.h"
#include "Layers/Friend/LayerSearchFriend.h"
#include "Layers/Gacha/LayerEventGacha.h"
#include "Layers/Gacha/LayerEventGachaRareItemList.h"
#include "Layers/Gacha/LayerEventGachaResult.h"
#include "Layers/Gacha/LayerGacha.h"
#include "Layers/Gacha/LayerGachaCollection.h"
#include "Layers/Gacha/LayerGachaDetail.h"
#include "Layers/Gacha/LayerGachaProduction.h"
#include "Layers/Gacha/LayerGachaResult.h"
#include "Layers/Gacha/LayerGachaTutorial.h"
#include "Layers/Gacha/LayerGachaTutorialResult.h"
#include "Layers/Gacha/LayerGachaUnlockProduction.h"
#include "Layers/Gates/GatePerformance.h"
#include "Layers/Gates/LayerAvatarCheck.h"
#include "Layers/Gates/LayerAvatarClear.h"
#include "Layers/Gates/LayerBothFavorableMax.h"
#include "Layers/Gates/LayerEnterNormalEnd.h"
#include "Layers/Gates/LayerEnterSecretEnd.h"
#include "Layers/Gates/LayerEnterTurnningPoint.h"
#include "Layers/Gates/LayerEntryAvatarCheck.h"
#include "Layers/Gates/LayerEntryParaCheck.h"
#include "Layers/Gates/LayerFavorableUp.h"
#include "Layers/Gates/LayerFirstClear.h"
#include "Layers/Gates/LayerGetReward.h"
#include "Layers/Gates/LayerOpendGacha.h"
#include "Layers/Gates/LayerParaCheck.h"
#include "Layers/Gates/LayerParaCheckClear.h"
#include "Layers/Gates/LayerParaCheckClearPerformance.h"
#include "Layers/Gates/LayerRouteEnd.h"
#include "Layers/Gates/LayerTurningPoint.h"
#include "Layers/Gates/LayerTurningPointPerformance.h"
#include "Layers/Item/LayerItemBoxTop.h"
#include "Layers/Item/LayerRoomEventOtherItems.h"
#include "Layers/LoginBonus/LayerLoginBonus.h"
#include "Layers/Mail/LayerMailbox.h"
#include "Layers/Message/LayerMessage.h"
#include "Layers/Message/LayerOthersMessageHistory.h"
#include "Layers/MiniGame/LayerMiniGameTop.h"
#include "Layers/MiniGame/LayerMinigameHistory.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Layers/Outlook/LayerOutlook.h"
#include "Layers/Presentbox/LayerPresentbox.h"
#include "Layers/Presentbox/LayerPresentboxHistory.h"
#include "Layers/Promotion/LayerBrennixTop.h"
#include "Layers/Ranking/LayerRankingList.h"
#include "Layers/Ranking/LayerRankingTop.h"
#include "Layers/Room/LayerAvatarChange.h"
#include "Layers/Room/LayerRoomTop.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEvent.h"
#include "Layers/ScenarioEvent/BaseLayerScenarioEventWebView.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventMyPage.h"
#include "Layers/ScenarioEvent/Home/LayerScenarioEventProgress.h"
#include "Layers/ScenarioEvent/LayerEventTop.h"
#include "Layers/ScenarioEvent/LayerScenarioEvent.h"
#include "Layers/ScenarioEvent/LayerScenarioEventEntry.h"
#include "Layers/ScenarioEvent/LayerScenarioEventEntryCharacterSelect.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventCombinedSale.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventEpilogueShop.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGame.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventMiniGameHistory.h"
#include "Layers/ScenarioEvent/Shop/LayerScenarioEventShop.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryAvatarCheck.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryAvatarCheckClearPerformance.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryEntryAvatarCheck.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryEntryParameterCheck.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryParaCheckClearPerformance.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryParameterCheck.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryRouteEnd.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryTicketEnd.h"
#include "Layers/ScenarioEvent/Story/LayerScenarioEventStoryTurningPoint.h"
#include "Layers/Shop/LayerShopInterface.h"
#include "Layers/Status/LayerStatusFriend.h"
#include "Layers/Status/LayerStatusSelf.h"
#include "Layers/Story/LayerStoryV2.h"
#include "Layers/StoryFlow/LayerTicketEnd.h"
#include "Layers/Title/LayerSplash.h"
#include "Layers/Title/LayerTop.h"
#include "Layers/Tutorial/LayerDefaultAvatarsChange.h"
#include "Layers/Web/LayerHandoffSettingTop.h"
#include "Layers/Web/LayerHandoffTop.h"
#include "Layers/Web/LayerInformation.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/Ranking/RankingRequests.h"
#include "Models/Shop/ShopRequests.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/Print.h"
#include "layouts/screens.h"

namespace {

using Frame = BaseLayerMain::CommonLayerConfigType;
using enum Frame;
using Pictures = std::vector<std::string> (*)(const VariantMap& arguments);
using Requests = VariantList (*)();
using Ask = ScreenRequests;
using Effect = GatePerformance::Effect;
using Ranking = ShopAvatarRankingModelManager::RankingType;
using RankingCategory = RankInfoModel::RankingCategory;

using Opening = ScreenFactory::Opening;

/// How a screen is made, and the parts of the common frame that it shows, which a change of screen starts to move
/// before the screen is built. `create` checks that the screen shows them.
struct Maker {
    BaseLayerMain* (*build)(const VariantMap& arguments, Navigator* scene);
    Frame frame;
};

/// A screen type: how it is made, the pictures that it shows as soon as it is built that its layouts do not name
/// (chosen at run time, or placed by its code), what it reads when it is built, asked for before, and how the menu
/// opens it.
struct Row {
    Maker make;
    Pictures pictures = nullptr;
    Requests requests = nullptr;
    Opening fromMenu = Opening::Replace;
};

template <class Screen, Frame frame>
constexpr Maker plain{
    [](const VariantMap&, Navigator* scene) -> BaseLayerMain* { return Screen::createWithParentScene(scene); }, frame};

template <class Screen, Frame frame>
constexpr Maker withArguments{[](const VariantMap& arguments, Navigator* scene) -> BaseLayerMain* {
                                  return Screen::createWithArguments(arguments, scene);
                              },
                              frame};

/// The screen's own list, which may depend on its arguments.
template <class Screen>
std::vector<std::string> atOpen(const VariantMap& arguments) {
    if constexpr (requires { Screen::picturesAtOpen(arguments); }) {
        return Screen::picturesAtOpen(arguments);
    } else {
        return Screen::picturesAtOpen();
    }
}

/// A gate that opens with one of the performances.
template <Effect kind>
std::vector<std::string> effect(const VariantMap&) {
    return GatePerformance::picturesOf(kind);
}

/// A screen of the scenario event: the event's background, and what `more` names of the event.
template <auto more = nullptr>
std::vector<std::string> ofEvent(const VariantMap& arguments) {
    // By the type, not the value: comparing a function's address is no constant expression for every compiler.
    if constexpr (std::is_null_pointer_v<decltype(more)>) {
        return BaseLayerScenarioEvent::picturesAtOpen(arguments);
    } else {
        return BaseLayerScenarioEvent::picturesAtOpen(arguments, more);
    }
}

/// A screen of the scenario event, made with its arguments, that shows the event's background.
template <class Screen, Frame frame>
constexpr Row eventScreen{withArguments<Screen, frame>, ofEvent<>};

constexpr Pictures nothing = nullptr;
constexpr Requests none = nullptr;

VariantList gachas() {
    return {Ask::get(action::kGetGacha)};
}

VariantList selectableCharacters() {
    return {Ask::get(action::kSelectableChara)};
}

const std::map<LayerType, Row> kScreens = {
    {LayerType::Title, {plain<LayerTop, None>}},
    {LayerType::RoomTop, {plain<LayerRoomTop, All>, atOpen<LayerRoomTop>}},
    {LayerType::ItemBoxTop,
     {plain<LayerItemBoxTop, All>, nothing,
      [] {
          return Ask::withOpenEvent({Ask::get(action::kItem), Ask::get(action::kLoginstamp)},
                                    {action::kEventTop, action::kEventStatus});
      }}},
    {LayerType::RoomOtherItems, {plain<LayerRoomOtherItems, All>}},
    {LayerType::RoomEventOtherItems, {plain<LayerRoomEventOtherItems, All>}},
    {LayerType::AvatarChange, {withArguments<LayerAvatarChange, TitleOnly>, atOpen<LayerAvatarChange>}},
    {LayerType::Shop,
     {plain<LayerShopInterface, All>, nothing,
      [] {
          return Ask::withOpenEvent({requests::avatarRanking(Ranking::NewArrival),
                                     requests::avatarRanking(Ranking::Popularity), Ask::get(action::kItem)},
                                    {action::kEventTop, action::kEventStatus});
      }}},
    {LayerType::FittingRoom, {withArguments<LayerFittingRoom, TitleOnly>, atOpen<LayerFittingRoom>}},
    {LayerType::Story, {withArguments<LayerStoryV2, None>, atOpen<LayerStoryV2>}},
    {LayerType::EntryAvatarCheck, {withArguments<LayerEntryAvatarCheck, None>, effect<Effect::Entry>}},
    {LayerType::AvatarCheck, {withArguments<LayerAvatarCheck, All>}},
    {LayerType::AvatarClear, {plain<LayerAvatarClear, None>, effect<Effect::GateCleared>}},
    {LayerType::GetReward, {plain<LayerGetReward, None>}},
    {LayerType::EntryParaCheck, {withArguments<LayerEntryParaCheck, None>, effect<Effect::Entry>}},
    {LayerType::ParaCheck, {withArguments<LayerParaCheck, StatusAndNavigation>}},
    {LayerType::ParaCheckClear, {withArguments<LayerParaCheckClear, StatusAndNavigation>}},
    {LayerType::ParaCheckClearPerformance,
     {withArguments<LayerParaCheckClearPerformance, None>, effect<Effect::GateCleared>}},
    {LayerType::MyPage, {withArguments<LayerMyPage, StatusAndNavigation>}},
    {LayerType::NewcomerTop,
     {plain<LayerNewcomerTop, StatusAndNavigation>, atOpen<LayerNewcomerTop>,
      [] { return VariantList{Ask::get(action::kNewcomerTop)}; }}},
    {LayerType::Mailbox, {plain<LayerMailbox, All>, atOpen<LayerMailbox>, none, Opening::Push}},
    {LayerType::Message,
     {plain<LayerMessage, All>, nothing,
      [] {
          return VariantList{requests::messageList(MessageList::All), requests::messageList(MessageList::ExceptMine)};
      }}},
    {LayerType::FriendTop,
     {plain<LayerFriendTop, All>, atOpen<LayerFriendTop>,
      [] { return VariantList{Ask::get(action::kFriendProgress)}; }}},
    {LayerType::FriendList,
     {plain<LayerFriendList, All>, nothing, [] { return VariantList{requests::friendList(FriendList::Friends)}; }}},
    {LayerType::SearchFriend,
     {plain<LayerSearchFriend, All>, nothing,
      [] { return VariantList{requests::friendList(FriendList::Recommended)}; }}},
    {LayerType::RequestReceived,
     {plain<LayerRequestReceived, All>, nothing,
      [] { return VariantList{requests::friendList(FriendList::ReceivedRequests)}; }}},
    {LayerType::RequestSent,
     {plain<LayerRequestSent, All>, nothing,
      [] { return VariantList{requests::friendList(FriendList::SentRequests)}; }}},
    {LayerType::FriendProgress,
     {plain<LayerFriendProgress, All>, nothing, [] { return VariantList{Ask::get(action::kFriendProgress)}; }}},
    {LayerType::BlackList,
     {plain<LayerBlackList, All>, nothing, [] { return VariantList{Ask::get(action::kBlacklist)}; }}},
    {LayerType::InviteTop, {plain<LayerInviteTop, All>}},
    {LayerType::InviteCaution, {plain<LayerInviteCaution, All>}},
    {LayerType::InviteDetails, {plain<LayerInviteDetails, All>}},
    {LayerType::MiniGameTop,
     {plain<LayerMiniGameTop, NavigationOnly>, nothing,
      [] {
          return VariantList{Ask::get(action::kMinigame), Ask::get(action::kMinigameHistory)};
      }}},
    {LayerType::MinigameHistory, {plain<LayerMinigameHistory, All>}},
    {LayerType::TicketEnd, {plain<LayerTicketEnd, StatusAndNavigation>, atOpen<LayerTicketEnd>}},
    {LayerType::EnterTurningPoint, {withArguments<LayerEnterTurnningPoint, None>, effect<Effect::TurningPoint>}},
    {LayerType::TurningPoint, {withArguments<LayerTurningPoint, StatusAndNavigation>}},
    {LayerType::TurningPointPerformance,
     {withArguments<LayerTurningPointPerformance, None>,
      [](const VariantMap& arguments) {
          return GatePerformance::picturesOf(LayerTurningPointPerformance::effectFor(arguments));
      }}},
    {LayerType::EnterNormalEnd,
     {withArguments<LayerEnterNormalEnd, None>,
      [](const VariantMap&) { return GatePerformance::picturesOf(LayerEnterNormalEnd::currentEffect()); }}},
    {LayerType::EnterSecretEnd, {withArguments<LayerEnterSecretEnd, None>, effect<Effect::SecretEnd>}},
    {LayerType::RouteEnd, {withArguments<LayerRouteEnd, StatusAndNavigation>, atOpen<LayerRouteEnd>}},
    {LayerType::BothFavorableMax, {withArguments<LayerBothFavorableMax, StatusAndNavigation>}},
    {LayerType::FirstClear, {withArguments<LayerFirstClear, None>, effect<Effect::FirstClear>}},
    {LayerType::FavorableUp, {withArguments<LayerFavorableUp, None>, atOpen<LayerFavorableUp>}},
    {LayerType::OpenedGacha, {withArguments<LayerOpendGacha, None>}},
    {LayerType::GachaUnlockProduction, {plain<LayerGachaUnlockProduction, None>}},
    {LayerType::Gacha, {plain<LayerGacha, TitleAndNavigation>, nothing, gachas}},
    {LayerType::GachaDetail, {withArguments<LayerGachaDetail, TitleAndNavigation>}},
    {LayerType::GachaProduction, {withArguments<LayerGachaProduction, None>}},
    {LayerType::GachaResult, {withArguments<LayerGachaResult, TitleAndNavigation>}},
    {LayerType::GachaCollection, {withArguments<LayerGachaCollection, TitleAndNavigation>}},
    {LayerType::GachaTutorial, {plain<LayerGachaTutorial, TitleAndNavigation>, nothing, gachas}},
    {LayerType::GachaTutorialResult, {withArguments<LayerGachaTutorialResult, TitleAndNavigation>, nothing, gachas}},
    {LayerType::EventGacha,
     {withArguments<LayerEventGacha, NavigationOnly>, atOpen<LayerEventGacha>,
      [] {
          return VariantList{Ask::get(action::kGetSpecialGacha), Ask::get(action::kCombinedsaleList)};
      }}},
    {LayerType::EventGachaResult, {withArguments<LayerEventGachaResult, NavigationOnly>}},
    {LayerType::EventGachaRareItemList, {withArguments<LayerEventGachaRareItemList, NavigationOnly>}},
    {LayerType::Presentbox,
     {plain<LayerPresentbox, All>, atOpen<LayerPresentbox>, [] { return VariantList{Ask::get(action::kGetPresent)}; },
      Opening::Push}},
    {LayerType::PresentboxHistory, {plain<LayerPresentboxHistory, All>, atOpen<LayerPresentboxHistory>}},
    {LayerType::StatusSelf,
     {plain<LayerStatusSelf, All>, atOpen<LayerStatusSelf>, [] { return VariantList{Ask::get(action::kClearHistory)}; },
      Opening::Push}},
    {LayerType::StatusFriend, {withArguments<LayerStatusFriend, All>}},
    {LayerType::OthersMessageHistory,
     {withArguments<LayerOthersMessageHistory, All>, atOpen<LayerOthersMessageHistory>}},
    {LayerType::RankingTop,
     {plain<LayerRankingTop, All>, nothing,
      [] {
          return VariantList{Ask::get(action::kRankingTop), requests::rankingList(RankingCategory::Charm),
                             requests::rankingList(RankingCategory::Elegance), Ask::get(action::kRankInformation)};
      },
      Opening::AsRoot}},
    {LayerType::RankingList, {withArguments<LayerRankingList, All>}},
    {LayerType::EnterCharacterSelect, {withArguments<LayerEnterCharacterSelect, None>, effect<Effect::ChoosePartner>}},
    {LayerType::CharacterList,
     {plain<LayerCharacterList, TitleOnly>, atOpen<LayerCharacterList>, selectableCharacters, Opening::Push}},
    {LayerType::CharacterDetails,
     {plain<LayerCharacterDetails, TitleOnly>, atOpen<LayerCharacterDetails>, selectableCharacters}},
    {LayerType::AlbumTop, {plain<LayerAlbumTop, All>, nothing, none, Opening::Push}},
    {LayerType::AlbumCharacterTop, {withArguments<LayerAlbumCharacterTop, All>, atOpen<LayerAlbumCharacterTop>}},
    {LayerType::Outlook, {plain<LayerOutlook, TitleOnly>}},
    {LayerType::Information, {plain<LayerInformation, TitleAndNavigation>, nothing, none, Opening::Push}},
    {LayerType::DefaultAvatarsChange, {withArguments<LayerDefaultAvatarsChange, None>}},
    {LayerType::Splash, {plain<LayerSplash, None>}},
    {LayerType::CombinedSale,
     {withArguments<LayerCombinedSale, NavigationOnly>, nothing,
      [] { return VariantList{Ask::get(action::kCombinedsaleList)}; }}},
    {LayerType::LoginBonus,
     {withArguments<LayerLoginBonus, NavigationOnly>, nothing,
      [] { return VariantList{Ask::get(action::kLoginstamp)}; }}},
    {LayerType::BrennixTop, {withArguments<LayerBrennixTop, TitleAndNavigation>}},
    {LayerType::Birthday,
     {withArguments<LayerBirthday, StatusAndNavigation>, nothing,
      [] {
          return VariantList{Ask::get(action::kBirthdaysaleList), Ask::get(action::kCombinedsaleList)};
      }}},
    {LayerType::HandoffTop, {withArguments<LayerHandoffTop, TitleOnly>}},
    {LayerType::HandoffSettingTop, {withArguments<LayerHandoffSettingTop, TitleAndNavigation>}},
    {LayerType::CampaignTop, {withArguments<LayerCampaignTop, NavigationOnly>}},
    {LayerType::EventTop, {plain<LayerEventTop, All>, atOpen<LayerEventTop>}},
    {LayerType::ScenarioEvent, eventScreen<LayerScenarioEvent, NavigationOnly>},
    {LayerType::ScenarioEventEntry, eventScreen<LayerScenarioEventEntry, NavigationOnly>},
    {LayerType::ScenarioEventEntryCharacterSelect, eventScreen<LayerScenarioEventEntryCharacterSelect, NavigationOnly>},
    {LayerType::ScenarioEventMyPage, eventScreen<LayerScenarioEventMyPage, NavigationOnly>},
    {LayerType::ScenarioEventShop,
     {withArguments<LayerScenarioEventShop, NavigationOnly>, ofEvent<LayerScenarioEventShop::eventPictures>}},
    {LayerType::ScenarioEventEpilogueShop,
     {withArguments<LayerScenarioEventEpilogueShop, NavigationOnly>,
      ofEvent<LayerScenarioEventEpilogueShop::eventPictures>}},
    {LayerType::ScenarioEventCombinedSale,
     {withArguments<LayerScenarioEventCombinedSale, NavigationOnly>,
      ofEvent<LayerScenarioEventCombinedSale::eventPictures>}},
    {LayerType::ScenarioEventMiniGame, eventScreen<LayerScenarioEventMiniGame, NavigationOnly>},
    {LayerType::ScenarioEventMiniGameHistory, {withArguments<LayerScenarioEventMiniGameHistory, TitleAndNavigation>}},
    {LayerType::ScenarioEventProgress, eventScreen<LayerScenarioEventProgress, NavigationOnly>},
    {LayerType::ScenarioEventRanking, {withArguments<LayerScenarioEventRanking, NavigationOnly>}},
    {LayerType::ScenarioEventFriend, {withArguments<LayerScenarioEventFriend, NavigationOnly>}},
    {LayerType::ScenarioEventItemList, {withArguments<LayerScenarioEventItemList, NavigationOnly>}},
    {LayerType::ScenarioEventStatus, {withArguments<LayerScenarioEventStatus, NavigationOnly>}},
    {LayerType::ScenarioEventHelp, {withArguments<LayerScenarioEventHelp, NavigationOnly>}},
    {LayerType::ScenarioEventStoryEntryParameterCheck, eventScreen<LayerScenarioEventStoryEntryParameterCheck, None>},
    {LayerType::ScenarioEventStoryParameterCheck, eventScreen<LayerScenarioEventStoryParameterCheck, NavigationOnly>},
    {LayerType::ScenarioEventStoryParaCheckClearPerformance,
     eventScreen<LayerScenarioEventStoryParaCheckClearPerformance, None>},
    {LayerType::ScenarioEventStoryEntryAvatarCheck, eventScreen<LayerScenarioEventStoryEntryAvatarCheck, None>},
    {LayerType::ScenarioEventStoryAvatarCheckClearPerformance,
     eventScreen<LayerScenarioEventStoryAvatarCheckClearPerformance, None>},
    {LayerType::ScenarioEventStoryAvatarCheck, eventScreen<LayerScenarioEventStoryAvatarCheck, NavigationOnly>},
    {LayerType::ScenarioEventStoryRouteEnd, eventScreen<LayerScenarioEventStoryRouteEnd, NavigationOnly>},
    {LayerType::ScenarioEventStoryTurningPoint, eventScreen<LayerScenarioEventStoryTurningPoint, NavigationOnly>},
    {LayerType::ScenarioEventStoryTicketEnd, eventScreen<LayerScenarioEventStoryTicketEnd, NavigationOnly>},
};

const Row* row(LayerType type) {
    const auto found = kScreens.find(type);
    return found == kScreens.end() ? nullptr : &found->second;
}

}  // namespace

bool ScreenFactory::has(LayerType type) {
    return row(type) != nullptr;
}

BaseLayerMain* ScreenFactory::create(LayerType type, const VariantMap& arguments, Navigator* scene) {
    const Row* screen = row(type);
    if (!screen) return nullptr;
    const std::vector<std::string> ahead = pictures(type, arguments);
    const UIGenerator::Witness built;
    BaseLayerMain* made = screen->make.build(arguments, scene);
    for (const std::string& missed : picturesMissedAhead(ahead, built.paths()))
        LOG_ERROR("screen %d: %s is not decoded ahead", static_cast<int>(type), missed.c_str());
    if (made && made->getCommonLayerConfigType() != screen->make.frame)
        LOG_ERROR("screen %d shows frame %d, not the %d of its row", static_cast<int>(type),
                  static_cast<int>(made->getCommonLayerConfigType()), static_cast<int>(screen->make.frame));
    return made;
}

std::vector<std::string> ScreenFactory::picturesMissedAhead(const std::vector<std::string>& ahead,
                                                            const std::vector<std::string>& layouts) {
    std::vector<std::string> missed;
    if (ahead.empty()) return missed;
    for (const std::string& layout : layouts) {
        for (const std::string& picture : UIGenerator::picturesNamedIn(layout)) {
            if (std::ranges::find(ahead, picture) == ahead.end() && std::ranges::find(missed, picture) == missed.end())
                missed.push_back(picture);
        }
    }
    return missed;
}

std::optional<BaseLayerMain::CommonLayerConfigType> ScreenFactory::frame(LayerType type) {
    const Row* screen = row(type);
    return screen ? std::optional(screen->make.frame) : std::nullopt;
}

VariantList ScreenFactory::prefetch(LayerType type) {
    const Row* screen = row(type);
    return screen && screen->requests ? screen->requests() : VariantList{};
}

std::vector<std::string> ScreenFactory::pictures(LayerType type, const VariantMap& arguments) {
    const Row* screen = row(type);
    std::vector<std::string> pictures = layout::picturesOfScreen(type);
    if (screen && screen->pictures) std::ranges::move(screen->pictures(arguments), std::back_inserter(pictures));
    return pictures;
}

ScreenFactory::Opening ScreenFactory::openingFromMenu(LayerType type) {
    const Row* screen = row(type);
    return screen ? screen->fromMenu : Opening::Replace;
}
