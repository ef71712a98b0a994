#include <set>

#include "tests/journeys/harness/Holdings.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

using Ways = std::vector<std::string>;

/// The buttons that lead on, by a piece of their text or picture, wherever the player is. Of those in reach, the
/// first listed is taken; a stage's own ways for the screen come before them.
const Ways kWaysOn = {
    // Popups.
    "reviewing_button_later",
    "持っている\nチケットを使う",

    "受け取る",
    "物語の続きへ",
    "wear_clothes",
    "着る",
    "shop_item_button_use",
    "shop_item_button_purchase",
    "choice_route_1",
    "choice_route_2",
    "common_button_ok",
    "common_button_yes",
    "OK",
    "決定",
    "story_button_decide_partner",
    "購入する",
    "続きを読む",
    "新人ミッションへ",
    "あとで",
    "story_button_use_item",
    "story_button_go_ahead",
    "story_button_up_item",
    // The tutorial and the partner.
    "story_answer_selection",
    "avatar_button_change_clothes",
    "character_list_1_on",
    "chara/bar/partner",
    // The gates.
    "button_challenge",
    "try_purchase",
    "shop_avatar_button_point",
    "parameter_up_item",
    "buttonselect_route",
    // Between tickets.
    "mypage_button_story_",
    "common_button_close",
};

/// A way that is the back key rather than a button.
constexpr char kBackKey[] = "<back>";

constexpr char kSubmenu[] = "avatar_submenu_button_submenu";

/// The screens that play a production, during which a killed game must go on where it was.
const std::set<Screen> kProductions = {
    Screen::GachaUnlockProduction,
    Screen::GachaProduction,
    Screen::AvatarClear,
    Screen::ParaCheckClearPerformance,
    Screen::TurningPointPerformance,
    Screen::RouteEnd,
    Screen::FirstClear,
    Screen::FavorableUp,
    Screen::OpenedGacha,
    Screen::ScenarioEventStoryParaCheckClearPerformance,
    Screen::ScenarioEventStoryAvatarCheckClearPerformance,
    Screen::ScenarioEventStoryRouteEnd,
};

// The sample event, its partner and the ways through it.
constexpr int kEventPartner = 1, kEventDress = 10503;
constexpr char kEventButton[] = "common_global_navigation_button_event";
constexpr char kEventBanner[] = "banner/thumbnail/banner_9.png";
constexpr char kEventStory[] = "mypage_button_story_";
constexpr char kEventShop[] = "scenario_event_top_menu_button_shop";
constexpr char kEventHome[] = "scenario_event_story_button_mypage";
constexpr char kGoOn[] = "scenario_event_top_menu_button_continue";
constexpr char kTapOn[] = "common_button_tap";
constexpr char kChallenge[] = "クイーンミッションチャレンジ！";
constexpr char kToTheMakeUp[] = "scenario_event_story_button_makeup";
constexpr char kMakeUp[] = "scenario_event_minigame_button_makeup.png";
constexpr char kOnceMore[] = "scenario_event_minigame_button_makeup_again";
constexpr char kMadeUpPartner[] = "scenario_event_minigame_result_production_background";
constexpr char kSweet[] = "スウィートEND\nルート開始";
constexpr char kPremier[] = "プレミアEND\nルート開始";
constexpr int kBeautyGate = 1500, kPremierBeauty = 2000, kMakeUpStamina = 20;
constexpr double kOneDay = 24 * 60 * 60;

/// One stage of the road: where it ends, and the ways that it takes on a screen before the common ones.
struct Stage {
    std::string name;
    std::function<bool()> isOver;
    std::function<Ways(Screen)> waysOn = [](Screen) { return Ways{}; };
};

/// A player who knows nothing but what the screen shows, on the whole road from a new install: the tutorial, the
/// tutorial's gacha, the garden, a route to its ending, the event from its entry to both its ends with its shops and
/// an epilogue, and a friend. Each stage is a goal and the ways to it, so that a game killed anywhere on it finds its
/// way back from the title.
class WholeRoad : public Journey {
protected:
    explicit WholeRoad(const char* preset = "new") : Journey(preset) {}

    // The stages, in the order of the road.

