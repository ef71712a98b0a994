/*
 * Answers what the game needs to know about a screen type from one constant table, `kScreens`, and
 * builds the screen from its row. The public functions find the row through `row()` and give a
 * default answer when there is none, so an unknown type is an ordinary result rather than an
 * error. The frame, the requests and the pictures need only the type and at most the arguments, so
 * they can be asked for before the screen exists. `create` then builds the screen and compares
 * what the build showed with what `pictures` had listed. Nothing is remembered here between calls.
 */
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
#include "engine/render/TextureCache.h"
#include "layouts/screens.h"

namespace {

using Frame = BaseLayerMain::CommonLayerConfigType;
using Pictures = std::vector<std::string> (*)(const VariantMap& arguments);
using Requests = VariantList (*)();
using Ask = ScreenRequests;
using Effect = GatePerformance::Effect;
using Ranking = ShopAvatarRankingModelManager::RankingType;
using RankingCategory = RankInfoModel::RankingCategory;

using Opening = ScreenFactory::Opening;

/// How a screen is made, and the parts of the common frame that its class shows (`kCommonFrame`, which its
/// initialisation passes to `setCommonLayerConfig`), which a change of screen starts to move before the screen is
/// built.
struct Maker {
    // A plain function pointer, so the lambdas assigned to it may capture nothing; whatever a
    // screen needs must come in through the arguments or the parent scene.
    BaseLayerMain* (*build)(const VariantMap& arguments, Navigator* scene);
    // Copied from the class at compile time, so it can be read without building the screen.
    // Changing `kCommonFrame` in a screen class changes this value with it.
    Frame frame;
};

/// A screen type: how it is made, the pictures that it shows as soon as it is built that its layouts do not name
/// (chosen at run time, or placed by its code), what it reads when it is built, asked for before, and how the menu
/// opens it.
struct Row {
    // The one field without a default: a row must say how its screen is made, which is why
    // `create` calls `build` without testing it.
    Maker make;
    // Null when the screen has no pictures beyond those of its layouts; `pictures` then returns
    // the layouts' list alone.
    Pictures pictures = nullptr;
    // Null when nothing is to be asked for ahead, which `prefetch` turns into an empty list. It is
    // a function rather than a stored list, so the requests are made afresh at each call and not
    // while the table is being filled.
    Requests requests = nullptr;
    // Replace unless the row says otherwise. As the last field it can be set only by a row that
    // also fills in the two before it, with `nothing` and `none` where they do not apply.
    Opening fromMenu = Opening::Replace;
};

// For a screen that takes no arguments: the map given to `create` is dropped here. Screen must
// offer `createWithParentScene` and `kCommonFrame`, or the row does not compile. Being constexpr,
// the maker is a finished constant before `kScreens` is filled at start-up, so the order in which
// globals are initialised does not matter.
template <class Screen>
constexpr Maker plain{
    [](const VariantMap&, Navigator* scene) -> BaseLayerMain* { return Screen::createWithParentScene(scene); },
    Screen::kCommonFrame};

// For a screen that reads its arguments. Choosing between this and `plain` decides whether the
// arguments reach the screen at all, so a screen that starts to use them needs its row changed
// too.
template <class Screen>
constexpr Maker withArguments{[](const VariantMap& arguments, Navigator* scene) -> BaseLayerMain* {
                                  return Screen::createWithArguments(arguments, scene);
                              },
                              Screen::kCommonFrame};

/// The screen's own list, which may depend on its arguments.
template <class Screen>
std::vector<std::string> atOpen(const VariantMap& arguments) {
    // Decided at compile time for each class: if `picturesAtOpen` can be called with the
    // arguments, it is. A class that offers both forms gets this one.
    if constexpr (requires { Screen::picturesAtOpen(arguments); }) {
        return Screen::picturesAtOpen(arguments);
    } else {
        // Reached when the call with arguments does not compile. A class with neither form stops
        // the build here, so `atOpen` can be named only for screens that have such a list.
        return Screen::picturesAtOpen();
    }
}

/// A gate that opens with one of the performances.
template <Effect kind>
std::vector<std::string> effect(const VariantMap&) {
    // The performance is a template parameter because a `Pictures` pointer cannot carry a captured
    // value: `effect<Effect::Entry>` and `effect<Effect::FirstClear>` are two separate functions,
    // each with its own address to put in a row.
    return GatePerformance::picturesOf(kind);
}

/// A screen of the scenario event: the event's background, and what `more` names of the event.
template <auto more = nullptr>
std::vector<std::string> ofEvent(const VariantMap& arguments) {
    // By the type, not the value: comparing a function's address is no constant expression for every compiler.
    if constexpr (std::is_null_pointer_v<decltype(more)>) {
        // Taken by `ofEvent<>`, where `more` keeps its default and its type is that of nullptr:
        // the event's own list is the whole answer.
        return BaseLayerScenarioEvent::picturesAtOpen(arguments);
    } else {
        // Taken when a row names a function, as `ofEvent<LayerScenarioEventShop::eventPictures>`
        // does. The function is handed on, not called here, so `BaseLayerScenarioEvent` decides
        // what to do with it.
        return BaseLayerScenarioEvent::picturesAtOpen(arguments, more);
    }
}

/// A screen of the scenario event, made with its arguments, that shows the event's background.
template <class Screen>
constexpr Row eventScreen{withArguments<Screen>, ofEvent<>};

// Fills the pictures field of a row that has none but sets a later field. Rows are filled by
// position, so a field cannot be skipped: `{plain<LayerMessage>, nothing, ...}` reaches the
// requests.
constexpr Pictures nothing = nullptr;
// The same for the requests. The row of AlbumTop, `{plain<LayerAlbumTop>, nothing, none,
// Opening::Push}`, needs both to reach the last field.
constexpr Requests none = nullptr;

// Shared by the rows of Gacha, GachaTutorial and GachaTutorialResult, so a change here alters what
// is asked for ahead of all three.
VariantList gachas() {
    return {Ask::get(action::kGetGacha)};
}

// Shared by the rows of CharacterList and CharacterDetails, which both ask for the same list
// ahead.
VariantList selectableCharacters() {
    return {Ask::get(action::kSelectableChara)};
}

// One row a type, looked up by `row()` and never changed after start-up. A type listed twice gives
// no error: the map keeps a single row for it and drops the other, so check for an existing row
// before adding one. A row may stop early, and the fields left out take the defaults of `Row`:
// `{plain<LayerTop>}` has no pictures of its own, no requests, and opens in place of the current
// screen. The function pointers are only stored here; no screen, picture list or request is made
// until one of the functions below calls them.
const std::map<LayerType, Row> kScreens = {
    {LayerType::Title, {plain<LayerTop>}},
    {LayerType::RoomTop, {plain<LayerRoomTop>, atOpen<LayerRoomTop>}},
    {LayerType::ItemBoxTop,
     {plain<LayerItemBoxTop>, nothing,
      [] {
          // The plain requests and the event's actions go in as two separate lists, so that
          // `withOpenEvent` can treat the event's apart. An action moved from one list to the
          // other is no longer handled the same way.
          return Ask::withOpenEvent({Ask::get(action::kItem), Ask::get(action::kLoginstamp)},
                                    {action::kEventTop, action::kEventStatus});
      }}},
    {LayerType::RoomOtherItems, {plain<LayerRoomOtherItems>}},
    {LayerType::RoomEventOtherItems, {plain<LayerRoomEventOtherItems>}},
    {LayerType::AvatarChange, {withArguments<LayerAvatarChange>, atOpen<LayerAvatarChange>}},
    {LayerType::Shop,
     {plain<LayerShopInterface>, nothing,
      [] {
          // The shop asks for two rankings through one helper, told apart only by the type passed.
          // The event's actions stay in the second list, as in the row of ItemBoxTop.
          return Ask::withOpenEvent({requests::avatarRanking(Ranking::NewArrival),
                                     requests::avatarRanking(Ranking::Popularity), Ask::get(action::kItem)},
                                    {action::kEventTop, action::kEventStatus});
      }}},
    {LayerType::FittingRoom, {withArguments<LayerFittingRoom>, atOpen<LayerFittingRoom>}},
    {LayerType::Story, {withArguments<LayerStoryV2>, atOpen<LayerStoryV2>}},
    {LayerType::EntryAvatarCheck, {withArguments<LayerEntryAvatarCheck>, effect<Effect::Entry>}},
    {LayerType::AvatarCheck, {withArguments<LayerAvatarCheck>}},
    {LayerType::AvatarClear, {plain<LayerAvatarClear>, effect<Effect::GateCleared>}},
    {LayerType::GetReward, {plain<LayerGetReward>}},
    {LayerType::EntryParaCheck, {withArguments<LayerEntryParaCheck>, effect<Effect::Entry>}},
    {LayerType::ParaCheck, {withArguments<LayerParaCheck>}},
    {LayerType::ParaCheckClear, {withArguments<LayerParaCheckClear>}},
    {LayerType::ParaCheckClearPerformance,
     {withArguments<LayerParaCheckClearPerformance>, effect<Effect::GateCleared>}},
    {LayerType::MyPage, {withArguments<LayerMyPage>}},
    {LayerType::NewcomerTop,
     {plain<LayerNewcomerTop>, atOpen<LayerNewcomerTop>, [] { return VariantList{Ask::get(action::kNewcomerTop)}; }}},
    {LayerType::Mailbox, {plain<LayerMailbox>, atOpen<LayerMailbox>, none, Opening::Push}},
    {LayerType::Message,
     {plain<LayerMessage>, nothing,
      [] {
          // The list type is spelled out because a lambda cannot deduce its return type from bare
          // braces; without it the lambda would not compile, let alone convert to `Requests`. The
          // two requests differ only in which messages they ask for.
          return VariantList{requests::messageList(MessageList::All), requests::messageList(MessageList::ExceptMine)};
      }}},
    {LayerType::FriendTop,
     {plain<LayerFriendTop>, atOpen<LayerFriendTop>, [] { return VariantList{Ask::get(action::kFriendProgress)}; }}},
    {LayerType::FriendList,
     {plain<LayerFriendList>, nothing, [] { return VariantList{requests::friendList(FriendList::Friends)}; }}},
    {LayerType::SearchFriend,
     {plain<LayerSearchFriend>, nothing, [] { return VariantList{requests::friendList(FriendList::Recommended)}; }}},
    {LayerType::RequestReceived,
     {plain<LayerRequestReceived>, nothing,
      [] { return VariantList{requests::friendList(FriendList::ReceivedRequests)}; }}},
    {LayerType::RequestSent,
     {plain<LayerRequestSent>, nothing, [] { return VariantList{requests::friendList(FriendList::SentRequests)}; }}},
    {LayerType::FriendProgress,
     {plain<LayerFriendProgress>, nothing, [] { return VariantList{Ask::get(action::kFriendProgress)}; }}},
    {LayerType::BlackList, {plain<LayerBlackList>, nothing, [] { return VariantList{Ask::get(action::kBlacklist)}; }}},
    {LayerType::InviteTop, {plain<LayerInviteTop>}},
    {LayerType::InviteCaution, {plain<LayerInviteCaution>}},
    {LayerType::InviteDetails, {plain<LayerInviteDetails>}},
    {LayerType::MiniGameTop,
     {plain<LayerMiniGameTop>, nothing,
      [] {
          // The history is asked for along with the game itself, on opening the top screen. The
          // row of MinigameHistory has no requests, so opening that screen asks for nothing ahead.
          return VariantList{Ask::get(action::kMinigame), Ask::get(action::kMinigameHistory)};
      }}},
    {LayerType::MinigameHistory, {plain<LayerMinigameHistory>}},
    {LayerType::TicketEnd, {plain<LayerTicketEnd>, atOpen<LayerTicketEnd>}},
    {LayerType::EnterTurningPoint, {withArguments<LayerEnterTurnningPoint>, effect<Effect::TurningPoint>}},
    {LayerType::TurningPoint, {withArguments<LayerTurningPoint>}},
    {LayerType::TurningPointPerformance,
     {withArguments<LayerTurningPointPerformance>,
      [](const VariantMap& arguments) {
          // Which performance plays depends on the arguments, so `effect<...>`, fixed at compile
          // time, cannot serve. The row of EnterNormalEnd has its own lambda for a like reason:
          // `currentEffect()` is asked at the time of the call, and its arguments are ignored.
          return GatePerformance::picturesOf(LayerTurningPointPerformance::effectFor(arguments));
      }}},
    {LayerType::EnterNormalEnd,
     {withArguments<LayerEnterNormalEnd>,
      [](const VariantMap&) { return GatePerformance::picturesOf(LayerEnterNormalEnd::currentEffect()); }}},
    {LayerType::EnterSecretEnd, {withArguments<LayerEnterSecretEnd>, effect<Effect::SecretEnd>}},
    {LayerType::RouteEnd, {withArguments<LayerRouteEnd>, atOpen<LayerRouteEnd>}},
    {LayerType::BothFavorableMax, {withArguments<LayerBothFavorableMax>}},
    {LayerType::FirstClear, {withArguments<LayerFirstClear>, effect<Effect::FirstClear>}},
    {LayerType::FavorableUp, {withArguments<LayerFavorableUp>, atOpen<LayerFavorableUp>}},
    {LayerType::OpenedGacha, {withArguments<LayerOpendGacha>}},
    {LayerType::GachaUnlockProduction, {plain<LayerGachaUnlockProduction>}},
    {LayerType::Gacha, {plain<LayerGacha>, nothing, gachas}},
    {LayerType::GachaDetail, {withArguments<LayerGachaDetail>}},
    {LayerType::GachaProduction, {withArguments<LayerGachaProduction>}},
    {LayerType::GachaResult, {withArguments<LayerGachaResult>}},
    {LayerType::GachaCollection, {withArguments<LayerGachaCollection>}},
    {LayerType::GachaTutorial, {plain<LayerGachaTutorial>, nothing, gachas}},
    {LayerType::GachaTutorialResult, {withArguments<LayerGachaTutorialResult>, nothing, gachas}},
    {LayerType::EventGacha,
     {withArguments<LayerEventGacha>, atOpen<LayerEventGacha>,
      [] {
          // Two requests, since the sale list is wanted beside the special gacha. The rows of
          // CombinedSale and Birthday ask for the same sale list, so a change to that action
          // touches all three.
          return VariantList{Ask::get(action::kGetSpecialGacha), Ask::get(action::kCombinedsaleList)};
      }}},
    {LayerType::EventGachaResult, {withArguments<LayerEventGachaResult>}},
    {LayerType::EventGachaRareItemList, {withArguments<LayerEventGachaRareItemList>}},
    {LayerType::Presentbox,
     {plain<LayerPresentbox>, atOpen<LayerPresentbox>, [] { return VariantList{Ask::get(action::kGetPresent)}; },
      Opening::Push}},
    {LayerType::PresentboxHistory, {plain<LayerPresentboxHistory>, atOpen<LayerPresentboxHistory>}},
    {LayerType::StatusSelf,
     {plain<LayerStatusSelf>, atOpen<LayerStatusSelf>, [] { return VariantList{Ask::get(action::kClearHistory)}; },
      Opening::Push}},
    {LayerType::StatusFriend, {withArguments<LayerStatusFriend>}},
    {LayerType::OthersMessageHistory, {withArguments<LayerOthersMessageHistory>}},
    {LayerType::RankingTop,
     {plain<LayerRankingTop>, nothing,
      [] {
          // Four requests, two of them the same ranking call with a different category. This is
          // also the only row that opens as root, so the menu leaves no screen beneath the ranking
          // to go back to.
          return VariantList{Ask::get(action::kRankingTop), requests::rankingList(RankingCategory::Charm),
                             requests::rankingList(RankingCategory::Elegance), Ask::get(action::kRankInformation)};
      },
      Opening::AsRoot}},
    {LayerType::RankingList, {withArguments<LayerRankingList>}},
    {LayerType::EnterCharacterSelect, {withArguments<LayerEnterCharacterSelect>, effect<Effect::ChoosePartner>}},
    {LayerType::CharacterList,
     {plain<LayerCharacterList>, atOpen<LayerCharacterList>, selectableCharacters, Opening::Push}},
    {LayerType::CharacterDetails, {plain<LayerCharacterDetails>, atOpen<LayerCharacterDetails>, selectableCharacters}},
    {LayerType::AlbumTop, {plain<LayerAlbumTop>, nothing, none, Opening::Push}},
    {LayerType::AlbumCharacterTop, {withArguments<LayerAlbumCharacterTop>, atOpen<LayerAlbumCharacterTop>}},
    {LayerType::Outlook, {plain<LayerOutlook>}},
    {LayerType::Information, {plain<LayerInformation>, nothing, none, Opening::Push}},
    {LayerType::DefaultAvatarsChange, {withArguments<LayerDefaultAvatarsChange>}},
    {LayerType::Splash, {plain<LayerSplash>}},
    {LayerType::CombinedSale,
     {withArguments<LayerCombinedSale>, nothing, [] { return VariantList{Ask::get(action::kCombinedsaleList)}; }}},
    {LayerType::LoginBonus,
     {withArguments<LayerLoginBonus>, nothing, [] { return VariantList{Ask::get(action::kLoginstamp)}; }}},
    {LayerType::BrennixTop, {withArguments<LayerBrennixTop>}},
    {LayerType::Birthday,
     {withArguments<LayerBirthday>, nothing,
      [] {
          // The birthday sale and the general sale list are separate actions, and both are asked
          // for before the screen is built.
          return VariantList{Ask::get(action::kBirthdaysaleList), Ask::get(action::kCombinedsaleList)};
      }}},
    {LayerType::HandoffTop, {withArguments<LayerHandoffTop>}},
    {LayerType::HandoffSettingTop, {withArguments<LayerHandoffSettingTop>}},
    {LayerType::CampaignTop, {withArguments<LayerCampaignTop>}},
    {LayerType::EventTop, {plain<LayerEventTop>, atOpen<LayerEventTop>}},
    {LayerType::ScenarioEvent, eventScreen<LayerScenarioEvent>},
    {LayerType::ScenarioEventEntry, eventScreen<LayerScenarioEventEntry>},
    {LayerType::ScenarioEventEntryCharacterSelect, eventScreen<LayerScenarioEventEntryCharacterSelect>},
    {LayerType::ScenarioEventMyPage, eventScreen<LayerScenarioEventMyPage>},
    {LayerType::ScenarioEventShop,
     {withArguments<LayerScenarioEventShop>, ofEvent<LayerScenarioEventShop::eventPictures>}},
    {LayerType::ScenarioEventEpilogueShop,
     {withArguments<LayerScenarioEventEpilogueShop>, ofEvent<LayerScenarioEventEpilogueShop::eventPictures>}},
    {LayerType::ScenarioEventCombinedSale,
     {withArguments<LayerScenarioEventCombinedSale>, ofEvent<LayerScenarioEventCombinedSale::eventPictures>}},
    {LayerType::ScenarioEventMiniGame, eventScreen<LayerScenarioEventMiniGame>},
    {LayerType::ScenarioEventMiniGameHistory, {withArguments<LayerScenarioEventMiniGameHistory>}},
    {LayerType::ScenarioEventProgress, eventScreen<LayerScenarioEventProgress>},
    {LayerType::ScenarioEventRanking, {withArguments<LayerScenarioEventRanking>}},
    {LayerType::ScenarioEventFriend, {withArguments<LayerScenarioEventFriend>}},
    {LayerType::ScenarioEventItemList, {withArguments<LayerScenarioEventItemList>}},
    {LayerType::ScenarioEventStatus, {withArguments<LayerScenarioEventStatus>}},
    {LayerType::ScenarioEventHelp, {withArguments<LayerScenarioEventHelp>}},
    {LayerType::ScenarioEventStoryEntryParameterCheck, eventScreen<LayerScenarioEventStoryEntryParameterCheck>},
    {LayerType::ScenarioEventStoryParameterCheck, eventScreen<LayerScenarioEventStoryParameterCheck>},
    {LayerType::ScenarioEventStoryParaCheckClearPerformance,
     eventScreen<LayerScenarioEventStoryParaCheckClearPerformance>},
    {LayerType::ScenarioEventStoryEntryAvatarCheck, eventScreen<LayerScenarioEventStoryEntryAvatarCheck>},
    {LayerType::ScenarioEventStoryAvatarCheckClearPerformance,
     eventScreen<LayerScenarioEventStoryAvatarCheckClearPerformance>},
    {LayerType::ScenarioEventStoryAvatarCheck, eventScreen<LayerScenarioEventStoryAvatarCheck>},
    {LayerType::ScenarioEventStoryRouteEnd, eventScreen<LayerScenarioEventStoryRouteEnd>},
    {LayerType::ScenarioEventStoryTurningPoint, eventScreen<LayerScenarioEventStoryTurningPoint>},
    {LayerType::ScenarioEventStoryTicketEnd, eventScreen<LayerScenarioEventStoryTicketEnd>},
};

// Null when the game has no such screen, which each caller must test before using the row. The
// pointer leads into `kScreens` itself; as that map is constant and lives as long as the program,
// the pointer stays valid and may be kept across other calls.
const Row* row(LayerType type) {
    const auto found = kScreens.find(type);
    return found == kScreens.end() ? nullptr : &found->second;
}

}  // namespace

