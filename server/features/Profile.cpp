#include "server/features/Profile.h"

namespace server {
namespace {

constexpr int kFirstTitle = 1;
constexpr int kFirstLoginStamp = 1;

void setUp(Call& call, Preset preset) {
    Profile& profile = call.state<Profile>();
    profile.createdAt = call.now;
    profile.gold = 2000;
    profile.points = 3000;
    if (preset == Preset::New) return;

    profile.nickname = "リリア";
    profile.isTutorialFinished = true;
    profile.partner = 1;
    profile.gold = 5000;
    profile.points = 12000;
    if (preset != Preset::Regular) return;
    profile.gachaPoints = 300;
    profile.loveA = 20;
    profile.loveB = 10;
}

void startDay(Call& call) {
    Profile& profile = call.state<Profile>();
    profile.isFirstLoginOfDay = true;
    profile.tickets = std::max(profile.tickets, Profile::kMaxTickets);
    // Stamina comes back with the tickets, so that the mini games can be played again each day without an item.
    profile.stamina = std::max(profile.stamina, Profile::kMaxStamina);
}

Json top(Call& call) {
    Profile& profile = call.state<Profile>();
    return {{"tutorial_flg", int{profile.isTutorialFinished}},
            {"first_login_flg", int{std::exchange(profile.isFirstLoginOfDay, false)}}};
}

Json userStatusDetail(Call& call) {
    return {{"title_mst_id", kFirstTitle},
            {"loginstamp_mst_id", kFirstLoginStamp},
            {"friend_search_code", call.account.code()}};
}

Json playerStatus(Call& call) {
    const Profile& profile = call.state<Profile>();
    Json answer = {
        {"chara_mst_id", profile.partner},
        {"nickname", profile.nickname},
        {"introduction", profile.introduction},
        {"thumbnail_filename", ""},
        {"avatar_thumbnail_url", ""},
        {"stamina_point", profile.stamina},
        {"gold", profile.gold},
        {"point", profile.points},
        {"love_p_a", profile.loveA},
        {"love_p_b", profile.loveB},
        {"love_p_c", profile.loveA + profile.loveB},
        {"gacha_point", profile.gachaPoints},
        {"minigame_point", profile.elegance},
        {"total_minigame_point", profile.totalElegance},
        {"avatar_point", profile.charm},
        {"age_category", 0},
        {"social_age_category", 0},
        {"friend_count", 0},
        {"invite_id", call.account.invitation()},
    };
    answer.update(userStatusDetail(call));
    return answer;
}

Json badge(Call& call) {
    return {{"story_ticket", call.state<Profile>().tickets},
            {"present", 0},
            {"gacha", 0},
            {"minigame", 0},
            {"event", 0},
            {"friend", 0},
            {"album", 0}};
}

Json footer(Call& call) {
    const int isOpen = call.state<Profile>().isTutorialFinished;
    Json answer = {{"mypage_flg", 1}};
    for (const char* flag :
         {"event_flg", "gacha_flg", "room_flg", "shop_flg", "friend_flg", "minigame_flg", "menu_flg"}) {
        answer[flag] = isOpen;
    }
    return answer;
}

Json maxValue(Call& call) {
    const Profile& profile = call.state<Profile>();
    return {{"room", profile.roomLimit},
            {"garden", profile.gardenLimit},
            {"room_coordinate", 0},
            {"garden_coordinate", 0},
            {"greeting", 20},
            {"friend", profile.friendLimit},
            {"stamina_point", Profile::kMaxStamina},
            {"story_ticket", Profile::kMaxTickets}};
}

Json myPage(Call& call) {
    constexpr int kRoomAvatar = 1;
    constexpr int kContinueButton = 1;
    const int isOpen = call.state<Profile>().isTutorialFinished;
    return {{"avatar_type", kRoomAvatar},
            {"button_name", kContinueButton},
            {"story_flg", 1},
            {"present_flg", isOpen},
            {"mail_flg", isOpen},
            {"rank_flg", 0},
            {"rank_chara_mst_id", -1},
            {"user_init_flg", 0}};
}

}  // namespace

void addProfileRules(Rules& rules) {
    rules.section<Profile>();
    rules.onNewAccount(setUp);
    rules.onNewDay(startDay);
    rules.action("top", top);
    rules.action("status", playerStatus);
    rules.action("userStatusDetail", userStatusDetail);
    rules.action("badge", badge);
    rules.action("footer", footer);
    rules.action("maxvalue", maxValue);
    rules.action("mypage", myPage);
    rules.action("invitation", [](Call& call) { return Json{{"invite_id", call.account.invitation()}}; });
}

}  // namespace server
