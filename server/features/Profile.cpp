/*
 * Sets up the player record, renews it each game day and answers the actions that show it. The
 * actions read one shared Profile, whose balances other features also use, and put fixed values
 * under the keys that this record does not hold. Features that do hold them overwrite those keys
 * afterwards, as the present box does with its badge count. Apart from account setup and the daily
 * renewal, only the top action changes the record here.
 */
#include "server/features/Profile.h"

namespace server {
namespace {

constexpr int kFirstTitle = 1;
constexpr int kFirstLoginStamp = 1;

// The presets build on one another: New stops after the first balances, without a partner and with
// the tutorial ahead, the others replace those balances, and Regular alone adds gacha points and
// love.
void setUp(Call& call, Preset preset) {
    Profile& profile = call.state<Profile>();
    // Other features measure from this time, such as the newcomer period and the day of play for
    // entry flashes.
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
    // Fills up without taking away: 3 tickets become 5, but 8 stay 8.
    profile.tickets = std::max(profile.tickets, Profile::kMaxTickets);
    // Stamina comes back with the tickets, so that the mini games can be played again each day without an item.
    profile.stamina = std::max(profile.stamina, Profile::kMaxStamina);
}

Json top(Call& call) {
    Profile& profile = call.state<Profile>();
    // Written as int so that the answer carries 0 or 1 instead of a boolean.
    return {{out::kTutorialFlg, int{profile.isTutorialFinished}},
            {out::kFirstLoginFlg, int{std::exchange(profile.isFirstLoginOfDay, false)}}};
}

Json userStatusDetail(Call& call) {
    return {{out::kTitleMstId, kFirstTitle},
            {out::kLoginstampMstId, kFirstLoginStamp},
            {out::kFriendSearchCode, call.account.code()}};
}

// Several keys differ from the field names: elegance goes out as minigame points and charm as
// avatar points. The third love value is not stored but is the sum of the other two, so 20 and 10
// give 30.
Json playerStatus(Call& call) {
    const Profile& profile = call.state<Profile>();
    Json answer = {
        {out::kCharaMstId, profile.partner},
        {out::kNickname, profile.nickname},
        {out::kIntroduction, profile.introduction},
        {out::kThumbnailFilename, ""},
        {out::kAvatarThumbnailUrl, ""},
        {out::kStaminaPoint, profile.stamina},
        {out::kGold, profile.gold},
        {out::kPoint, profile.points},
        {out::kLovePA, profile.loveA},
        {out::kLovePB, profile.loveB},
        {out::kLovePC, profile.loveA + profile.loveB},
        {out::kGachaPoint, profile.gachaPoints},
        {out::kMinigamePoint, profile.elegance},
        {out::kTotalMinigamePoint, profile.totalElegance},
        {out::kAvatarPoint, profile.charm},
        {out::kAgeCategory, 0},
        {out::kSocialAgeCategory, 0},
        {out::kFriendCount, 0},
        {out::kInviteId, call.account.invitation()},
    };
    // Adds the keys of userStatusDetail, which is also an action of its own, so both answers agree
    // on them.
    answer.update(userStatusDetail(call));
    return answer;
}

Json badge(Call& call) {
    // Only the ticket count comes from the record; the zeros hold the places of the other counts.
    return {{out::kStoryTicket, call.state<Profile>().tickets},
            {out::kPresent, 0},
            {out::kGacha, 0},
            {out::kMinigame, 0},
            {out::kEvent, 0},
            {out::kFriend, 0},
            {out::kAlbum, 0}};
}

Json footer(Call& call) {
    // One value opens the whole footer except My Page, which is open even during the tutorial. It
    // is an int so that the flags go out as numbers.
    const int isOpen = call.state<Profile>().isTutorialFinished;
    Json answer = {{out::kMypageFlg, 1}};
    for (const char* flag : {out::kEventFlg, out::kGachaFlg, out::kRoomFlg, out::kShopFlg, out::kFriendFlg,
                             out::kMinigameFlg, out::kMenuFlg}) {
        answer[flag] = isOpen;
    }
    return answer;
}

// Room, garden and friend limits belong to the player and can differ, while stamina and tickets
// share the constants that startDay fills up to.
Json maxValue(Call& call) {
    const Profile& profile = call.state<Profile>();
    return {{out::kRoom, profile.roomLimit},
            {out::kGarden, profile.gardenLimit},
            {out::kRoomCoordinate, 0},
            {out::kGardenCoordinate, 0},
            {out::kGreeting, 20},
            {out::kFriend, profile.friendLimit},
            {out::kStaminaPoint, Profile::kMaxStamina},
            {out::kStoryTicket, Profile::kMaxTickets}};
}

Json myPage(Call& call) {
    constexpr int kRoomAvatar = 1;
    constexpr int kContinueButton = 1;
    // Presents and mail stay closed until the tutorial is finished; the story is open from the
    // start.
    const int isOpen = call.state<Profile>().isTutorialFinished;
    return {{out::kAvatarType, kRoomAvatar},
            {out::kButtonName, kContinueButton},
            {out::kStoryFlg, 1},
            {out::kPresentFlg, isOpen},
            {out::kMailFlg, isOpen},
            {out::kRankFlg, 0},
            {out::kRankCharaMstId, -1},
            {out::kUserInitFlg, 0}};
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
    rules.action("invitation", [](Call& call) { return Json{{out::kInviteId, call.account.invitation()}}; });
}

}  // namespace server
