/*
 * Turns a screen's type into a new screen, so that whoever changes screens needs none of the
 * screen classes. A constant table pairs each type with a small function, and `create` looks the
 * type up and calls that function with the caller's arguments and scene. Two templates supply the
 * functions: one for screens that need the scene alone, one for screens that also read arguments.
 * Nothing is kept between calls, so each successful request makes a new screen. To add a screen,
 * include its header and give it a row in the table.
 */
#include "Layers/Shell/ScreenFactory.h"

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

namespace {

using Maker = BaseLayerMain* (*)(const VariantMap& arguments, SceneMain* scene);

// Adapts a screen that takes no arguments to the `Maker` signature. The return type is
// `BaseLayerMain*` and not `Screen*`, because pointers to functions with different return types do
// not convert, and the table needs one type for all. `Screen` must be fully declared, hence the
// long list of includes: otherwise its factory could not be called, nor its pointer converted to
// the base class.
template <class Screen>
BaseLayerMain* plain(const VariantMap&, SceneMain* scene) {
    // The arguments are dropped here without a word. If a screen starts to need them, its row must
    // change to `withArguments` as well, or what callers pass will not arrive.
    return Screen::createWithParentScene(scene);
}

// The counterpart for screens that depend on what the caller passes. The map goes on by reference
// and unchecked, so each screen has to deal with absent or unexpected entries itself.
template <class Screen>
BaseLayerMain* withArguments(const VariantMap& arguments, SceneMain* scene) {
    // The order of the parameters is arguments first, then scene. A screen listed with this
    // template needs a static `createWithArguments` that can be called so; one without it stops
    // the build and not the running app.
    return Screen::createWithArguments(arguments, scene);
}

// One row for each type that can be opened. The order of the rows is free, since the map sorts by
// key, but a type must not be listed twice: the map would keep the first row and silently ignore
// the second. Type and class names don't always match, as with `Title` and `LayerTop` or `Story`
// and `LayerStoryV2`, so look a screen up here and not by its name. The map is filled during
// static initialisation, so the factory must not be used from the initialiser of a global in
// another source file.
const std::map<LayerType, Maker> kScreens = {
    {LayerType::Title, plain<LayerTop>},
    {LayerType::RoomTop, plain<LayerRoomTop>},
    {LayerType::ItemBoxTop, plain<LayerItemBoxTop>},
    {LayerType::RoomOtherItems, plain<LayerRoomOtherItems>},
    {LayerType::RoomEventOtherItems, plain<LayerRoomEventOtherItems>},
    {LayerType::AvatarChange, withArguments<LayerAvatarChange>},
    {LayerType::Shop, plain<LayerShopInterface>},
    {LayerType::FittingRoom, withArguments<LayerFittingRoom>},
    {LayerType::Story, withArguments<LayerStoryV2>},
    {LayerType::EntryAvatarCheck, withArguments<LayerEntryAvatarCheck>},
    {LayerType::AvatarCheck, withArguments<LayerAvatarCheck>},
    {LayerType::AvatarClear, plain<LayerAvatarClear>},
    {LayerType::GetReward, plain<LayerGetReward>},
    {LayerType::EntryParaCheck, withArguments<LayerEntryParaCheck>},
    {LayerType::ParaCheck, withArguments<LayerParaCheck>},
    {LayerType::ParaCheckClear, withArguments<LayerParaCheckClear>},
    {LayerType::ParaCheckClearPerformance, withArguments<LayerParaCheckClearPerformance>},
    {LayerType::MyPage, withArguments<LayerMyPage>},
    {LayerType::NewcomerTop, plain<LayerNewcomerTop>},
    {LayerType::Mailbox, plain<LayerMailbox>},
    {LayerType::Message, plain<LayerMessage>},
    {LayerType::FriendTop, plain<LayerFriendTop>},
    {LayerType::FriendList, plain<LayerFriendList>},
    {LayerType::SearchFriend, plain<LayerSearchFriend>},
    {LayerType::RequestReceived, plain<LayerRequestReceived>},
    {LayerType::RequestSent, plain<LayerRequestSent>},
    {LayerType::FriendProgress, plain<LayerFriendProgress>},
    {LayerType::BlackList, plain<LayerBlackList>},
    {LayerType::InviteTop, plain<LayerInviteTop>},
    {LayerType::InviteCaution, plain<LayerInviteCaution>},
    {LayerType::InviteDetails, plain<LayerInviteDetails>},
    {LayerType::MiniGameTop, plain<LayerMiniGameTop>},
    {LayerType::MinigameHistory, plain<LayerMinigameHistory>},
    {LayerType::TicketEnd, plain<LayerTicketEnd>},
    {LayerType::EnterTurningPoint, withArguments<LayerEnterTurnningPoint>},
    {LayerType::TurningPoint, withArguments<LayerTurningPoint>},
    {LayerType::TurningPointPerformance, withArguments<LayerTurningPointPerformance>},
    {LayerType::EnterNormalEnd, withArguments<LayerEnterNormalEnd>},
    {LayerType::EnterSecretEnd, withArguments<LayerEnterSecretEnd>},
    {LayerType::RouteEnd, withArguments<LayerRouteEnd>},
    {LayerType::BothFavorableMax, withArguments<LayerBothFavorableMax>},
    {LayerType::FirstClear, withArguments<LayerFirstClear>},
    {LayerType::FavorableUp, withArguments<LayerFavorableUp>},
    {LayerType::OpenedGacha, withArguments<LayerOpendGacha>},
    {LayerType::GachaUnlockProduction, plain<LayerGachaUnlockProduction>},
    {LayerType::Gacha, plain<LayerGacha>},
    {LayerType::GachaDetail, withArguments<LayerGachaDetail>},
    {LayerType::GachaProduction, withArguments<LayerGachaProduction>},
    {LayerType::GachaResult, withArguments<LayerGachaResult>},
    {LayerType::GachaCollection, withArguments<LayerGachaCollection>},
    {LayerType::GachaTutorial, plain<LayerGachaTutorial>},
    {LayerType::GachaTutorialResult, withArguments<LayerGachaTutorialResult>},
    {LayerType::EventGacha, withArguments<LayerEventGacha>},
    {LayerType::EventGachaResult, withArguments<LayerEventGachaResult>},
    {LayerType::EventGachaRareItemList, withArguments<LayerEventGachaRareItemList>},
    {LayerType::Presentbox, plain<LayerPresentbox>},
    {LayerType::PresentboxHistory, plain<LayerPresentboxHistory>},
    {LayerType::StatusSelf, plain<LayerStatusSelf>},
    {LayerType::StatusFriend, withArguments<LayerStatusFriend>},
    {LayerType::OthersMessageHistory, withArguments<LayerOthersMessageHistory>},
    {LayerType::RankingTop, plain<LayerRankingTop>},
    {LayerType::RankingList, withArguments<LayerRankingList>},
    {LayerType::EnterCharacterSelect, withArguments<LayerEnterCharacterSelect>},
    {LayerType::CharacterList, plain<LayerCharacterList>},
    {LayerType::CharacterDetails, plain<LayerCharacterDetails>},
    {LayerType::AlbumTop, plain<LayerAlbumTop>},
    {LayerType::AlbumCharacterTop, withArguments<LayerAlbumCharacterTop>},
    {LayerType::Outlook, plain<LayerOutlook>},
    {LayerType::Information, plain<LayerInformation>},
    {LayerType::DefaultAvatarsChange, withArguments<LayerDefaultAvatarsChange>},
    {LayerType::Splash, plain<LayerSplash>},
    {LayerType::CombinedSale, withArguments<LayerCombinedSale>},
    {LayerType::LoginBonus, withArguments<LayerLoginBonus>},
    {LayerType::BrennixTop, withArguments<LayerBrennixTop>},
    {LayerType::Birthday, withArguments<LayerBirthday>},
    {LayerType::HandoffTop, withArguments<LayerHandoffTop>},
    {LayerType::HandoffSettingTop, withArguments<LayerHandoffSettingTop>},
    {LayerType::CampaignTop, withArguments<LayerCampaignTop>},
    {LayerType::EventTop, plain<LayerEventTop>},
    {LayerType::ScenarioEvent, withArguments<LayerScenarioEvent>},
    {LayerType::ScenarioEventEntry, withArguments<LayerScenarioEventEntry>},
    {LayerType::ScenarioEventEntryCharacterSelect, withArguments<LayerScenarioEventEntryCharacterSelect>},
    {LayerType::ScenarioEventMyPage, withArguments<LayerScenarioEventMyPage>},
    {LayerType::ScenarioEventShop, withArguments<LayerScenarioEventShop>},
    {LayerType::ScenarioEventEpilogueShop, withArguments<LayerScenarioEventEpilogueShop>},
    {LayerType::ScenarioEventCombinedSale, withArguments<LayerScenarioEventCombinedSale>},
    {LayerType::ScenarioEventMiniGame, withArguments<LayerScenarioEventMiniGame>},
    {LayerType::ScenarioEventMiniGameHistory, withArguments<LayerScenarioEventMiniGameHistory>},
    {LayerType::ScenarioEventProgress, withArguments<LayerScenarioEventProgress>},
    {LayerType::ScenarioEventRanking, withArguments<LayerScenarioEventRanking>},
    {LayerType::ScenarioEventFriend, withArguments<LayerScenarioEventFriend>},
    {LayerType::ScenarioEventItemList, withArguments<LayerScenarioEventItemList>},
    {LayerType::ScenarioEventStatus, withArguments<LayerScenarioEventStatus>},
    {LayerType::ScenarioEventHelp, withArguments<LayerScenarioEventHelp>},
    {LayerType::ScenarioEventStoryEntryParameterCheck, withArguments<LayerScenarioEventStoryEntryParameterCheck>},
    {LayerType::ScenarioEventStoryParameterCheck, withArguments<LayerScenarioEventStoryParameterCheck>},
    {LayerType::ScenarioEventStoryParaCheckClearPerformance,
     withArguments<LayerScenarioEventStoryParaCheckClearPerformance>},
    {LayerType::ScenarioEventStoryEntryAvatarCheck, withArguments<LayerScenarioEventStoryEntryAvatarCheck>},
    {LayerType::ScenarioEventStoryAvatarCheckClearPerformance,
     withArguments<LayerScenarioEventStoryAvatarCheckClearPerformance>},
    {LayerType::ScenarioEventStoryAvatarCheck, withArguments<LayerScenarioEventStoryAvatarCheck>},
    {LayerType::ScenarioEventStoryRouteEnd, withArguments<LayerScenarioEventStoryRouteEnd>},
    {LayerType::ScenarioEventStoryTurningPoint, withArguments<LayerScenarioEventStoryTurningPoint>},
    {LayerType::ScenarioEventStoryTicketEnd, withArguments<LayerScenarioEventStoryTicketEnd>},
};

}  // namespace

// Lets a caller find out whether a type can be opened without building the screen, which could be
// costly or have effects of its own.
bool ScreenFactory::has(LayerType type) {
    // Tells only that a row exists; the screen's own factory may still fail when it is called.
    return kScreens.contains(type);
}

// Gives null for a type without a row, so the caller must check the result before using it. As an
// example, `Birthday` finds `withArguments<LayerBirthday>`, which calls
// `LayerBirthday::createWithArguments(arguments, scene)`, while `Mailbox` finds
// `plain<LayerMailbox>`, which calls `LayerMailbox::createWithParentScene(scene)` and ignores the
// arguments.
BaseLayerMain* ScreenFactory::create(LayerType type, const VariantMap& arguments, SceneMain* scene) {
    // The test comes first because `at` throws for a missing key, and `[]` is no choice on a
    // constant map. Whatever the screen's factory returns is passed on as it is.
    return has(type) ? kScreens.at(type)(arguments, scene) : nullptr;
}