    void readTheTutorial() {
        travel({"the tutorial", [&] { return storyStep() == "1-1" && isAtRestAtHome(); }});
        EXPECT_EQ(server.account()["profile"]["nickname"], "ロゼ");
        EXPECT_EQ(server.account()["profile"]["isTutorialFinished"], true);
    }

    /// The story opens the heart gacha, whose lesson draws the tutorial's gacha.
    void drawTheTutorialsGacha() {
        const auto isOpened = [&] {
            const std::string step = storyStep();
            return step != "1-1" && step != "1-2" && step != "1-3" && step != "gacha-opened";
        };
        travel({"the tutorial's gacha", [&] { return player.screen() == Screen::Gacha && isAtRest(); },
                [&](Screen screen) -> Ways {
                    switch (screen) {
                        case Screen::MyPage: return isOpened() ? Ways{"mypage_button_gacha"} : Ways{};
                        // Its mission's reward is looked at in the present box, and the lesson goes on.
                        case Screen::GachaTutorialResult:
                            return {"gacha_tutorial_button_gacha", "avatar_button_change", "プレゼントBOXへ"};
                        case Screen::Presentbox: return isGuided() ? Ways{} : Ways{kBackKey};
                        default: return {};
                    }
                }});
        EXPECT_FALSE(server.sent("gachaTutorial").empty());
    }

    /// In the garden that the gacha opened, the partner is placed and the garden saved.
    void meetHimInTheGarden() {
        const int partner = server.account()["profile"]["partner"];
        const auto isSaved = [&] { return server.account()["wardrobe"]["gardenPartner"] == partner; };
        travel({"the garden", [&] { return isSaved() && isAtRestAtHome(); },
                [&](Screen screen) -> Ways {
                    if (isSaved()) return {"avatar_button_back_room", "navigation_button_mypage"};
                    switch (screen) {
                        case Screen::RoomTop: return {"closet_garden"};
                        case Screen::AvatarChange:
                            // He stands in the garden once chosen, until the game is launched again.
                            if (player.sees("どの彼とお庭で会う？")) {
                                placedInLaunch_ = launches_;
                                if (player.sees("avatar_garden_icon_select")) return {"決定"};
                                return {"caracter_common_icon_" + std::to_string(partner) + "."};
                            }
                            if (placedInLaunch_ == launches_) return {"avatar_button_change_clothes"};
                            return {"お庭で会う\n彼を変更", kSubmenu};
                        default: return {"navigation_button_room"};
                    }
                }});
        EXPECT_THAT(server.account()["wardrobe"]["garden"], testing::Not(testing::IsEmpty()));
    }

    void readTheRouteToItsEnd() {
        readToTheRouteEnd();
        EXPECT_EQ(storyStep(), "normal-end");
        // What the ending opened is played to its end, the secret route given up and a new love chosen.
        travel({"after the ending",
                [&] { return storyStep() == "1-1" && isAtRestAtHome() && !player.sees("story_icon_tap"); },
                [](Screen screen) { return screen == Screen::RouteEnd ? Ways{"give_up_secret"} : Ways{}; }});
    }

    void readToTheRouteEnd() {
        // The story goes on from My Page.
        travel({"the route", [&] { return player.screen() == Screen::RouteEnd; },
                [](Screen screen) { return screen == Screen::Gacha ? Ways{"navigation_button_mypage"} : Ways{}; }});
    }

    /// From the event list through its invitation, its story and its gift to the choice of a partner. Each make-up
    /// is excellent.
    void enterTheEvent() {
        server.patch({{"eventMakeup", {{"queued", std::vector<bool>(20, true)}}}});
        travel({"the event's entry", [&] { return eventEntry()["partner"] == kEventPartner; }, eventWays()});
        EXPECT_EQ(waiting(kEntryGift), 1);
    }

