// Plays the real game against the real server, and prints what that costs beside the budgets.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "tests/journeys/harness/Player.h"
#include "tests/journeys/harness/Process.h"
#include "tests/support/BudgetScale.h"

namespace journey {
namespace {

constexpr double kLaunchMilliseconds = 250;
/// What the launch may take beside a program that opens the same window and draws one picture (revuda-floor).
constexpr double kLaunchOverFloor = 1.35;
/// Of each, the median taken.
constexpr int kLaunchRuns = 9;
/// A minute's frames.
constexpr int kMostLaunchFrames = 3600;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kStoryMegabytes = 150;
constexpr double kAnyScreenMegabytes = 180;
constexpr double kScreenMilliseconds = 50;
constexpr double kFrameMilliseconds = 2;
constexpr double kDrawCalls = 60;
/// Longer than the 1,000 frames that `stats` looks back over.
constexpr double kTimedSeconds = 20;
/// The title, which shows no change at all; any other screen that looks still; and one that waits for the player while
/// something on it moves.
constexpr double kStillShare = 1;
constexpr double kStillScreenShare = 3;
constexpr double kWaitingShare = 10;
constexpr auto kSettling = std::chrono::seconds(2);
constexpr auto kWatched = std::chrono::seconds(5);
constexpr const char* kWaysOn[] = {"OK", "common_button_ok", "story_answer_selection"};

struct Stop {
    const char* name;
    const char* button;
    Screen screen;
};

/// A round trip from My Page.
constexpr Stop kTour[] = {
    {"room", "global_navigation_button_room", Screen::RoomTop},
    {"dress-up", "room_button_closet_room", Screen::AvatarChange},
    {"room again", "titlebar_back", Screen::RoomTop},
    {"item box", "room_button_itembox", Screen::ItemBoxTop},
    {"My Page", "global_navigation_button_mypage", Screen::MyPage},
    {"present box", "present", Screen::Presentbox},
    {"My Page again", "titlebar_back", Screen::MyPage},
};

/// A screen that waits for the player, the buttons that lead to it from My Page, and what moves on it, if anything.
struct Waiting {
    const char* name;
    std::vector<const char*> way;
    Screen screen;
    const char* moving = nullptr;

