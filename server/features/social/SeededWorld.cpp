#include "server/features/social/SeededWorld.h"

#include "server/core/Calendar.h"
#include "server/features/Profile.h"
#include "server/features/Wardrobe.h"
#include "server/features/social/Portraits.h"
#include "server/features/social/Relations.h"
#include "server/features/story/Path.h"

namespace server {
namespace {

/// Someone else who plays the game, not one of its characters.
struct Neighbour {
    const char* nickname;
    const char* introduction;
    int partner;
    /// Where in the partner's story she is, and on which of his two routes.
    const char* step;
    const char* route;
    /// Put on over the first clothes, in both outfits.
    std::vector<int> outfit;
    int elegance;
    /// Her avatar picture among the pages' `avatars/`.
    const char* portrait;
};

const Neighbour kNeighbours[] = {
    {"ミレーヌ",
     "白薔薇の夜会ドレスがお気に入りです。",
     1,
     "3-1",
     "a",
     {10402, 10302, 10503, 10605, 10702},
     420,
     "mirene"},
    {"カミーユ",
     "シリル様ひとすじ。毎朝あいさつします！",
     4,
     "4-1",
     "b",
     {10403, 10303, 10504, 10604, 10701},
     260,
     "camille"},
    {"ソフィア", "星を見るのが好きです。", 7, "2-1", "a", {10406, 10304, 10506, 10602, 10707}, 150, "sophia"},
    {"アデル",
     "はじめたばかりです。よろしくお願いします。",
     1,
     "1-2",
     "a",
     {10407, 10305, 10507, 10603, 10703},
     30,
     "adele"},
    {"ルチア", "戴冠式のローブを手に入れました。", 4, "normal-ending", "a", {10405, 10512, 10605, 10704}, 610, "lucia"},
    {"エレナ", "お茶会しませんか？", 7, "3-3", "b", {10408, 10508, 10601, 10705}, 340, "elena"},
    {"ベアトリス", "夜会のドレスを集めています。", 1, "2-1", "a", {10404, 10301, 10509, 10601, 10706}, 80, "beatrice"},
};

enum Who { kMirene, kCamille, kSophia, kAdele, kLucia, kElena, kBeatrice };

std::string characterName(Call& call, int character) {
    const Json* entry = call.masters.find("chara/json/chara.json", "chara_id", character);
    return entry ? entry->value("chara_name", "") : "";
}

int lastChapter(Call& call) {
    int last = 0;
    for (const Json& step : call.masters.list(kRouteMaster, "route")) last = std::max(last, step.value("chapter", 0));
    return last;
}

void recordChapter(Call& player, int chapter) {
    // Zero-width spaces between its word groups, where the game's lines may break.
    constexpr char kGroup[] = "\u200B";
    const Profile& profile = player.state<Profile>();
    recordMilestone(player, profile.nickname + "さんが" + kGroup + characterName(player, profile.partner) + "との" +
                                kGroup + "恋で" + kGroup + "第" + std::to_string(chapter) + "章に" + kGroup +
                                "進みました");
}

void makeNeighbour(Call& call, const Neighbour& neighbour) {
    Profile& profile = call.state<Profile>();
    profile.nickname = neighbour.nickname;
    profile.introduction = neighbour.introduction;
    call.state<Portrait>().picture = neighbour.portrait;
    for (const int itemId : neighbour.outfit) wearAvatarItem(call, itemId);
    call.state<Wardrobe>().gardenPartner = neighbour.partner;

    Path path(call);
    path.startLove(neighbour.partner);
    call.state<Story>().route = neighbour.route;
    while (path.step().name != neighbour.step) path.advance();
    profile.elegance = profile.totalElegance = neighbour.elegance;
    recordChapter(call, path.step().chapter);
}

/// The player who acts in a route: a seeded one by nickname, or anyone by friend code.
Call actor(Call& call) {
    const std::string who = call.text("from");
    for (const int id : call.seededPlayers()) {
        Call player = call.other(id);
        if (player.state<Profile>().nickname == who) return player;
    }
    return call.other(who);
}

Json describe(Call& player) {
    const Profile& profile = player.state<Profile>();
    return {{"user_id", player.account.id()},
            {"friend_search_code", player.account.code()},
            {"nickname", profile.nickname},
            {"chara_mst_id", profile.partner},
            {"chapter", Path(player).step().chapter}};
}

void reachNextChapter(Call& player) {
    Path path(player);
    const int chapter = path.step().chapter;
    require(path.step().isInRoute && chapter < lastChapter(player), "この先の章はありません。");
    while (path.step().chapter == chapter) path.advance();
    recordChapter(player, path.step().chapter);
}

/// Her friend list takes no one more.
void fillFriendList(Call& player) {
    player.state<Profile>().friendLimit = static_cast<int>(friendsOf(player).size());
}

/// A regular player has friends, requests both ways, messages and someone on the black list.
void meetTheNeighbours(Call& call, Preset preset) {
    if (preset != Preset::Regular || call.seededPlayers().size() < std::size(kNeighbours)) return;
    const auto neighbour = [&](Who who) { return call.other(call.seededPlayers()[who]); };
    Call mirene = neighbour(kMirene), camille = neighbour(kCamille), sophia = neighbour(kSophia);
    befriend(call, mirene, call.now - 20 * kSecondsPerDay);
    befriend(call, camille, call.now - 9 * kSecondsPerDay);
    befriend(call, sophia, call.now - 2 * kSecondsPerDay);
    Call adele = neighbour(kAdele), lucia = neighbour(kLucia);
    requestFriendship(adele, call, "同じレオンハルト様推しです！仲良くしてください。");
    requestFriendship(call, lucia, "ドレス、とても素敵でした。");

    mirene.now -= 3 * kSecondsPerHour;
    sendMessage(mirene, call, "第3章の舞踏会、ドキドキしました！");
    call.now -= 2 * kSecondsPerHour;
    sendMessage(call, camille, "いつもあいさつありがとう！");
    call.now += 2 * kSecondsPerHour;
    greet(camille, call);
    greet(sophia, call);
    call.state<Friends>().blackList.insert(call.seededPlayers()[kBeatrice]);
}

using Act = void (*)(Call& call, Call& actor);

/// The routes in which a player acts on the account.
const std::pair<const protocol::Route*, Act> kActs[] = {
    {&protocol::route::kRequest,
     [](Call& call, Call& actor) {
         requestFriendship(actor, call, call.parameters.value("message", "よろしくお願いします。"));
     }},
    {&protocol::route::kMessage, [](Call& call, Call& actor) { sendMessage(actor, call, call.text("text")); }},
    {&protocol::route::kGreet, [](Call& call, Call& actor) { greet(actor, call); }},
    {&protocol::route::kProgress, [](Call&, Call& actor) { reachNextChapter(actor); }},
    {&protocol::route::kFill, [](Call&, Call& actor) { fillFriendList(actor); }},
};

}  // namespace

void addSeededWorldRules(Rules& rules) {
    for (const Neighbour& neighbour : kNeighbours) {
        rules.seededPlayer([&neighbour](Call& call) { makeNeighbour(call, neighbour); });
    }
    rules.onNewAccount(meetTheNeighbours);

    rules.developmentRoute(protocol::route::kPlayers, [](Call& call, const Json&) {
        Json players = Json::array();
        for (const int id : call.seededPlayers()) {
            Call player = call.other(id);
            players.push_back(describe(player));
        }
        return players;
    });
    for (const auto& [route, act] : kActs) {
        rules.developmentRoute(*route, [act](Call& call, const Json&) {
            Call player = actor(call);
            act(call, player);
            return describe(player);
        });
    }
}

}  // namespace server