    /// Reads the event to the end `ending` ("1s", "1p"), made up as its gates ask and waiting a day when out of
    /// stamina.
    void readToTheSweetEnd() { readTheEventTo("1s"); }
    void readToThePremierEnd() { readTheEventTo("1p"); }
    void readTheEventTo(const std::string& ending) {
        aimsAtPremier_ = ending.back() == 'p';
        travel({"the event's " + ending,
                [&, ending] {
                    // The end's screen, once its rewards have been looked at.
                    return hasEventEnding(ending) && isAtRest() && player.popups() == 0 &&
                           player.screen() != Screen::Story;
                },
                eventWays()});
        if (player.screen() == Screen::ScenarioEventStoryRouteEnd) player.shot("369-" + whole + "-" + ending);
    }

    /// After the end, a set of the combined sale and his epilogue, which is read at once.
    void shopAfterTheEnd() {
        setsBefore_ = server.account()["boughtSets"]["itemIds"].size();
        travel({"the event's shops", [&] { return hasBoughtTheSet() && hasReadTheEpilogue_ && isAtRest(); },
                [&](Screen screen) -> Ways {
                    switch (screen) {
                        case Screen::EventTop: return {kEventBanner};
                        case Screen::ScenarioEventMyPage: return {"common_button_close", kEventShop};
                        case Screen::ScenarioEventShop:
                            return {hasBoughtTheSet() ? "banner/thumbnail/banner_11.png"
                                                      : "banner/thumbnail/banner_10.png"};
                        case Screen::ScenarioEventCombinedSale:
                            return hasBoughtTheSet()
                                       ? Ways{"scenario_event_button_back_shop"}
                                       : Ways{"shop_avatar_button_purchase_by_point", "shop_item_button_purchase.png",
                                              "scenario_event_background_brown_2"};
                        case Screen::ScenarioEventEpilogueShop:
                            return {"特別ストーリーを読む", "物語を読む", "shop_avatar_button_purchase_by_point",
                                    "shop_item_button_purchase.png", "1_epilog_" + std::to_string(kEventPartner)};
                        case Screen::Story: hasReadTheEpilogue_ = hasBoughtTheEpilogue(); return {};
                        default: return {kEventButton};
                    }
                }});
    }

    /// Someone who plays too asks her, and once they are friends writes to her, and she greets back.
    void makeAFriend(bool greetingFailsOnce = false) {
        // The friends' news come with the background refresh.
        constexpr double kRefreshSeconds = 21;
        server.post(protocol::route::kRequest, {{"from", "アデル"}});
        player.step(kRefreshSeconds);
        travel({"the friend's request", [&] { return friendsCount() == 1 && isAtRest(); }, friendWays()});
        server.post(protocol::route::kMessage, {{"from", "アデル"}, {"text", kWelcome}});
        player.step(kRefreshSeconds);
        travel({"the friend's message", [&] { return hasReadTheMessage_ && isAtRest(); }, friendWays()});
        greetedGold_ = server.account()["profile"]["gold"];
        if (greetingFailsOnce) server.fail("sendGreeting");
        travel({"the greeting", [&] { return hasGreeted() && isAtRest(); }, friendWays()});
    }

    /// Called whenever the story or the event's story has gone on.
    std::function<void()> didReachStep = [] {};

    /// What the player holds is what the server holds, after a relaunch.
    void expectNothingLost() { EXPECT_THAT(differencesAfterRelaunch(player, server), testing::IsEmpty()); }

    /// Every stage in turn, each followed by the comparison of what the game and the server hold.
    void travelTheWholeRoad(bool greetingFailsOnce) {
        for (const auto stage :
             {&WholeRoad::readTheTutorial, &WholeRoad::drawTheTutorialsGacha, &WholeRoad::meetHimInTheGarden,
              &WholeRoad::readTheRouteToItsEnd, &WholeRoad::enterTheEvent, &WholeRoad::readToTheSweetEnd,
              &WholeRoad::shopAfterTheEnd, &WholeRoad::readToThePremierEnd}) {
            (this->*stage)();
            expectNothingLost();
        }
        EXPECT_EQ(waiting(kFirstGatePresent), 1);
        EXPECT_EQ(waiting(kAnyEndPresent), 2);
        EXPECT_EQ(waiting(kPremierGift), 1);
        makeAFriend(greetingFailsOnce);
        EXPECT_EQ(friendsCount(), 1);
        expectNothingLost();
    }