    /// Its name, and what moves on it.
    std::string title() const { return moving ? std::string(name) + " (" + moving + ")" : name; }
    double budget() const { return moving ? kWaitingShare : kStillScreenShare; }
};

/// Steps of a way that are no button: a drag as the console takes it (window pixels, then seconds), a tap anywhere,
/// the story on screen read to its end, and every popup that the screen announces closed.
constexpr char kDrag[] = "drag ", kAnywhere[] = "", kReadStory[] = "(the story, read to its end)",
               kAnnouncements[] = "(its announcements, closed)";

const std::vector<const char*> kToEventHome = {"global_navigation_button_event", "banner/thumbnail/banner_9.png"};

/// From My Page to the event's home, and on from there.
std::vector<const char*> byEventHome(std::initializer_list<const char*> buttons) {
    std::vector<const char*> way = kToEventHome;
    way.insert(way.end(), buttons);
    return way;
}

const Waiting kWaitingScreens[] = {
    {"item box", {"global_navigation_button_room", "room_button_itembox"}, Screen::ItemBoxTop},
    {"dress-up",
     {"global_navigation_button_room", "room_button_closet_room"},
     Screen::AvatarChange,
     "its page arrow nudges"},
    {"shop", {"global_navigation_button_shop"}, Screen::Shop, "its page arrows nudge"},
    {"gacha", {"mypage_button_gacha"}, Screen::Gacha},
    {"heart collection",
     {"mypage_button_gacha", "gacha_101", "gacha_detail_button_piece_collection"},
     Screen::GachaCollection},
    {"mailbox", {"common_icon_mailbox_"}, Screen::Mailbox},
    {"mini game", {"mypage_button_minigame_center"}, Screen::MiniGameTop},
    {"own status", {"navigation_button_menu", "menu_status"}, Screen::StatusSelf},
    {"message history", {"navigation_button_menu", "menu_status", "status_button_message"}, Screen::Message},
    {"rankings", {"navigation_button_menu", "menu_ranking"}, Screen::RankingTop, "its arrows nudge"},
    {"a ranking", {"navigation_button_menu", "menu_ranking", "ranking_button_more"}, Screen::RankingList},
    {"album", {"navigation_button_menu", "menu_album"}, Screen::AlbumTop, "its arrows nudge"},
    {"a character's album",
     {"navigation_button_menu", "menu_album", "character_album_book_1"},
     Screen::AlbumCharacterTop},
    {"world map", {"global_navigation_button_room", "room_button_outlook"}, Screen::Outlook},
    {"event list", {"global_navigation_button_event"}, Screen::EventTop},
    {"event home", kToEventHome, Screen::ScenarioEventMyPage, "sparkles and bobbing balloons"},
    {"friends hub", {"global_navigation_button_friend"}, Screen::FriendTop},
    {"friend list", {"global_navigation_button_friend", "friend_top_button_list"}, Screen::FriendList},
    {"a friend's status",
     {"global_navigation_button_friend", "friend_top_button_list", "sophia"},
     Screen::StatusFriend,
     "twinkles about her avatar"},
    {"a friend's messages",
     {"global_navigation_button_friend", "friend_top_button_list", "sophia", "status_friend_button_history"},
     Screen::OthersMessageHistory},
    {"birthday", {"minichara"}, Screen::Birthday, "its words and TAP marks move"},
    {"event gacha", {"banner_3"}, Screen::EventGacha, "its page arrow nudges"},
    {"event gacha's rare items", {"banner_3", "event_gacha_top_button_item_list"}, Screen::EventGachaRareItemList},
    {"a gacha", {"mypage_button_gacha", "gacha_101"}, Screen::GachaDetail},
    {"present history", {"common_icon_present", "履歴"}, Screen::PresentboxHistory},
    {"set sale", {"global_navigation_button_shop", "banner_4"}, Screen::CombinedSale},
    {"a character's details",
     {"global_navigation_button_room", "room_button_outlook", "character_outlook_icon_4"},
     Screen::CharacterDetails,
     "its arrows nudge"},
    {"friend search", {"global_navigation_button_friend", "friend_top_button_search"}, Screen::SearchFriend},
    {"requests received", {"global_navigation_button_friend", "friend_top_button_received"}, Screen::RequestReceived},
    {"requests sent", {"global_navigation_button_friend", "friend_top_button_sent"}, Screen::RequestSent},
    {"friends' progress", {"global_navigation_button_friend", "friend_top_panel_progress"}, Screen::FriendProgress},
    {"blocked players",
     {"global_navigation_button_friend", "friend_top_button_list", "フレンド\nメニュー",
      "friend_list_button_blacklist"},
     Screen::BlackList},
    {"invitations", {"global_navigation_button_friend", "banner_6"}, Screen::InviteTop, "its page arrow nudges"},
    {"invitation notes", {"global_navigation_button_friend", "banner_6", "注意事項"}, Screen::InviteCaution},
    {"invitation rewards", {"global_navigation_button_friend", "banner_6", "特典を詳しく見る"}, Screen::InviteDetails},
    {"recommended game", {"global_navigation_button_event", "promotion.png"}, Screen::BrennixTop},
    {"event ranking", byEventHome({"scenario_event_top_menu_button_ranking"}), Screen::ScenarioEventRanking},
    {"event friends", byEventHome({"scenario_event_top_menu_button_friend"}), Screen::ScenarioEventFriend},
    {"event rewards", byEventHome({"scenario_event_top_menu_button_special"}), Screen::ScenarioEventItemList},
    {"event help", byEventHome({"scenario_event_top_button_help"}), Screen::ScenarioEventHelp},
    {"event shop", byEventHome({"scenario_event_top_menu_button_shop"}), Screen::ScenarioEventShop,
     "its page arrow nudges"},
    {"event set sale", byEventHome({"scenario_event_top_menu_button_shop", "banner/thumbnail/banner_10.png"}),
     Screen::ScenarioEventCombinedSale, "its limited-time mark blinks"},
    {"event make-up", byEventHome({"scenario_event_top_menu_button_makeup"}), Screen::ScenarioEventMiniGame,
     "its notice scrolls"},
};

/// Where the way to a screen that the round trips from My Page do not take begins.
enum class Start {
    /// My Page, as for the round trips.
    MyPage,
    /// My Page after a launch on the account as patched, such as with the story standing at a gate.
    Launch,
    /// The title, after a launch.
    Title,
    /// Wherever the story of the account as patched goes on after a launch, such as a new player's lesson.
    Resume,
    /// The screen measured before, on which the way goes on.
    Here,
    /// The console's `open` over My Page, since nothing in the game opens the screen.
    Console,
};

/// A screen that waits for the player, reached otherwise than by a round trip from My Page.
struct Elsewhere {
    Waiting waiting;
    Start start = Start::MyPage;
    /// Merged into the account before the launch or on the way from My Page, or the arguments of the console's `open`.
    Json data = Json::object();
    /// What shows once the screen waits for the player, as the tap button at the end of a production.
    const char* ready = nullptr;
    /// The butler stands on the screen for good, so he is no hint to tap away.
    bool butlerStays = false;
    /// What the screen announces as it comes is what the player waits on, as the hearts that a draw hit.
    bool announcementStays = false;
    /// The setting of a first visit's guide that the launch forgets, so that the guide greets the player again; she
    /// taps so many times into it, and it stays for her.
    const char* guide = nullptr;
    int guideTaps = 0;
};

constexpr char kTapOn[] = "common_button_tap", kOk[] = "common_button_ok";
/// Pieces of the first gacha: a plain heart, and the rare one whose present the result shows on a tilting gift.
constexpr int kPlainHeart = 10102, kPresentHeart = 10106;
/// The buttons that close what a screen announces: a picture, or a caption.
constexpr const char* kOks[] = {kOk, "OK"};
const std::vector<const char*> kToStory = {"mypage_button_story_"};
/// What moves at the end of a production, and over the balance of the elegance gate.
constexpr char kTapPulses[] = "its TAP button pulses", kSparklesRise[] = "sparkles rise over the balance";

/// The story standing at a gate, with so much affection and elegance.
Json storyAt(const char* step, const Json& profile = Json::object()) {
    return {{"story", {{"step", step}}}, {"profile", profile}};
}

/// The event's story of the regular player's partner standing at a step, with so much beauty of her own and in all.
Json eventStoryAt(const char* step, int beauty = 900, int totalBeauty = 1200) {
    return {{"eventStory",
             {{"events",
               {{"1",
                 {{"loves", {{"1", {{"step", step}, {"route", ""}}}}},
                  {"beauty", beauty},
                  {"totalBeauty", totalBeauty}}}}}}}};
}

/// The production that a launch on the story standing at a gate opens, measured as it waits on its pulsing TAP.
Elsewhere gateEntry(const char* name, Screen screen, Json account) {
    return {{name, kToStory, screen, kTapPulses}, Start::Launch, std::move(account), kTapOn};
}

/// In the order measured: each launch or way on follows the screens before it.
const Elsewhere kElsewhere[] = {
    {{"character list",
      {"navigation_button_menu", "menu_character"},
      Screen::CharacterList,
      "hearts drift about the one in the middle, and its arrows nudge"}},
    // The butler's word on the stamp waits for a tap of its own.
    {{"login bonus",
      {"navigation_button_menu", "menu_status", "status_button_login_bonus"},
      Screen::LoginBonus,
      "a twinkle by the first stamps"},
     Start::MyPage,
     {},
     nullptr,
     true},
    {{"mini game history", {"mypage_button_minigame_center", "minigame_button_history"}, Screen::MinigameHistory}},
    // A training that comes out well, with no challenge after it: its verdict waits for a tap, then what it gained.
    {{"a training's verdict",
      {"mypage_button_minigame_center", "minigame_button_training.png", kTapOn},
      Screen::MiniGameTop,
      kTapPulses},
     Start::MyPage,
     {{"minigame", {{"queued", {true, false}}}}},
     "minigame_result_icon"},
    {{"what a training gained", {kTapOn}, Screen::MiniGameTop}, Start::Here, {}, "minigame_button_training_again"},
    // The lower strip of My Page's banners turns by itself; its campaign's banner is taken once it comes to rest.
    {{"campaign page", {"banner_8.png"}, Screen::CampaignTop}, Start::MyPage, {}, "スタンプを見る"},
    {{"newcomer board", {"newcomer_icon"}, Screen::NewcomerTop, "the TAP mark on each open mission bobs"},
     Start::MyPage,
     {},
     nullptr,
     true},
    {{"fitting room",
      {"global_navigation_button_shop", "shop_top_button_avatar", "shop_avatar_button_all"},
      Screen::FittingRoom,
      "its page arrow nudges"}},
    {{"event progress", byEventHome({"scenario_event_top_menu_button_information"}), Screen::ScenarioEventProgress,
      "twinkles about the partner, and its arrows nudge"}},
    {{"event epilogue shop", byEventHome({"scenario_event_top_menu_button_shop", "banner/thumbnail/banner_11.png"}),
      Screen::ScenarioEventEpilogueShop}},
    {{"event make-up history", byEventHome({"scenario_event_top_menu_button_makeup", "minigame_button_history"}),
      Screen::ScenarioEventMiniGameHistory}},
    {{"other items", {}, Screen::RoomOtherItems}, Start::Console},
    {{"event other items", {}, Screen::RoomEventOtherItems}, Start::Console},
    {{"notices", {}, Screen::Information}, Start::Console},
    {{"event status", {}, Screen::ScenarioEventStatus}, Start::Console, {{"scenario_event_id", 1}}},
    // Drawn as queued: a plain heart first, then, drawn again from its result, the rare one that brings a present.
    {{"a gacha draw's production",
      {"mypage_button_gacha", "gacha_101", "gacha_button_play"},
      Screen::GachaProduction,
      kTapPulses},
     Start::MyPage,
     {{"gacha", {{"queued", {kPlainHeart, kPresentHeart}}}}},
     kTapOn},
    {{"a gacha draw's hearts", {kTapOn}, Screen::GachaResult, "sparkles about each heart it hit"},
     Start::Here,
     {},
     "ガチャシート",
     false,
     true},
    {{"what a gacha draw gave", {}, Screen::GachaResult}, Start::Here},
    {{"what a gacha draw gave, a rare present",
      {"gacha_button_play.png", kTapOn},
      Screen::GachaResult,
      "its gift tilts"},
     Start::Here},
    {{"hand-over settings",
      {"navigation_button_menu", "menu_settings", "ヘルプ", "drag 320 750 320 300 0.3", "データの引き継ぎ"},
      Screen::HandoffSettingTop}},
    // It has no way back to My Page, so a launch follows; nor have the gates.
    {{"reward screen", {}, Screen::GetReward}, Start::Console},
    {{"hand-over page", {"top_button_handoff_data"}, Screen::HandoffTop}, Start::Title},
    // The second step of the guide lights the message board in a flashing frame, and points at it.
    {{"own status, its first visit's guide",
      {"navigation_button_menu", "menu_status"},
      Screen::StatusSelf,
      "its lit frame flashes and its arrow nudges"},
     Start::Launch,
     Json::object(),
     nullptr,
     true,
     false,
     "status_self",
     1},
    {{"opened gacha", kToStory, Screen::OpenedGacha}, Start::Launch, storyAt("gacha-opened")},
    {{"ticket end", {kAnywhere}, Screen::TicketEnd}, Start::Here},
    // The route's first ticket, whose answers win his favour.
    {{"favour up", {"mypage_button_story_", kReadStory}, Screen::FavorableUp}, Start::Launch, storyAt("1-1")},
    gateEntry("avatar gate's entry", Screen::EntryAvatarCheck, storyAt("avatar-trial")),
    {{"avatar gate", {kTapOn}, Screen::AvatarCheck}, Start::Here},
    // The normal dress, bought with gold in the fitting room and worn.
    {{"avatar gate passed",
      {"button_normal_off", "try_purchase", "shop_avatar_button_gold", "wear_clothes", "物語の続きへ"},
      Screen::AvatarClear,
      kTapPulses},
     Start::Here,
     {},
     kTapOn},
    gateEntry("elegance gate's entry", Screen::EntryParaCheck, storyAt("elegance", {{"elegance", 299}})),
    {{"elegance gate, short", {kTapOn}, Screen::ParaCheck, kSparklesRise}, Start::Here},
    {{"elegance gate, met", {"mypage_button_story_", kTapOn}, Screen::ParaCheckClear, kSparklesRise},
     Start::Launch,
     storyAt("elegance", {{"elegance", 300}})},
    {{"elegance gate passed", {"button_challenge_1"}, Screen::ParaCheckClearPerformance, kTapPulses},
     Start::Here,
     {},
     kTapOn},
    gateEntry("turning point's entry", Screen::EnterTurningPoint,
              storyAt("turning-point", {{"loveA", 29}, {"loveB", 30}})),
    {{"turning point", {kTapOn}, Screen::TurningPoint}, Start::Here},
    {{"route chosen",
      {"button_2_off", "buttonselect_route", "choice_route_2"},
      Screen::TurningPointPerformance,
      kTapPulses},
     Start::Here,
     {},
     kTapOn},
    gateEntry("the way into the ending", Screen::EnterNormalEnd, storyAt("enter-ending")),
    gateEntry("first clear", Screen::FirstClear, storyAt("first-clear", {{"loveA", 90}, {"loveB", 90}})),
    gateEntry("the way into the secret end", Screen::EnterSecretEnd,
              storyAt("secret-end", {{"loveA", 95}, {"loveB", 95}})),
    {{"route's end", {kTapOn}, Screen::RouteEnd}, Start::Here},
    // The other route's secret ending read before, and the highest degree reached with a perfume.
    {{"both routes at their maximum",
      {"mypage_button_story_", kTapOn, "parameter_up_by_item", "story_button_use_item", "shop_item_button_use", kOk,
       kAnnouncements},
      Screen::BothFavorableMax},
     Start::Launch,
     {{"story", {{"step", "secret-end"}, {"route", "a"}, {"memories", {{"1", {{"endings", {"b3"}}}}}}}},
      {"profile", {{"loveA", 95}, {"loveB", 95}}},
      {"items", {{"counts", {{"41", 1}}}}}}},
    // As a regular player: at the beauty gate of her partner's story in the event, 300 short of it.
    {{"event beauty gate's entry", byEventHome({"mypage_button_story_"}), Screen::ScenarioEventStoryEntryParameterCheck,
      kTapPulses},
     Start::Launch,
     eventStoryAt("beauty-gate"),
     kTapOn},
    {{"event beauty gate, short", {kTapOn}, Screen::ScenarioEventStoryParameterCheck}, Start::Here},
    {{"event beauty gate passed", byEventHome({"mypage_button_story_", kTapOn, "クイーンミッションチャレンジ！"}),
      Screen::ScenarioEventStoryParaCheckClearPerformance, kTapPulses},
     Start::Launch,
     eventStoryAt("beauty-gate", 900, 1500),
     kTapOn},
    {{"event avatar gate's entry", byEventHome({"mypage_button_story_"}), Screen::ScenarioEventStoryEntryAvatarCheck,
      kTapPulses},
     Start::Launch,
     eventStoryAt("avatar-gate"),
     kTapOn},
    {{"event avatar gate", {kTapOn}, Screen::ScenarioEventStoryAvatarCheck}, Start::Here},
    // The gate's dress, bought with points in the fitting room and worn.
    {{"event avatar gate passed",
      {"shop_avatar_button_purchase_by_point", "shop_avatar_button_point", "wear_clothes", "物語の続きへ"},
      Screen::ScenarioEventStoryAvatarCheckClearPerformance,
      kTapPulses},
     Start::Here,
     {},
     kTapOn},
    {{"event ticket end", {kTapOn, kReadStory}, Screen::ScenarioEventStoryTicketEnd}, Start::Here},
    {{"event turning point", byEventHome({"mypage_button_story_"}), Screen::ScenarioEventStoryTurningPoint},
     Start::Launch,
     eventStoryAt("turning-point", 1999, 3000)},
    {{"event END",
      {"スウィートEND\nルート開始", "このエンドに進む", kReadStory},
      Screen::ScenarioEventStoryRouteEnd,
      "petals fall from its lit badge"},
     Start::Here},
    // Medals spent on the event's gacha, whose third draw hits a rare piece and earns the first count bonus.
    {{"an event gacha draw's production", {"banner_3", "button_5001"}, Screen::GachaProduction, kTapPulses},
     Start::Launch,
     {{"items", {{"counts", {{"33", 5}}}}},
      {"eventGacha", {{"draws", {{5001, 2}}}, {"pieces", {{5001, {500101, 500102}}}}, {"queued", {500106}}}}},
     kTapOn},
    {{"what an event gacha draw gave", {kTapOn}, Screen::EventGachaResult, "the gifts on its rows bob"}, Start::Here},
    // Entered without a partner: the entry story plays over the choice on this phone's first visit.
    {{"event partner choice", byEventHome({kReadStory}), Screen::ScenarioEventEntryCharacterSelect},
     Start::Launch,
     {{"scenarioEvents", {{"entries", {{{"eventId", 1}, {"enteredAt", 0}, {"partner", -1}}}}}}}},
    // Last, since the player leaves the event for it.
    {{"event entry", kToEventHome, Screen::ScenarioEventEntry},
     Start::Launch,
     {{"scenarioEvents", {{"entries", Json::array()}}}, {"eventStory", nullptr}}},
};

/// Screens that only a new player's account reaches: the steps of her lessons, and the tutorial's gacha once they are
/// behind her and the story has opened the gacha.
const Elsewhere kNewAccount[] = {
    {{"tutorial make-up", {}, Screen::DefaultAvatarsChange, "its page arrow nudges"},
     Start::Resume,
     {{"story", {{"step", "make-up"}}}}},
    {{"first partner", {}, Screen::EnterCharacterSelect, kTapPulses},
     Start::Resume,
     {{"story", {{"step", "first-partner"}}}},
     kTapOn},
    {{"tutorial gacha", {"mypage_button_gacha"}, Screen::GachaTutorial},
     Start::Launch,
     {{"story", {{"step", "2-1"}}},
      {"profile", {{"isTutorialFinished", true}, {"nickname", "ロゼ"}, {"partner", 1}}},
      {"newcomer", {{"achieved", {1, 2, 3, 4, 6, 7, 8, 9}}}}}},
    {{"tutorial gacha's result",
      {"gacha_tutorial_button_play", kReadStory, kAnywhere, kTapOn},
      Screen::GachaTutorialResult},
     Start::Here},
    // Dressed in what it gave, she goes on to the gacha that the story opened, whose opening is a production.
    {{"the gacha's opening",
      {"avatar_button_change", kOk, kOk, "gacha_tutorial_button_gacha"},
      Screen::GachaUnlockProduction,
      kTapPulses},
     Start::Here,
     {},
     kTapOn},
};

/// Pages of a story that wait for a tap, read as a replay, so that the lines are the same however far the player has
/// read: the ticket, the start of its first line, by which the bench knows that the ticket is on screen, and how
/// many of its first pages are watched.
struct StoryPages {
    const char* name;
    int chapter;
    int ticket;
    const char* firstLine;
    int pages;
};

/// The story's type for a ticket read again.
constexpr int kReplay = 4;
const StoryPages kStoryPages[] = {
    // The first chapter's first lines have only the pulsing mark.
    {"the story waiting (the pulsing mark)", 101, 10101, "夜会まで", 6},
    // The partner's answer at the end of the prologue falls under petals from its first line to its last.
    {"the story waiting (petals)", 120, 12003, "いいだろう", 3},
};

/// Screens that never wait for the player, and why.
constexpr std::pair<const char*, const char*> kNeverWaiting[] = {
    {"the start-up load", "it goes on by itself"},
    {"the event's router", "it gives way at once to the event's entry, choice or home"},
};

/// A change of screen under a cover that fades in and out, and one under a loading overlay shown for a time of its
/// own and faded out; each then followed by the first row's slide.
constexpr double kFirstRowSlide = 0.15, kCrossCover = 0.5 + 0.5 + kFirstRowSlide, kLoadingOverlay = 1.5 + 0.5;
/// The end of a way in shows in the first frame that comes at or after it, and is seen once that frame is drawn.
constexpr double kFrameThatShowsIt = kFrameSeconds;

/// A list that the player may hold many of: the way to it from My Page, the class of its rows, and the section of the
/// account and the list in it that holds them, with the field that numbers them.
struct ListScreen {
    const char* name;
    std::vector<const char*> way;
    Screen screen;
    const char* rowClass;
    const char* section;
    const char* list;
    const char* serial;
    const char* last;
    /// The seconds that the way in takes by design: the change of screen that leads to it, its loading overlay's
    /// time and fade where it comes with one, and the first row's slide.
    double wayIn;
};

const ListScreen kLists[] = {
    {"present box",
     {"present"},
     Screen::Presentbox,
     "PresentCell",
     "presents",
     "waiting",
     "serial",
     "lastSerial",
     kCrossCover},
    {"friend list",
     {"global_navigation_button_friend", "friend_top_button_list"},
     Screen::FriendList,
     "FriendListTableCell",
     "friends",
     "friends",
     nullptr,
     nullptr,
     kCrossCover},
    {"message history",
     {"navigation_button_menu", "menu_status", "status_button_message"},
     Screen::Message,
     "MessageUnit",
     "messages",
     "history",
     "id",
     "lastId",
     kLoadingOverlay},
};

constexpr double kListSeconds = 0.5;

/// So many entries, made by repeating those of the account in turn and numbering them afresh.
Json lengthened(const Json& account, const ListScreen& list, int length) {
    const Json& own = account[list.section][list.list];
    if (own.empty()) throw std::runtime_error(std::string("the account holds no ") + list.name);
    Json entries = Json::array();
    for (int index = 0; index < length; ++index) {
        Json entry = own[index % own.size()];
        if (list.serial) entry[list.serial] = index + 1;
        entries.push_back(std::move(entry));
    }
    Json section = {{list.list, entries}};
    if (list.last) section[list.last] = length;
    return {{list.section, section}};
}

/// The rows that went over their budgets, in the order measured, which the run ends by naming.
std::vector<std::string> rowsOver;

void report(const std::string& what, double measured, double budget, const char* unit) {
    budget *= test::budgetScale();
    const bool isOver = measured > budget;
    if (isOver) rowsOver.push_back(what);
    std::printf("%-48s %8.1f %8g %-6s %s\n", what.c_str(), measured, budget, unit, isOver ? "OVER" : "");
    std::fflush(stdout);
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A regular player's game, and the measurements on it.
class Meter {
public:
    void measureLaunch();
    void measureScreens();
    void measureScreenChanges();
    void measureStory();
    void measureStillScreen();
    void measureWaitingScreens();
    void measureGachaProduction();
    void measureEventGachaProduction();
    void measureLists();
    void measureVisit();
    void measureLongVisit() { measureLongVisitOf(1); }
    void measureLongVisitTwice() { measureLongVisitOf(2); }
    /// Measures the screens that only a new player's account reaches, on a server of its own.
    void measureWaitingNewAccount();

    explicit Meter(const char* preset = "regular") : server_(preset) {}

    /// Only the waiting screens and lists whose name holds this are measured.
    std::string screens;
    /// How many entries each list is measured with.
    std::vector<int> listLengths = {10, 100, 1000};

private:
    /// Draws the frame as a window would: headless nothing else draws, and so uploads the pictures that it shows. A
    /// screenshot would do it too, but its reading back and writing, which no player's game does, would count in the
    /// memory measured. In a window the game draws its own frames, and a frame drawn besides would count a texture
    /// that it never has. It answers the console at the start of a frame, so what an answer sees was drawn at the end
    /// of the frame before.
    void draw() {
        if (!Player::isInRealTime()) player_.command("draw");
    }
    void reportFrames(const std::string& name);
    /// Returns the longest that the main thread was busy in one go on the way.
    double goTo(const Stop& stop);
    void dismissHints();
    /// Goes back to My Page, then by the way to the screen, and waits there for the guides and hints to end. Returns
    /// how many times the screen changed on the way.
    int reach(const Waiting& waiting);
    /// Goes back to My Page, and returns how many times the screen changed on the way.
    int backToMyPage(const char* towards);
    /// Taps each button in turn, through the guides that they lead to unless `hearsGuides` is false.
    void walk(const std::vector<const char*>& way, bool hearsGuides = true);
    /// Forgets that the guide of a first visit has been seen, by its setting, while the game is not running.
    void forgetFirstVisit(const char* setting);
    /// Waits for a first visit's guide and taps so many times into it, each once its words are typed.
    void tapIntoGuide(int taps);
    /// Taps through the story on screen, answering its questions, until it has gone.
    void readStory();
    /// Closes the popups with which a screen announces what it gave, one after another.
    void closeAnnouncements();
    /// Leaves the story on screen, if any, for My Page by its settings.
    void leaveStory();
    /// The long visit, so many times over in one launch.
    void measureLongVisitOf(int rounds);
    /// Goes to the screen from where it starts, and waits there until it waits for the player.
    void arrive(const Elsewhere& elsewhere);
    /// Measures these screens, reached otherwise than by the round trips from My Page, in turn.
    void measureWaitingElsewhere(std::span<const Elsewhere> rows);
    /// Relaunches on an account whose screens greet the player with no first visit's guide that leads elsewhere.
    void prepareWaitingScreens();
    /// So that the gacha's button leads to the gacha, past the guide of a first visit, and the mini game's top and its
    /// training wait for the player rather than their first visits' guides leading on into a lesson.
    void markFirstVisitsMade();
    /// What the whole program costs while the screen waits for the player, as a share of a core.
    void reportWaiting(const std::string& name, double budget);
    void reportWaitingStory(const std::string& name, int pages);
    bool wanted(const std::string& name) const { return name.find(screens) != std::string::npos; }
    /// From the start of the game's process to its title drawn with the start button.
    double launchMilliseconds();
    /// Taps the last button of the way and returns the seconds until the first row of the list lies in its place.
    double secondsToFirstRow(const ListScreen& list);
    /// The longest frame of the screen's building that the meter counted since it was last asked.
    double buildingOf(Screen screen);

    Server server_;
    Player player_{server_};
};

double Meter::launchMilliseconds() {
    const double launching = millisecondsOf([this] {
        player_.launch();
        // Looked for at each frame, so that the time is not rounded up to the next glance of a journey's wait.
        for (int frame = 0; !player_.sees("top_button_start"); ++frame) {
            if (frame == kMostLaunchFrames) throw std::runtime_error("the title never shows its start button");
            // A window's frames go on by themselves, and the console answers once each.
            if (!Player::isInRealTime()) player_.step(kFrameSeconds);
        }
        draw();
    });
    player_.kill();
    return launching;
}

double floorMilliseconds() {
    const char* size = std::getenv("REVUDA_SIZE");
    std::vector<std::string> arguments{"--size", size ? size : "640x1136"};
    if (!Player::isInRealTime()) arguments.push_back("--headless");
    std::optional<Process> floor;
    const double shown = millisecondsOf([&] { floor.emplace("revuda-floor", arguments).waitForLine("shown"); });
    if (floor->exitStatus() != 0) throw std::runtime_error("the floor program failed");
    return shown;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Meter::measureLaunch() {
    // In turns, so that whatever else the machine does weighs on both alike.
    std::vector<double> launches, floors;
    for (int run = 0; run < kLaunchRuns; ++run) {
        floors.push_back(floorMilliseconds());
        launches.push_back(launchMilliseconds());
    }
    const double launch = median(launches), floor = median(floors);
    report("launch to the drawn title", launch, kLaunchMilliseconds, "ms");
    std::printf("%-48s %8.1f %8s %-6s\n", "the floor: the window and one picture drawn", floor, "", "ms");
    report("launch to the title, share of the floor", launch / floor * 100, kLaunchOverFloor * 100, "%");
}

void Meter::reportFrames(const std::string& name) {
    const Json stats = player_.command("stats");
    report(name + ": updating a frame, p99", stats["frame_ms_p99"], kFrameMilliseconds, "ms");
    report(name + ": draw calls", stats["draw_calls"], kDrawCalls, "");
}

double Meter::goTo(const Stop& stop) {
    constexpr int kMostFrames = 100'000;
    player_.waitFor(stop.button);
    const std::vector<int> rect = player_.find(stop.button).back()["rect"];
    const auto time = [this](const std::string& line) {
        const double before = player_.process().busyMilliseconds();
        player_.command(line);
        // The count moves on when the thread goes to sleep, which is after it has answered.
        player_.state();
        return player_.process().busyMilliseconds() - before;
    };
    double longest = time("tap " + std::to_string(rect[0] + rect[2] / 2) + " " + std::to_string(rect[1] + rect[3] / 2));
    for (int frame = 0; player_.screen() != stop.screen || !player_.isIdle(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error(stop.name + (" is not reached" + player_.describeScreen()));
        longest = std::max(longest, time("step 0.017 nowait"));
    }
    player_.step(1);
    return longest;
}

void Meter::dismissHints() {
    for (player_.step(3); player_.sees("character_minichara_11") || player_.popups() > 0; player_.step(3)) {
        player_.popups() > 0 ? player_.back() : player_.tapScreen();
    }
}

int Meter::backToMyPage(const char* towards) {
    constexpr int kMostPresses = 10;
    int changes = 0;
    constexpr char kHome[] = "global_navigation_button_mypage", kTitlebarBack[] = "titlebar_back";
    for (int press = 0; player_.screen() != Screen::MyPage; ++press) {
        if (press == kMostPresses)
            throw std::runtime_error(std::string("no way back to My Page on the way to ") + towards);
        if (player_.sees(kHome)) {
            player_.tap(kHome);
        } else if (player_.sees(kTitlebarBack)) {
            player_.tap(kTitlebarBack);
        } else {
            player_.back();
        }
        player_.step(1);
        player_.settle();
        ++changes;
    }
    // My Page greets the player with what has happened meanwhile.
    dismissHints();
    return changes;
}

void Meter::walk(const std::vector<const char*>& way, bool hearsGuides) {
    for (const char* button : way) {
        player_.settle();
        if (std::string_view(button).starts_with(kDrag)) {
            player_.command(button);
        } else if (*button == '\0') {
            player_.tapScreen();
        } else if (button == std::string_view(kReadStory)) {
            readStory();
        } else if (button == std::string_view(kAnnouncements)) {
            closeAnnouncements();
        } else {
            player_.tap(button);
        }
        player_.step(1);
        if (hearsGuides) player_.hearGuide();
    }
}

void Meter::forgetFirstVisit(const char* setting) {
    const std::filesystem::path path = player_.dataFolder() / "settings.json";
    Json settings = Json::object();
    if (std::ifstream file(path); file) settings = Json::parse(file);
    settings.erase(setting);
    std::ofstream(path) << settings;
}

void Meter::tapIntoGuide(int taps) {
    // Long enough for the longest of the guide's words to be typed, so that a tap goes on rather than completes them.
    constexpr double kTyped = 4;
    player_.waitUntil("a first visit's guide", [this] {
        const Json nodes = player_.command("tree")["nodes"];
        return std::ranges::any_of(nodes, [](const Json& node) { return node["class"] == "TutorialBaseLayer"; });
    });
    for (int tap = 0; tap < taps; ++tap) {
        player_.step(kTyped);
        player_.tapScreen();
    }
    player_.step(kTyped);
}

void Meter::closeAnnouncements() {
    // Each waits for its OK once it has opened, and the next may take its place at once.
    constexpr int kMost = 10;
    for (int shown = 0; player_.popups() > 0; ++shown) {
        if (shown == kMost) throw std::runtime_error("announcements without end" + player_.describeScreen());
        player_.settle();
        const auto ok = std::ranges::find_if(kOks, [this](const char* button) { return player_.sees(button); });
        ok != std::end(kOks) ? player_.tap(*ok) : player_.back();
        player_.step(1);
    }
}

void Meter::readStory() {
    constexpr double kLongestStory = 600;
    player_.waitFor(Screen::Story);
    player_.waitUntil(
        "the end of the story",
        [this] {
            if (player_.screen() != Screen::Story) return true;
            const auto way = std::ranges::find_if(kWaysOn, [this](const char* button) { return player_.sees(button); });
            way != std::end(kWaysOn) ? player_.tap(*way) : player_.tapScreen();
            player_.step(0.5);
            return false;
        },
        kLongestStory);
}

int Meter::reach(const Waiting& waiting) {
    const int changes = backToMyPage(waiting.name);
    walk(waiting.way);
    player_.waitFor(waiting.screen);
    dismissHints();
    player_.hearGuide();
    return changes + int(waiting.way.size());
}

void Meter::arrive(const Elsewhere& elsewhere) {
    const Waiting& waiting = elsewhere.waiting;
    switch (elsewhere.start) {
        case Start::MyPage:
            backToMyPage(waiting.name);
            if (!elsewhere.data.empty()) server_.patch(elsewhere.data);
            break;
        case Start::Launch:
            player_.kill();
            if (elsewhere.guide) forgetFirstVisit(elsewhere.guide);
            server_.patch(elsewhere.data);
            player_.goHome();
            dismissHints();
            break;
        case Start::Title:
            player_.kill();
            player_.launch();
            player_.waitFor("top_button_start");
            break;
        case Start::Resume:
            if (player_.isRunning()) player_.kill();
            server_.patch(elsewhere.data);
            player_.start();
            break;
        case Start::Here: break;
        case Start::Console:
            backToMyPage(waiting.name);
            player_.open(waiting.screen, elsewhere.data);
            break;
    }
    walk(waiting.way, !elsewhere.guide);
    player_.waitFor(waiting.screen);
    if (elsewhere.ready) player_.waitFor(elsewhere.ready);
    if (elsewhere.guide) return tapIntoGuide(elsewhere.guideTaps);
    player_.hearGuide();
    // What a screen announces as it comes (a draw's gains) waits for its OK.
    if (!elsewhere.announcementStays) closeAnnouncements();
    // A hint is tapped away, as a popup is closed: what stays for the player is not.
    if (!elsewhere.butlerStays && !elsewhere.announcementStays) dismissHints();
}

void Meter::measureScreens() {
    player_.goHome();
    draw();
    for (const Stop& stop : kTour) {
        report(std::string(stop.name) + ": building", goTo(stop), kScreenMilliseconds, "ms");
        dismissHints();
        player_.step(kTimedSeconds);
        reportFrames(stop.name);
    }
}

void Meter::measureScreenChanges() {
    prepareWaitingScreens();
    // The most that each screen took, from the tap that leads to it until it is drawn; the launch counts for the first.
    std::map<std::string, double> peaks;
    const auto drawn = [&](const char* name) {
        draw();
        double& peak = peaks[name];
        peak = std::max(peak, player_.process().peakMegabytes());
        player_.process().forgetPeak();
    };
    // Round My Page's own ways, then to every screen that waits and back.
    const auto memoryAfter = [&](int changes) {
        for (int changed = 0; changed < changes;) {
            reach({"My Page", {}, Screen::MyPage});
            for (const Stop& stop : kTour) {
                player_.tap(stop.button);
                player_.step(1);
                player_.waitFor(stop.screen);
                dismissHints();
                drawn(stop.name);
            }
            changed += std::size(kTour);
            for (const Waiting& waiting : kWaitingScreens) {
                changed += reach(waiting);
                drawn(waiting.name);
            }
        }
        return player_.process().megabytes();
    };
    const double warm = memoryAfter(100);
    report("memory gained over 1,000 screen changes", memoryAfter(1000) - warm, 5, "MB");
    player_.kill();
    std::vector<std::pair<double, std::string>> worst;
    for (const auto& [name, peak] : peaks) worst.emplace_back(peak, name);
    std::ranges::sort(worst, std::greater());
    report("most memory on the way", worst.front().first, kAnyScreenMegabytes, "MB");
    constexpr std::size_t kWorstShown = 5;
    for (std::size_t place = 0; place < std::min(kWorstShown, worst.size()); ++place)
        report("  most on the way to " + worst[place].second, worst[place].first, kAnyScreenMegabytes, "MB");
}

void Meter::measureStory() {
    // The first launch plays the movie, whose decoder would count.
    player_.start();
    player_.goHome();
    player_.tap("mypage_button_story_");
    player_.waitFor(Screen::Story);
    double drawCalls = 0, peak = 0;
    for (int tap = 0; tap < 200; ++tap) {
        player_.step(1.5);
        draw();
        // What My Page took on the way counts for My Page: it is given back as the story's first page is drawn.
        if (tap == 0) player_.process().forgetPeak();
        // What the next screen takes counts for that one: on a busy machine, the last tap may lead out only now.
        if (const Json state = player_.state(); state["screen"] != Screen::Story || state["changing"]) break;
        peak = player_.process().peakMegabytes();
        drawCalls = std::max<double>(drawCalls, player_.command("stats")["draw_calls"]);
        const auto way = std::ranges::find_if(kWaysOn, [this](const char* button) { return player_.sees(button); });
        way != std::end(kWaysOn) ? player_.tap(*way) : player_.tapScreen();
    }
    player_.waitUntil("the way out of the story", [this] { return player_.screen() != Screen::Story; });
    report("story: updating a frame, p99", player_.command("stats")["frame_ms_p99"], kFrameMilliseconds, "ms");
    report("story: most draw calls", drawCalls, kDrawCalls, "");
    report("story: peak memory", peak, kStoryMegabytes, "MB");
}

/// Sleeps for that long, and returns the share of a core that the game took meanwhile.
double shareOfCore(Process& game, std::chrono::milliseconds watched) {
    const double before = game.cpuMilliseconds();
    std::this_thread::sleep_for(watched);
    return (game.cpuMilliseconds() - before) / watched.count() * 100;
}

bool hasDisplay(const char* what) {
    if (std::getenv("DISPLAY")) return true;
    std::printf("%-48s %s\n", what, "not measured: no display");
    return false;
}

void Meter::measureStillScreen() {
    if (!hasDisplay("a still screen, share of a core")) return;
    player_.setWindowed(true);
    player_.launch();
    player_.waitFor("top_button_start");
    std::this_thread::sleep_for(kSettling);
    report("a still screen (the title), share of a core", shareOfCore(player_.process(), kWatched), kStillShare, "%");
    player_.kill();
}

void Meter::reportWaiting(const std::string& name, double budget) {
    if (!wanted(name)) return;
    std::this_thread::sleep_for(kSettling);
    report(name + ", share of a core", shareOfCore(player_.process(), kWatched), budget, "%");
    // With REVUDA_SHOTS, two shots a little apart show whether anything moves.
    constexpr auto kApart = std::chrono::milliseconds(400);
    player_.shot(name);
    std::this_thread::sleep_for(kApart);
    player_.shot(name + ", later");
}

/// Reads so many pages, and reports the most that one of them cost while it waited for a tap.
void Meter::reportWaitingStory(const std::string& name, int pages) {
    if (!wanted(name)) return;
    double worst = 0;
    for (int page = 0; page < pages && player_.screen() == Screen::Story; ++page) {
        player_.waitUntil("the page to wait for a tap", [this] {
            if (!player_.sees("story_answer_selection")) return player_.sees("story_icon_tap");
            player_.tap("story_answer_selection.png");
            player_.tap("OK");
            return false;
        });
        std::this_thread::sleep_for(kSettling);
        worst = std::max(worst, shareOfCore(player_.process(), kWatched));
        player_.shot(name + ", page " + std::to_string(page + 1));
        player_.tapScreen();
    }
    report(name + ", share of a core", worst, kWaitingShare, "%");
}

void Meter::markFirstVisitsMade() {
    const std::filesystem::path path = player_.dataFolder() / "settings.json";
    Json settings = Json::object();
    if (std::ifstream file(path); file) settings = Json::parse(file);
    settings["gacha_first_access"] = true;
    settings["minigame_top_first_access"] = true;
    settings["minigame_queen_traning_first_access"] = true;
    settings["minigame_traning_again_first_access"] = true;
    std::ofstream(path) << settings;
}

void Meter::prepareWaitingScreens() {
    if (player_.isRunning()) player_.kill();
    markFirstVisitsMade();
    // The event's opening flash has been seen on this account before, and the newcomer's missions are behind the
    // player, so that no screen's first use greets her back at My Page.
    server_.patch({{"entryFlashes", {{"read", {1, 2, 3}}}}, {"newcomer", {{"achieved", {1, 2, 3, 4, 6, 7, 8, 9}}}}});
    player_.goHome();
}

void Meter::measureWaitingScreens() {
    if (!hasDisplay("screens that wait, share of a core")) return;
    player_.setWindowed(true);
    prepareWaitingScreens();
    reportWaiting("My Page (sparkles)", kWaitingShare);
    // They lie over My Page, whose sparkles still move under the veil at the edge beside their panels.
    player_.tap("navigation_button_menu");
    player_.tap("menu_settings");
    player_.waitUntil("the settings menu", [this] { return player_.popups() == 1 && player_.isIdle(); });
    reportWaiting("the settings menu over My Page (sparkles beside it)", kWaitingShare);
    player_.tap("設定");
    player_.waitUntil("the settings", [this] { return player_.popups() == 2 && player_.isIdle(); });
    reportWaiting("the settings over My Page (sparkles beside it)", kWaitingShare);
    for (int open = player_.popups(); open > 0; --open) {
        player_.back();
        player_.waitUntil("a popup to close", [&] { return player_.popups() < open && player_.isIdle(); });
    }
    // The present box, then the room by way of My Page.
    for (const Stop& stop : {kTour[5], kTour[6], kTour[0]}) {
        goTo(stop);
        dismissHints();
        if (stop.screen != Screen::MyPage) reportWaiting(stop.name, kStillScreenShare);
    }
    for (const Waiting& waiting : kWaitingScreens) {
        if (!wanted(waiting.title())) continue;
        reach(waiting);
        reportWaiting(waiting.title(), waiting.budget());
    }
    measureWaitingElsewhere(kElsewhere);
    for (const StoryPages& story : kStoryPages) {
        if (!wanted(story.name)) continue;
        // The last row before has no way back to My Page, and a story opened over another would stay under it.
        player_.kill();
        player_.goHome();
        player_.open(Screen::Story, {{"chapter_id", story.chapter},
                                     {"ticket_id", story.ticket},
                                     {"story_type", kReplay},
                                     {"will_pop_layer", 1}});
        player_.waitFor(story.firstLine);
        reportWaitingStory(story.name, story.pages);
    }
    player_.kill();
    Meter newcomer("new");
    newcomer.screens = screens;
    newcomer.measureWaitingNewAccount();
    for (const auto& [name, why] : kNeverWaiting) std::printf("%-48s not measured: %s\n", name, why);
}

void Meter::measureWaitingNewAccount() {
    player_.setWindowed(true);
    measureWaitingElsewhere(kNewAccount);
    player_.kill();
}

void Meter::measureWaitingElsewhere(std::span<const Elsewhere> rows) {
    // A screen is reached also when one measured lies on the way on from it.
    const auto leadsToWanted = [&](std::span<const Elsewhere>::iterator from) {
        for (auto on = from; on != rows.end() && (on == from || on->start == Start::Here); ++on) {
            if (wanted(on->waiting.title())) return true;
        }
        return false;
    };
    for (auto elsewhere = rows.begin(); elsewhere != rows.end(); ++elsewhere) {
        if (!leadsToWanted(elsewhere)) continue;
        arrive(*elsewhere);
        reportWaiting(elsewhere->waiting.title(), elsewhere->waiting.budget());
    }
}

void Meter::measureGachaProduction() {
    player_.goHome();
    player_.open(Screen::GachaDetail, {{"GachaID", 101}});
    player_.tap("gacha_button_play");
    player_.waitFor(Screen::GachaProduction);
    player_.step(kTimedSeconds);
    reportFrames("a gacha draw's production");
    // A tap skips what is left of it, and one at its end goes on.
    for (int tap = 0; tap < 3 && player_.screen() == Screen::GachaProduction; ++tap) {
        player_.tapScreen();
        player_.step(1);
    }
    player_.waitFor("ガチャシート");
    player_.step(kTimedSeconds);
    reportFrames("the hearts that a gacha draw hit");
    player_.kill();
}

void Meter::measureEventGachaProduction() {
    server_.patch({{"items", {{"counts", {{"33", 5}}}}}});
    player_.goHome();
    player_.open(Screen::EventGacha, {{"GachaID", 5001}});
    player_.tap("button_5001");
    player_.waitFor(Screen::GachaProduction);
    player_.step(kTimedSeconds);
    reportFrames("an event gacha draw's production");
    for (int tap = 0; tap < 3 && player_.screen() == Screen::GachaProduction; ++tap) {
        player_.tapScreen();
        player_.step(1);
    }
    player_.waitFor(Screen::EventGachaResult);
    player_.step(kTimedSeconds);
    reportFrames("what an event gacha draw gave");
    player_.kill();
}

double Meter::secondsToFirstRow(const ListScreen& list) {
    walk({list.way.begin(), list.way.end() - 1});
    player_.settle();
    player_.waitFor(list.way.back());
    const std::vector<int> button = player_.find(list.way.back()).back()["rect"];
    // A tap comes into a window as a finger put down in one frame and lifted in the next, which the button answers.
    // The time runs from the lift, since how long a finger stays down is the player's: the command after the tap is
    // answered at the start of the frame that lifts it.
    player_.command("tap " + std::to_string(button[0] + button[2] / 2) + " " +
                    std::to_string(button[1] + button[3] / 2));
    player_.state();
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // The first row's place as each glance finds it. A glance asks for the tree and the state together, which the
    // game answers at the start of one frame, as the frame before has drawn them; asked again at once, it looks at
    // every frame.
    std::vector<std::pair<double, Json>> places;
    constexpr double kWatchedAfter = 1, kLongest = 30;
    for (std::optional<double> arrived; !arrived || seconds() < *arrived + kWatchedAfter;) {
        if (seconds() > kLongest) throw std::runtime_error(std::string(list.name) + " never came to rest");
        const std::vector<Json> answers = player_.commands({"tree", "state"});
        const double now = seconds();
        const Json& tree = answers[0];
        const Json& state = answers[1];
        // Under a loading overlay the player sees no row.
        Json place;
        const auto row =
            std::ranges::find(tree["nodes"], list.rowClass, [](const Json& node) { return node["class"]; });
        if (row != tree["nodes"].end() && state["loading"] == false) place = (*row)["rect"];
        places.emplace_back(now, std::move(place));
        const bool idle = state["touch"] == true && state["loading"] == false && state["changing"] == false;
        if (!arrived && state["screen"] == list.screen && idle) arrived = now;
    }
    // The first glance from which on the row stayed where it ended. The frame between it and the glance before put
    // the row there and drew it, and its picture came in the course of that frame.
    const Json& rest = places.back().second;
    if (rest.is_null()) throw std::runtime_error(std::string(list.name) + " shows no row");
    auto settled = places.end();
    while (settled != places.begin() && std::prev(settled)->second == rest) --settled;
    return settled == places.begin() ? settled->first : (std::prev(settled)->first + settled->first) / 2;
}

double Meter::buildingOf(Screen screen) {
    const std::string name = "screen\t" + std::to_string(static_cast<int>(screen));
    const Json answer = player_.command("meter");
    for (const Json& figures : answer["figures"]) {
        if (figures["name"] == name) return figures["build_ms"];
    }
    throw std::runtime_error("the meter counted no frame of " + name + ": " + answer.dump());
}

void Meter::measureLists() {
    if (!hasDisplay("lists, from the tap to the first row")) return;
    player_.setWindowed(true);
    prepareWaitingScreens();
    const Json account = server_.account();
    for (const ListScreen& list : kLists) {
        if (!wanted(list.name)) continue;
        for (const int length : listLengths) {
            player_.kill();
            server_.patch(lengthened(account, list, length));
            player_.goHome();
            dismissHints();
            // What the meter counted so far is not the list's.
            player_.command("meter");
            const double seconds = secondsToFirstRow(list);
            player_.shot(std::string(list.name) + " " + std::to_string(length));
            const std::string entries = std::string(list.name) + ", " + std::to_string(length) + " entries: ";
            // In milliseconds, since a frame is a sixtieth of a second.
            report(entries + "tap to first row", seconds * 1000,
                   std::max(kListSeconds, list.wayIn + kFrameThatShowsIt) * 1000, "ms");
            report(entries + "building", buildingOf(list.screen), kScreenMilliseconds, "ms");
        }
        player_.kill();
        server_.patch({{list.section, account[list.section]}});
    }
    player_.kill();
}

/// A visit from My Page by the message history and the ranking top back to My Page: each screen and the way to it.
const Waiting kVisit[] = {
    {"message history", {"navigation_button_menu", "menu_status", "status_button_message"}, Screen::Message},
    {"ranking top", {"navigation_button_menu", "menu_ranking"}, Screen::RankingTop},
    {"My Page", {"global_navigation_button_mypage"}, Screen::MyPage},
};

void Meter::measureVisit() {
    if (!hasDisplay("a visit, peak memory")) return;
    player_.setWindowed(true);
    prepareWaitingScreens();
    player_.process().forgetPeak();
    double most = 0;
    for (const Waiting& stop : kVisit) {
        walk(stop.way);
        player_.waitFor(stop.screen);
        dismissHints();
        std::this_thread::sleep_for(kSettling);
        const double peak = player_.process().peakMegabytes();
        most = std::max(most, peak);
        report(std::string("visit: on the way to ") + stop.name + ", peak", peak, kAnyScreenMegabytes, "MB");
        player_.process().forgetPeak();
    }
    report("visit: peak memory", most, kAnyScreenMegabytes, "MB");
    player_.kill();
}

/// The story's first chapter, its first ticket, and the prologue's last, whose answer falls under petals; read again.
const Json kStoryFirstTicket = {
    {"chapter_id", 101}, {"ticket_id", 10101}, {"story_type", kReplay}, {"will_pop_layer", 1}};
const Json kStoryPetals = {{"chapter_id", 120}, {"ticket_id", 12003}, {"story_type", kReplay}, {"will_pop_layer", 1}};

/// A long visit in one launch: 24 screens that wait for the player, each reached from My Page or from the one before,
/// as the guide of the player's own status is seen once a launch. A draw and a training come out as queued; the draw
/// is one paid for, in every round alike, since the day's free draw would serve only the first (a round after it
/// would tap the button of as many draws as the points pay for). The stories are opened as the story's own rows do.
const Elsewhere kLongVisit[] = {
    {{"My Page", {}, Screen::MyPage}},
    {{"the menu", {"navigation_button_menu"}, Screen::MyPage}, Start::MyPage, {}, "menu_settings", false, true},
    {{"the settings", {"menu_settings", "設定"}, Screen::MyPage}, Start::Here, {}, nullptr, false, true},
    {{"own status, its first visit's guide", {"navigation_button_menu", "menu_status"}, Screen::StatusSelf},
     Start::MyPage,
     Json::object(),
     nullptr,
     true,
     false,
     "status_self",
     1},
    {{"own status", {}, Screen::StatusSelf}, Start::Here},
    {{"message history", {"status_button_message"}, Screen::Message}, Start::Here},
    {{"ranking top", {"navigation_button_menu", "menu_ranking"}, Screen::RankingTop}},
    {{"album", {"navigation_button_menu", "menu_album"}, Screen::AlbumTop}},
    {{"character list", {"navigation_button_menu", "menu_character"}, Screen::CharacterList}},
    {{"a friend's status",
      {"global_navigation_button_friend", "friend_top_button_list", "sophia"},
      Screen::StatusFriend}},
    {{"birthday", {"minichara"}, Screen::Birthday}},
    {{"dress-up", {"global_navigation_button_room", "room_button_closet_room"}, Screen::AvatarChange}},
    {{"shop top", {"global_navigation_button_shop"}, Screen::Shop}},
    {{"fitting room", {"shop_top_button_avatar", "shop_avatar_button_all"}, Screen::FittingRoom}, Start::Here},
    {{"gacha top", {"mypage_button_gacha"}, Screen::Gacha},
     Start::MyPage,
     {{"gacha", {{"queued", {kPlainHeart}}, {"hasFreeDraw", false}}}}},
    {{"a gacha draw", {"gacha_101", "gacha_button_play.png"}, Screen::GachaProduction}, Start::Here, {}, kTapOn},
    {{"a gacha draw's hearts", {kTapOn}, Screen::GachaResult}, Start::Here, {}, "ガチャシート", false, true},
    {{"a training's verdict",
      {"mypage_button_minigame_center", "minigame_button_training.png", kTapOn},
      Screen::MiniGameTop},
     Start::MyPage,
     {{"minigame", {{"queued", {true, false}}}}},
     "minigame_result_icon"},
    {{"what a training gained", {kTapOn}, Screen::MiniGameTop}, Start::Here, {}, "minigame_button_training_again"},
    {{"event home", kToEventHome, Screen::ScenarioEventMyPage}},
    {{"event shop", {"scenario_event_top_menu_button_shop"}, Screen::ScenarioEventShop}, Start::Here},
    {{"event make-up", byEventHome({"scenario_event_top_menu_button_makeup"}), Screen::ScenarioEventMiniGame}},
    {{"the story", {}, Screen::Story}, Start::Console, kStoryFirstTicket, "夜会まで", false, true},
    {{"the story's petals", {}, Screen::Story}, Start::Console, kStoryPetals, "いいだろう", false, true},
};

void Meter::leaveStory() {
    if (player_.screen() != Screen::Story) return;
    player_.tap("story_button_setting");
    player_.tap("マイページへ");
    player_.waitFor(Screen::MyPage);
}

void Meter::measureLongVisitOf(int rounds) {
    if (!hasDisplay("a long visit, peak memory")) return;
    player_.setWindowed(true);
    if (player_.isRunning()) player_.kill();
    markFirstVisitsMade();
    forgetFirstVisit("status_self");
    server_.patch({{"entryFlashes", {{"read", {1, 2, 3}}}}, {"newcomer", {{"achieved", {1, 2, 3, 4, 6, 7, 8, 9}}}}});
    player_.goHome();
    dismissHints();
    const std::string visit = "visit of " + std::to_string(rounds * std::size(kLongVisit)) + ": ";
    std::this_thread::sleep_for(kSettling);
    report(visit + "My Page at the start, resident", player_.process().megabytes(), kAnyScreenMegabytes, "MB");
    player_.process().forgetPeak();
    double most = 0;
    std::vector<double> roundPeaks, roundEnds;
    for (int round = 0; round < rounds; ++round) {
        double roundMost = 0;
        for (Elsewhere stop : kLongVisit) {
            // The guide of a first visit greets the player once: the screen comes without it again.
            if (round > 0 && stop.guide) stop = {{"own status, its guide seen", stop.waiting.way, stop.waiting.screen}};
            if (stop.start != Start::Here) {
                leaveStory();
                closeAnnouncements();
            }
            arrive(stop);
            std::this_thread::sleep_for(kSettling);
            const double peak = player_.process().peakMegabytes();
            roundMost = std::max(roundMost, peak);
            const std::string leg = visit + (round > 0 ? "again, " : "") + stop.waiting.name;
            report(leg + ", peak", peak, kAnyScreenMegabytes, "MB");
            report(leg + ", resident", player_.process().megabytes(), kAnyScreenMegabytes, "MB");
            // With REVUDA_SHOTS, what each leg ends on; the reading back counts for none of them.
            player_.shot(leg);
            player_.process().forgetPeak();
        }
        leaveStory();
        closeAnnouncements();
        backToMyPage("the end of the visit");
        std::this_thread::sleep_for(kSettling);
        roundPeaks.push_back(std::max(roundMost, player_.process().peakMegabytes()));
        roundEnds.push_back(player_.process().megabytes());
        most = std::max(most, roundPeaks.back());
    }
    for (int round = 0; round < rounds; ++round) {
        const std::string which = visit + "round " + std::to_string(round + 1);
        report(which + ", peak", roundPeaks[round], kAnyScreenMegabytes, "MB");
        report(which + ", back on My Page, resident", roundEnds[round], kAnyScreenMegabytes, "MB");
    }
    report(visit + "peak memory", most, kAnyScreenMegabytes, "MB");
    player_.kill();
}

/// What the benchmarks measured, from their JSON output: the mean real time of each run, by name.
std::map<std::string, double> readBenchmarks(const char* path) {
    std::map<std::string, double> milliseconds;
    std::ifstream file(path);
    if (!file) return milliseconds;
    const Json output = Json::parse(file);
    for (const Json& run : output["benchmarks"]) {
        if (run.value("run_type", "") != "iteration" || run.value("time_unit", "") != "ms") continue;
        milliseconds[run["name"]] = run["real_time"];
    }
    return milliseconds;
}

/// A cost is linear when a unit of the largest run takes no longer than half as much again as one of the smallest.
void reportLinear(const std::map<std::string, double>& runs, const std::string& what, const std::string& name,
                  int smallest, int largest) {
    const auto small = runs.find(name + "/" + std::to_string(smallest));
    const auto large = runs.find(name + "/" + std::to_string(largest));
    if (small == runs.end() || large == runs.end()) return;
    report(what + " at " + std::to_string(largest) + " / at " + std::to_string(smallest),
           large->second / largest / (small->second / smallest), 1.5, "x");
}

void reportBenchmarks(const char* path) {
    const auto runs = readBenchmarks(path);
    if (runs.empty()) {
        std::printf("%-48s %s\n", "storing answers, the avatar database", "not measured: no benchmark output");
        return;
    }
    const auto reportRun = [&](const std::string& what, const std::string& name, double budget) {
        if (const auto run = runs.find(name); run != runs.end()) report(what, run->second, budget, "ms");
    };
    reportRun("storing an answer of 1,000 rows", "storeAnswer/1000", 20);
    reportLinear(runs, "time a row", "storeAnswer", 250, 4000);
    reportRun("building the avatar database of 10,000 items", "buildAvatarDatabase/10000", 1000);
    reportLinear(runs, "time an item", "buildAvatarDatabase", 2500, 40000);
}

}  // namespace
}  // namespace journey

/// The first argument, if any, is the JSON output of revuda-bench. The program fails when any figure is over its budget
/// (REVUDA_BUDGET_SCALE scales them all), and ends by naming those rows. `--only NAME` takes that measurement alone,
/// and
/// `--screen TEXT` only those waiting screens and lists whose name holds the text, and `--lengths 10,100` measures the
/// lists with so many entries.
int main(int argc, char** argv) {
    using Measurement = void (journey::Meter::*)();
    const std::pair<std::string_view, Measurement> measurements[] = {
        {"launch", &journey::Meter::measureLaunch},
        {"story", &journey::Meter::measureStory},
        {"screens", &journey::Meter::measureScreens},
        {"changes", &journey::Meter::measureScreenChanges},
        {"still", &journey::Meter::measureStillScreen},
        {"waiting", &journey::Meter::measureWaitingScreens},
        {"gacha", &journey::Meter::measureGachaProduction},
        {"event gacha", &journey::Meter::measureEventGachaProduction},
        {"lists", &journey::Meter::measureLists},
        {"visit", &journey::Meter::measureVisit},
        {"long visit", &journey::Meter::measureLongVisit},
        {"long visit twice", &journey::Meter::measureLongVisitTwice},
    };
    const char* benchmarks = nullptr;
    std::string_view only;
    std::string screens;
    std::vector<int> lengths;
    for (int index = 1; index < argc; ++index) {
        if (argv[index] == std::string_view("--only") && index + 1 < argc) {
            only = argv[++index];
        } else if (argv[index] == std::string_view("--screen") && index + 1 < argc) {
            screens = argv[++index];
        } else if (argv[index] == std::string_view("--lengths") && index + 1 < argc) {
            lengths.clear();
            for (std::string_view rest = argv[++index]; !rest.empty();) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                lengths.push_back(std::stoi(std::string(rest.substr(0, comma))));
                rest.remove_prefix(std::min(comma + 1, rest.size()));
            }
        } else {
            benchmarks = argv[index];
        }
    }
    std::printf("%-48s %8s %8s\n", "", "measured", "budget");
    try {
        journey::Meter meter;
        meter.screens = screens;
        if (!lengths.empty()) meter.listLengths = lengths;
        for (const auto& [name, measure] : measurements) {
            if (only.empty() || only == name) (meter.*measure)();
        }
        if (benchmarks) journey::reportBenchmarks(benchmarks);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return test::sayRowsOver(journey::rowsOver);
}