// Needed where the other answers are ambiguous: an empty `prefetch` or an opening of Replace can
// come from a real row as well as from a missing one.
bool ScreenFactory::has(LayerType type) {
    return row(type) != nullptr;
}

// The check after the build only logs. A screen that showed a picture not listed ahead is still
// returned, and what `build` gave is handed on as it is.
BaseLayerMain* ScreenFactory::create(LayerType type, const VariantMap& arguments, Navigator* scene) {
    const Row* screen = row(type);
    if (!screen) return nullptr;
    // Worked out before the build, with the same arguments that the screen gets. A row that asks
    // for current state, as that of EnterNormalEnd does, is thus asked before building the screen
    // could alter it.
    const std::vector<std::string> ahead = pictures(type, arguments);
    // Must be made before `build` and outlive it, as its paths and pictures are read afterwards to
    // learn what the build used. Made any later, it would have nothing of this build to report.
    const UIGenerator::Witness built;
    BaseLayerMain* made = screen->make.build(arguments, scene);
    for (const std::string& missed : picturesMissedAhead(ahead, built.paths(), built.pictures()))
        LOG_ERROR("screen %d: %s is not decoded ahead", static_cast<int>(type), missed.c_str());
    return made;
}

// For example, `ahead` is {a, b}, the layouts name a, c and c again, `taken` is {c, d}, and d is
// kept for every screen. The a is found in `ahead`, the first c is added, the second c and the one
// in `taken` are already in `missed`, and d is dropped as kept, so the result is {c}. The order is
// that of first appearance, layouts before `taken`.
std::vector<std::string> ScreenFactory::picturesMissedAhead(const std::vector<std::string>& ahead,
                                                            const std::vector<std::string>& layouts,
                                                            const std::vector<std::string>& taken) {
    std::vector<std::string> missed;
    // An empty list means that the screen does not decode ahead, not that it missed everything.
    // Without this return such a screen would log an error for nearly each picture it shows.
    if (ahead.empty()) return missed;
    // What is kept decoded for any screen, as the loading overlay that a screen built out of sight shows, is there.
    const auto note = [&](const std::string& picture) {
        // The cheap searches come first and the texture cache is asked last, only about a picture
        // that would otherwise be reported. Both searches are linear, which suits the short lists
        // of one screen.
        if (std::ranges::find(ahead, picture) == ahead.end() && std::ranges::find(missed, picture) == missed.end() &&
            !engine::TextureCache::getInstance()->isKept(picture))
            missed.push_back(picture);
    };
    // A layout gives only its path, so the pictures that it names are looked up here; `taken`
    // already holds pictures and goes through the same filter directly.
    for (const std::string& layout : layouts) std::ranges::for_each(UIGenerator::picturesNamedIn(layout), note);
    std::ranges::for_each(taken, note);
    return missed;
}