    /// Kills the game after every tap that sends a request, and in every production, and launches it again; once for
    /// each screen, place in the story and requests sent, so that a step that is taken again after a kill goes on.
    void killAtEveryStep() { killsAtEveryStep_ = true; }

    // What the server holds.

    std::string storyStep() {
        const Json step = server.account()["story"]["step"];
        return step.is_string() ? step.get<std::string>() : "";
    }
    Json eventEntry() {
        const Json account = server.account();
        for (const Json& entry : account.value("scenarioEvents", Json::object()).value("entries", Json::array()))
            if (entry["eventId"] == kEvent) return entry;
        return Json::object();
    }
    std::string eventStep() {
        const Json step = event()["loves"][std::to_string(kEventPartner)]["step"];
        return step.is_string() ? step.get<std::string>() : "";
    }
    Json event() {
        const Json story = server.account()["eventStory"]["events"][std::to_string(kEvent)];
        return story.is_object() ? story : Json::object();
    }
    bool hasEventEnding(const std::string& ending) {
        const Json endings = event().value("endings", Json::array());
        return std::find(endings.begin(), endings.end(), Json(ending)) != endings.end();
    }
    int waiting(int presentId) {
        const Json account = server.account();
        return static_cast<int>(std::ranges::count_if(
            account["presents"]["waiting"], [&](const Json& present) { return present["presentId"] == presentId; }));
    }
    int friendsCount() { return static_cast<int>(server.account()["friends"]["friends"].size()); }

    static constexpr int kEvent = 1, kEntryGift = 61, kFirstGatePresent = 62, kAnyEndPresent = 63, kPremierGift = 108;
    static constexpr char kWelcome[] = "ようこそ王宮へ！";

private:
    void travel(const Stage& stage) {
        constexpr int kMostMovesInOneStep = 300;
        if (!player.isRunning()) player.launch();
        std::string step = "none";
        for (int moves = 0; !stage.isOver(); ++moves) {
            if (const std::string now = storyStep() + "/" + eventStep(); step != now) {
                step = now;
                moves = 0;
                didReachStep();
            }
            if (moves > kMostMovesInOneStep)
                throw std::runtime_error("stuck in " + stage.name + " at " + step + player.describeScreen());
            move(stage);
        }
    }

    bool isGuided() { return player.sees("tutorial_arrow") || player.sees("story_icon_tap"); }
    bool isAtRest() { return player.isIdle() && !player.hasDialog(); }
    bool isAtRestAtHome() {
        return player.screen() == Screen::MyPage && isAtRest() && player.popups() == 0 &&
               !player.sees("tutorial_arrow");
    }
    bool hasBoughtTheSet() { return server.account()["boughtSets"]["itemIds"].size() > setsBefore_; }
    bool hasBoughtTheEpilogue() { return !server.account()["eventEpilogues"]["itemIds"].empty(); }
    bool hasGreeted() { return server.account()["profile"]["gold"] > greetedGold_; }

    void move(const Stage& stage) {
        const Json state = player.state();
        if (!state["dialog"].is_null()) {
            player.command("answer 0");
        } else if (state["screen"] == Screen::Title) {
            player.pressStart();
        } else if (player.isIdle()) {
            const std::size_t sent = server.history().size();
            tapOn(state, stage);
            player.step(0.5);
            if (killsAtEveryStep_) killIfNew(sent);
            return;
        }
        player.step(0.5);
        if (killsAtEveryStep_ && kProductions.contains(player.screen())) killIfNew(server.history().size());
    }

    /// Kills after requests, and in productions, that have not been killed at before in this place of the story.
    void killIfNew(std::size_t sentBefore) {
        const std::vector<Json>& history = server.history();
        std::string gate = player.state()["screen"].dump() + " " + storyStep() + " " + eventStep();
        bool sent = false;
        for (std::size_t index = sentBefore; index < history.size(); ++index) {
            for (const Json& entry : history[index].value("requests", Json::array())) {
                gate += " " + entry["action"].get<std::string>();
                sent = true;
            }
        }
        if (!sent && !kProductions.contains(player.screen())) return;
        if (!killedAt_.insert(gate).second) return;
        ++kills;
        ++launches_;
        player.kill();
        player.launch();
    }

