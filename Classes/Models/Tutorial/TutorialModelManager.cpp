/*
 * Finds the guide for a screen: the screen's type is translated into the name of a JSON entry, and
 * a new record is built from that entry. The JSON file is read at the first request and kept in
 * master_, so later requests cost only a search through the table of names.
 */
#include "Models/Tutorial/TutorialModelManager.h"

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"

namespace {

using Guide = UserConfig::TutorialFirstAccessType;

// The names are keys of the JSON file and must match it letter for letter, so a spelling can
// change only together with that file. The order of the rows does not matter, but each type should
// stand here once, because the search stops at the first match. A new type needs a row here before
// its guide can be found.
constexpr std::pair<Guide, const char*> kEntryNames[] = {
    {Guide::RoomTop, "tutorial_room_top_introduction"},
    {Guide::ItemTop, "tutorial_item_top_introduction"},
    {Guide::RoomAvatar, "tutorial_room_avatar_top_introduction"},
    {Guide::RoomAvatarMenu, "tutorial_room_avatar_menu_introduction"},
    {Guide::RoomGarden, "tutorial_garden_avatar_top_introduction"},
    {Guide::RoomGardenMenu, "tutorial_garden_avatar_menu_introduction"},
    {Guide::Album, "tutorial_album_top_introduction"},
    {Guide::StatusSelf, "tutorial_status_self_top_introduction"},
    {Guide::Shop, "tutorial_shop_top_introduction"},
    {Guide::FriendTop, "tutorial_friend_top_introduction"},
    {Guide::FriendSearch, "tutorial_friend_search_introduction"},
    {Guide::FriendListNormal, "tutorial_friend_list_normal_introduction"},
    {Guide::FriendListNoFriend, "tutorial_friend_list_no_friend_introduction"},
    {Guide::FriendSendMessage, "tutorial_friend_send_message_introduction"},
    {Guide::FreeTicketRecovery, "tutorial_free_ticket_recovery"},
    {Guide::TicketExpense, "tutorial_ticket_expense"},
    {Guide::TicketZero, "tutorial_ticket_zero"},
    {Guide::CharacterList, "tutorial_character_list"},
    {Guide::CharacterDetails, "tutorial_chatacter_details"},
    {Guide::Newcomer, "tutorial_newcomer"},
    {Guide::AvatarCheck, "tutorial_avatar_check"},
    {Guide::ParameterCheck, "tutorial_parameter_check"},
    {Guide::MiniGameTop, "tutorial_minigame_top"},
    {Guide::MiniGameQueenTraining, "tutorial_minigame_queen_training"},
    {Guide::MiniGameTrainingAgain, "tutorial_minigame_training_again"},
    {Guide::MailTop, "tutorial_mail_top"},
    {Guide::MailOpened, "tutorial_mail_opened"},
    {Guide::MailPresent, "tutorial_get_mail_present"},
    {Guide::PresentBox, "tutorial_present_box"},
    {Guide::MyPageButtonsOpen, "tutorial_mypage_button_open"},
    {Guide::TutorialGachaTop, "tutorial_gacha_top"},
    {Guide::TutorialGachaGetPresent, "tutorial_gacha_get_present"},
    {Guide::TutorialGachaOpenGacha, "tutorial_gacha_open_gacha"},
    {Guide::ScenarioEventCharaSelect, "tutorial_scenario_event_character_select"},
};

}  // namespace

TutorialModel* TutorialModelManager::getModelByType(Guide type) {
    // An empty map stands for "not read yet", so a read that gave nothing is tried again at the
    // next request.
    if (master_.empty()) master_ = JsonUtils::getMapFromFilePath("tutorial/json/tutorial.json");
    for (const auto& [guide, name] : kEntryNames) {
        if (guide == type) return recordFrom<TutorialModel>(getMap(master_, name));
    }
    // The caller gets an empty record and not null, so it can read the result without a check.
    Print::error("マッチするキーがありません / %d", static_cast<int>(type));
    return engine::make<TutorialModel>();
}