// The empty optional keeps "no such screen" apart from a screen whose frame is `None`, which is a
// real value that a change of screen acts on.
std::optional<BaseLayerMain::CommonLayerConfigType> ScreenFactory::frame(LayerType type) {
    const Row* screen = row(type);
    return screen ? std::optional(screen->make.frame) : std::nullopt;
}

// Empty both for an unknown type and for a row without requests, so a caller can go through the
// result without testing either. Calling it only makes the list; sending the requests is left to
// the caller.
VariantList ScreenFactory::prefetch(LayerType type) {
    const Row* screen = row(type);
    return screen && screen->requests ? screen->requests() : VariantList{};
}

// The layouts' pictures come first, then those of the row. Repeats are not removed, so a picture
// named by a layout and again by `picturesAtOpen` is listed twice.
std::vector<std::string> ScreenFactory::pictures(LayerType type, const VariantMap& arguments) {
    const Row* screen = row(type);
    // Asked for by type even when there is no row, so an unknown type is answered by the layouts
    // alone.
    std::vector<std::string> pictures = layout::picturesOfScreen(type);
    // The row's function returns a temporary list, so its strings can be moved out rather than
    // copied. A row with `nothing` or with the field left out skips this step: for AlbumTop the
    // layouts' list is the full answer.
    if (screen && screen->pictures) std::ranges::move(screen->pictures(arguments), std::back_inserter(pictures));
    return pictures;
}

// An unknown type gets the same answer as a row that sets no opening, so this cannot tell whether
// the screen exists; ask `has` for that.
ScreenFactory::Opening ScreenFactory::openingFromMenu(LayerType type) {
    const Row* screen = row(type);
    return screen ? screen->fromMenu : Opening::Replace;
}