    void tapOn(const Json& state, const Stage& stage) {
        std::vector<Json> nodes = player.command("tree")["nodes"];
        // A popup keeps the touches from whatever lies under it.
        const std::vector<std::string> popups = state.value("popup_classes", std::vector<std::string>{});
        const auto isPopup = [&](const Json& node) {
            const std::string name = node["class"];
            return node["touch"] == true &&
                   (name.find("Popup") != std::string::npos || std::ranges::find(popups, name) != popups.end());
        };
        const auto popup = std::find_if(nodes.rbegin(), nodes.rend(), isPopup);
        const std::string kind = popup == nodes.rend() ? "" : "-" + (*popup)["class"].get<std::string>();
        nodes.erase(nodes.begin(), popup.base());
        const std::string sight = state["screen"].dump() + "-" + road + kind;
        if (seen_.insert(sight).second) player.shot(sight);

        if (kind == "-PopupRegisterUser" && !std::exchange(hasName_, true)) return player.type("ロゼ");
        // A guide that waits for a tap comes before the stage's own ways.
        Ways ways = player.sees("story_icon_tap") ? Ways{} : stage.waysOn(state["screen"]);
        ways.insert(ways.end(), kWaysOn.begin(), kWaysOn.end());
        for (const std::string& way : ways) {
            if (way == kBackKey) {
                if (kind.empty()) return player.back();
                continue;
            }
            for (const Json& node : nodes) {
                if (node["text"] != way && node["image"].get<std::string>().find(way) == std::string::npos) continue;
                if (node["touch"] != true && node["text"] != way && node["image"] == "") continue;
                const std::vector<double> box = node["rect"];
                player.tapAt(box[0] + box[2] / 2, box[1] + box[3] / 2);
                // A menu that slides in takes touches before it is there.
                if (way == kSubmenu) player.step(1);
                return;
            }
        }
        const bool isAside = state["screen"] == Screen::NewcomerTop || state["screen"] == Screen::LoginBonus;
        isAside && !player.sees("story_icon_tap") ? player.tap("navigation_button_mypage") : player.tapScreen();
    }

    /// The event, screen by screen, for a player who aims at the end that `aimsAtPremier_` says.
    std::function<Ways(Screen)> eventWays() {
        return [this](Screen screen) -> Ways {
            switch (screen) {
                case Screen::EventTop: return {kEventBanner};
                case Screen::ScenarioEventEntry: return {"イベントに参加する♥︎"};
                case Screen::ScenarioEventEntryCharacterSelect:
                case Screen::ScenarioEventProgress: return {"この物語を進める", "レオンハルトと過ごす"};
                case Screen::ScenarioEventMyPage: return {"common_button_close", kEventStory, kGoOn};
                case Screen::ScenarioEventStoryTicketEnd: return {kGoOn};
                case Screen::ScenarioEventStoryEntryParameterCheck:
                case Screen::ScenarioEventStoryEntryAvatarCheck:
                case Screen::ScenarioEventStoryParaCheckClearPerformance:
                case Screen::ScenarioEventStoryAvatarCheckClearPerformance: return {kTapOn};
                case Screen::ScenarioEventStoryParameterCheck:
                    return {event()["totalBeauty"] >= kBeautyGate ? kChallenge : kToTheMakeUp};
                case Screen::ScenarioEventStoryAvatarCheck: return {kChallenge, "shop_avatar_button_purchase_by_point"};
                case Screen::FittingRoom: return {"物語の続きへ", "wear_clothes", "shop_avatar_button_point"};
                case Screen::ScenarioEventMiniGame: return makeUpWays();
                case Screen::ScenarioEventStoryTurningPoint:
                    if (!aimsAtPremier_) return {"このエンドに進む", kSweet};
                    return {"このエンドに進む", event()["beauty"] >= kPremierBeauty ? kPremier : kToTheMakeUp};
                case Screen::ScenarioEventStoryRouteEnd: return {"新しい物語を始める"};
                default: return {kEventButton};
            }
        };
    }

    /// Makes up until the gate that waits is open; out of stamina, waits for the next day.
    Ways makeUpWays() {
        Json story = event();
        const bool isEnough = eventStep() == "turning-point" ? !aimsAtPremier_ || story["beauty"] >= kPremierBeauty
                                                             : story["totalBeauty"] >= kBeautyGate;
        if (isEnough) return {kBackKey};
        if (player.sees(kMadeUpPartner)) return {kMadeUpPartner};
        if (server.account()["profile"]["stamina"] < kMakeUpStamina) {
            player.background(kOneDay);
            ++daysWaited;
            return {kBackKey};
        }
        return {kOnceMore, kMakeUp};
    }

    std::function<Ways(Screen)> friendWays() {
        return [this](Screen screen) -> Ways {
            switch (screen) {
                case Screen::FriendTop:
                    if (friendsCount() == 0) return {"friend_top_button_received"};
                    return {hasReadTheMessage_ ? "friend_top_button_list" : "friend_top_button_message"};
                case Screen::RequestReceived:
                    if (friendsCount() > 0 || player.sees("承認待ちのフレンド申請はありません"))
                        return {"common_button_titlebar_back"};
                    return {"friend_request_button_approval", "friend_request_button_agree_all",
                            "friend_request_button_check_all"};
                case Screen::Message:
                    hasReadTheMessage_ = hasReadTheMessage_ || player.sees(kWelcome);
                    return {"common_button_titlebar_back"};
                // A greeting that did not go through is told, and tried again.
                case Screen::FriendList:
                    if (player.state()["popup_classes"].dump().find("RequestErrorPopup") != std::string::npos)
                        return {"common_button_back_1"};
                    return {"friend_list_button_greeting_1", "全員にあいさつする"};
                default: return {"navigation_button_friend"};
            }
        };
    }

    std::set<std::string> seen_;
    std::set<std::string> killedAt_;
    bool hasName_ = false;
    int launches_ = 0;
    int placedInLaunch_ = -1;
    bool killsAtEveryStep_ = false;
    bool aimsAtPremier_ = false;
    bool hasReadTheEpilogue_ = false;
    bool hasReadTheMessage_ = false;
    int greetedGold_ = 0;
    std::size_t setsBefore_ = 0;

protected:
    int kills = 0;
    int daysWaited = 0;
    /// What the shots of the way are named by: each journey that travels it has its own.
    std::string road = "road";
    std::string whole = "whole";
};

TEST_F(WholeRoad, ANewPlayerReadsFromTheTitleToAnEndingAndMakesAFriend) {
    travelTheWholeRoad(true);
    EXPECT_THAT(server.sent("sendGreeting"), testing::SizeIs(2));
}

TEST_F(WholeRoad, TheWholeRoadSurvivesBeingKilledAtEveryStep) {
    road = "road-killed";
    whole = "whole-killed";
    killAtEveryStep();
    travelTheWholeRoad(false);
    std::cout << kills << " kills, " << daysWaited << " days waited\n";
}

TEST_F(WholeRoad, TheTutorialSurvivesBeingKilledAtEveryStep) {
    road = "tutorial-killed";
    didReachStep = [&] {
        player.kill();
        player.launch();
    };
    readTheTutorial();
}

class Route : public WholeRoad {
protected:
    Route() : WholeRoad("regular") {}
};

TEST_F(Route, SurvivesBeingKilledAtEveryGate) {
    road = "route-killed";
    didReachStep = [&] {
        const bool isTicket = std::isdigit(storyStep()[0]);
        if (isTicket) return;
        player.kill();
        player.launch();
    };
    server.patch({{"story", {{"step", "gacha-opened"}}}});
    readToTheRouteEnd();
    EXPECT_EQ(storyStep(), "normal-end");
    expectNothingLost();
}

TEST_F(Route, RouteBAtItsHighestDegreeEndsWithHisGift) {
    road = "route-b";
    server.patch({{"story", {{"step", "secret-ending"}, {"route", "b"}}},
                  {"profile", {{"partner", 7}, {"loveA", 100}, {"loveB", 100}}}});
    readToTheRouteEnd();
    player.settle();
    EXPECT_THAT(server.account()["story"]["memories"]["7"]["endings"], testing::Contains("b3"));
    EXPECT_EQ(player.stack().back(), Screen::RouteEnd);
}

}  // namespace
}  // namespace journey
