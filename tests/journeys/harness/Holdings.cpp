/*
 * Reads the game's SQLite files while it runs and sets them against the account that the server
 * holds. The actions found in the game's own request table decide which tables are worth
 * comparing, since an unanswered one would look like lost belongings. Both sides are brought to
 * the same form, single values as JSON and lists as multisets of text, and mismatches gather as
 * sentences in one `Comparison`. The relaunching variant first steers the game to a state where
 * more of those tables are filled, then runs the same comparison.
 */
#include "tests/journeys/harness/Holdings.h"

#include <sqlite3.h>

#include <fstream>

namespace journey {
namespace {

using Rows = std::vector<Json>;

/// The game's databases, read while it runs.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        // Read-only, so the comparison cannot alter what the game has stored, and a missing file
        // is an error instead of a new empty database.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        // The game may hold a lock while it writes; SQLite then retries for up to 5000 ms before
        // it reports the database as busy.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Each row as an object of its columns; integers stay numbers.
    Rows rows(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        // A failed preparation leaves the statement null, so there is nothing to finalize before
        // the throw.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        Rows rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The reference stays valid while the columns are filled, because the vector does not
            // grow until the next row.
            Json& row = rows.emplace_back(Json::object());
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const char* name = sqlite3_column_name(statement, column);
                switch (sqlite3_column_type(statement, column)) {
                    case SQLITE_INTEGER: row[name] = sqlite3_column_int64(statement, column); break;
                    case SQLITE_NULL: row[name] = nullptr; break;
                    // Whatever is neither integer nor null comes as text. A floating-point column
                    // therefore becomes a string, and would differ from a JSON number of the same
                    // value in `same`.
                    default: row[name] = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                }
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// The set is sorted and keeps duplicates, so 2, 1 and 1 read as "[1, 1, 2]", and an empty set as
// "[]".
std::string listed(const std::multiset<std::string>& values) {
    std::string text;
    for (const std::string& value : values) text += (text.empty() ? "" : ", ") + value;
    return "[" + text + "]";
}

// A string loses its quotes here, so an id kept as the number 7 on one side and as the text "7" on
// the other gives the same entry in a list.
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The differences found so far.
class Comparison {
public:
    // Compares JSON values with their types: the number 5 differs from the string "5", and null
    // from 0. Callers have to bring both sides to one type first.
    void same(const std::string& what, const Json& shown, const Json& held) {
        if (shown != held) faults.push_back(what + ": the game has " + textOf(shown) + ", the server " + textOf(held));
    }
    // The order of the entries does not matter, but their number does: an entry held twice and
    // shown once is a difference.
    void sameEntries(const std::string& what, const std::multiset<std::string>& shown,
                     const std::multiset<std::string>& held) {
        if (shown != held) faults.push_back(what + ": the game has " + listed(shown) + ", the server " + listed(held));
    }

    std::vector<std::string> faults;
};

// Joins the named columns of a row into one entry: an item_id of 12 with an item_count of 3 gives
// "12x3". The held side must be built with the same order and the same "x", or equal belongings
// would look different.
std::multiset<std::string> column(const Rows& rows, std::initializer_list<const char*> keys) {
    std::multiset<std::string> values;
    for (const Json& row : rows) {
        std::string value;
        for (const char* key : keys) value += (value.empty() ? "" : "x") + textOf(row.at(key));
        values.insert(value);
    }
    return values;
}

/// The chapter that the story stands at, from the story's master. A step of the route waits for a new partner while
/// the player has none of its leads.
int chapterOf(std::string step, const Json& partner) {
    std::ifstream file(test::buildFolder() / "content/server/masters/route/json/route.json");
    const Json master = Json::parse(file);
    // Holds `step` by reference, so the loop below looks for "new-partner" once the step has been
    // replaced.
    const auto isStep = [&](const Json& entry) { return entry.at("name") == step; };
    const auto isPartner = [&](const Json& lead) { return lead.at("id") == partner; };
    // The replacement is for steps of the route alone; a tutorial step keeps its own name whoever
    // the partner is.
    if (std::ranges::any_of(master.at("route"), isStep) && std::ranges::none_of(master.at("leads"), isPartner))
        step = "new-partner";
    for (const char* list : {"tutorial", "route"}) {
        for (const Json& entry : master.at(list))
            if (isStep(entry)) return entry.at("chapter");
    }
    // A step that neither list names gives -1, which goes into the comparison as a value instead
    // of ending it with an exception.
    return -1;
}

/// The actions that the game has stored answers of in this launch.
std::set<std::string> answered(Database& api) {
    std::set<std::string> actions;
    // The table can hold an action more than once; the set keeps one of each for the checks that
    // follow.
    for (const Json& row : api.rows("select action from RequestInfo")) actions.insert(row["action"]);
    return actions;
}

void compareProfile(Comparison& check, Database& api, const Json& account) {
    const Rows users = api.rows("select * from UserModel");
    // Without a row there are no columns to read, so this one difference stands for the whole
    // profile.
    if (users.empty()) return check.faults.push_back("the game has no player record");
    const Json& user = users.front();
    const Json& profile = account["profile"];
    check.same("jewels", user["point"], profile["points"]);
    check.same("gold", user["gold"], profile["gold"]);
    check.same("gacha points", user["gacha_point"], profile["gachaPoints"]);
    check.same("his love", user["love_p_a"], profile["loveA"]);
    check.same("the rival's love", user["love_p_b"], profile["loveB"]);
    check.same("story tickets", user["story_ticket_count"], profile["tickets"]);
    // Compares the count alone; who the friends are is left to `compareFriends`.
    check.same("friends counted", user["friend_count"], account["friends"]["friends"].size());
    // A step that is missing as null or empty has no chapter to look up, so the chapter is then
    // not compared.
    const Json step = account["story"]["step"];
    if (step.is_string() && !step.get<std::string>().empty())
        check.same("the story's chapter", user["chapter_simple"], chapterOf(step, profile["partner"]));
}

void compareStory(Comparison& check, Database& api, const Json& account) {
    const int partner = account["profile"]["partner"];
    // The game's side takes the rows marked as selected, the server's side the partner if she has
    // a row at all. With rows 1, 2 and 3 and partner 3, a mark on 3 gives {3} on both sides; a
    // second mark on 1 gives {1, 3} against {3}.
    std::multiset<std::string> shown, held;
    for (const Json& row : api.rows("select chara_id, select_flg from StoryStatus")) {
        if (row["select_flg"] == 1) shown.insert(textOf(row["chara_id"]));
        // The tutorial's partner has no love story of her own.
        if (row["chara_id"] == partner) held.insert(std::to_string(partner));
    }
    check.sameEntries("the partner", shown, held);
    for (const Json& row : api.rows("select chara_id, history_route_share from StoryStatus")) {
        const Json& chapters = account["story"]["memories"][textOf(row["chara_id"])]["chapters"];
        // Chapters without an entry "0" count as none read.
        check.same("the shared chapters read with " + textOf(row["chara_id"]), row["history_route_share"],
                   chapters.value("0", 0));
    }
}

void compareBelongings(Comparison& check, Database& api, Database& avatars, const Json& account,
                       const std::set<std::string>& actions) {
    if (actions.contains("item")) {
        // Counts of zero are dropped on both sides, here by the condition and in the game's table
        // by the query. Server counts of 2 for item 5 and 0 for item 6 leave just "5x2".
        std::multiset<std::string> held;
        for (const auto& [id, count] : account["items"]["counts"].items())
            if (count != 0) held.insert(id + "x" + textOf(count));
        check.sameEntries(
            "items", column(api.rows("select * from ItemModelList where item_count > 0"), {"item_id", "item_count"}),
            held);
    }
    if (actions.contains("avatar")) {
        std::multiset<std::string> held;
        // The wardrobe lists bare ids without counts, so the game's rows are reduced to their
        // ItemID as well.
        for (const Json& id : account["wardrobe"]["owned"]) held.insert(textOf(id));
        check.sameEntries(
            "avatars", column(avatars.rows("select ItemID from OwnedAvatarItem where CountFlg = 1"), {"ItemID"}), held);
    }
    if (actions.contains("getGacha")) {
        // The free gacha is not listed, and its pieces are shown elsewhere.
        std::set<Json> shownGachas;
        for (const Json& row : api.rows("select gacha_id from GachaModelList")) shownGachas.insert(row["gacha_id"]);
        std::multiset<std::string> held;
        // The pieces come as pairs of a gacha and its list of piece and count. For a listed gacha
        // 7 with [[1, 2], [3, 0]] the entry is "7x1x2", and piece 3 is left out like the rows with
        // a panel_count of 0.
        for (const Json& gacha : account["gacha"]["pieces"]) {
            if (!shownGachas.contains(gacha[0])) continue;
            for (const Json& piece : gacha[1])
                if (piece[1] != 0) held.insert(textOf(gacha[0]) + "x" + textOf(piece[0]) + "x" + textOf(piece[1]));
        }
        check.sameEntries("pieces",
                          column(api.rows("select * from GachaPanelModelList where panel_count > 0"),
                                 {"gacha_id", "panel_id", "panel_count"}),
                          held);
        const Rows users = api.rows("select free_gacha_flg from UserModel");
        // The column is an integer, and a JSON boolean does not equal a number, so the server's
        // flag is turned into 0 or 1 first.
        if (!users.empty())
            check.same("the free draw", users.front()["free_gacha_flg"], int{account["gacha"]["hasFreeDraw"] == true});
    }
    if (actions.contains("getSpecialGacha")) {
        // An event gacha's piece is won once.
        std::multiset<std::string> held;
        // A piece here is a bare id without a count, so the entry has two parts and the game's
        // panel_count serves just to filter its rows.
        for (const Json& gacha : account["eventGacha"]["pieces"])
            for (const Json& piece : gacha[1]) held.insert(textOf(gacha[0]) + "x" + textOf(piece));
        check.sameEntries("the event gachas' pieces",
                          column(api.rows("select * from SpecialGachaPanelModelList where panel_count > 0"),
                                 {"gacha_id", "panel_id"}),
                          held);
    }
}

/// The event that the player has entered, when she has entered one: the game keeps the status of one event.
void compareEvent(Comparison& check, Database& api, const Json& account) {
    // An account without these keys yields an empty array, and the function then returns without a
    // difference.
    const Json entries = account.value("scenarioEvents", Json::object()).value("entries", Json::array());
    const Rows shown = api.rows("select * from ScenarioEventUserModel");
    // With several entries it would be open which of them the game's single status belongs to, so
    // they are not compared.
    if (entries.size() != 1 || shown.empty()) return;
    const Json& entry = entries.front();
    const Json& status = shown.front();
    // The events are keyed by the id as text. An event without a story yet gives an empty object,
    // so the lines below expect 0 for its beauty and its ends.
    const Json story = account.value("eventStory", Json::object())
                           .value("events", Json::object())
                           .value(textOf(entry["eventId"]), Json::object());
    check.same("the event's partner", status["chara_mst_id"], entry["partner"]);
    check.same("the event's own beauty", status["event_p"], story.value("beauty", 0));
    check.same("the event's total beauty", status["total_event_p"], story.value("totalBeauty", 0));
    check.same("the event's ends", status["clear_count"], story.value("endings", Json::array()).size());
}

void compareMail(Comparison& check, Database& api, const Json& account, const std::set<std::string>& actions) {
    if (actions.contains("getPresent")) {
        std::multiset<std::string> held;
        // The server's serial is what the game stores as user_present_id.
        for (const Json& present : account["presents"]["waiting"]) held.insert(textOf(present["serial"]));
        check.sameEntries("presents",
                          column(api.rows("select user_present_id from PresentModelList"), {"user_present_id"}), held);
    }
    if (actions.contains("letter")) {
        std::multiset<std::string> held;
        const Json& opened = account["letters"]["opened"];
        for (const Json& letter : account["keepsakes"]["letters"]) {
            // Being read is kept apart from owning the letter: letter 4 gives "4x1" when its id is
            // among the opened ones and "4x0" otherwise, which matches letter_id with read_flg.
            const bool isRead = std::ranges::find(opened, letter[0]) != opened.end();
            held.insert(textOf(letter[0]) + "x" + std::to_string(int{isRead}));
        }
        check.sameEntries("letters", column(api.rows("select * from MailModelList"), {"letter_id", "read_flg"}), held);
    }
}

void compareFriends(Comparison& check, Database& api, Server& server, const Json& account,
                    const std::set<std::string>& actions) {
    if (!actions.contains("friendList")) return;
    std::map<int, std::string> codes;
    // The account knows friends by user id, the game's tables by search code. The server's list of
    // players translates the one into the other.
    for (const Json& player : server.post(protocol::route::kPlayers, Json::object()))
        codes[player["user_id"]] = player["friend_search_code"];
    // With a key the entries are objects that hold the id under it; with null they are the ids
    // themselves, as in the black list.
    const auto codesOf = [&](const Json& list, const char* key) {
        std::multiset<std::string> held;
        for (const Json& entry : list) {
            const int id = key ? entry[key].get<int>() : entry.get<int>();
            // An id without a code stays in the list as "player 12", so it shows up in the
            // sentence instead of vanishing from the comparison.
            held.insert(codes.contains(id) ? codes[id] : "player " + std::to_string(id));
        }
        return held;
    };
    const Json& friends = account["friends"];
    check.sameEntries("friends", column(api.rows("select friend_search_code from FriendList"), {"friend_search_code"}),
                      codesOf(friends["friends"], "userId"));
    // Reached just when the friend list was answered too, so the black list takes both answers to
    // be compared.
    if (!actions.contains("blacklist")) return;
    check.sameEntries("the black list",
                      column(api.rows("select friend_search_code from BlackList"), {"friend_search_code"}),
                      codesOf(friends["blackList"], nullptr));
}

/// Closes the popups that greet the player on My Page. A newcomer's achieved mission offers no close, only ways to
/// the present box or the board: she takes the present box, and comes back. The board's completion leaves My Page for
/// good, so its popup is left open; what the relaunch stored is there to compare all the same.
void closeGreetings(Player& player) {
    constexpr char kToPresents[] = "プレゼントBOXへ", kToCompletion[] = "コンプリート報酬を見る";
    // The condition does the work itself: a look takes at most one greeting away and returns
    // false, so the next look judges what came up behind it. It ends with no popup left and the
    // game idle, or at the completion popup.
    player.waitUntil("the greetings to close", [&] {
        if (player.popups() == 0) return player.isIdle();
        if (player.sees("common_button_close")) {
            player.tap("common_button_close");
        } else if (player.sees(kToPresents)) {
            player.tap(kToPresents);
            player.waitFor(Screen::Presentbox);
            // The present box may open with a guide that takes the touches, so it is heard out
            // before going back.
            player.hearGuide();
            player.back();
            player.waitFor(Screen::MyPage);
        } else if (player.sees(kToCompletion)) {
            return player.isIdle();
        } else {
            // A popup with none of the known buttons is taken to go on at a touch of the screen.
            player.tapScreen();
        }
        return false;
    });
}

}  // namespace

std::vector<std::string> differencesFromServer(Player& player, Server& server) {
    const std::filesystem::path files = player.dataFolder() / "files";
    Database api(files / "RevudaVezoruApi.db");
    Database avatars(files / "RevudaVezoruAvatarItem.db");
    // Fetched once, so the parts below are compared with the same account.
    const Json account = server.account();
    const std::set<std::string> actions = answered(api);
    Comparison check;
    if (actions.contains("status")) compareProfile(check, api, account);
    if (actions.contains("storyStatus")) compareStory(check, api, account);
    // Called without a check, like the mail and the friends below, because these look up their own
    // actions inside.
    compareBelongings(check, api, avatars, account, actions);
    if (actions.contains("eventStatus")) compareEvent(check, api, account);
    compareMail(check, api, account, actions);
    compareFriends(check, api, server, account, actions);
    return check.faults;
}

std::vector<std::string> differencesAfterRelaunch(Player& player, Server& server) {
    player.start();
    player.waitUntil("the game to come to rest", [&] {
        // A dialog would keep the start from going on, so its first button is pressed, whatever it
        // says.
        if (player.hasDialog()) player.command("answer 0");
        return player.isIdle();
    });
    // If the game comes to rest on another screen, the greetings and the gacha are passed over and
    // the comparison is made with what the start has stored.
    if (player.screen() == Screen::MyPage) {
        closeGreetings(player);
        const Json account = server.account();
        const bool hasGachas = account["profile"]["isTutorialFinished"] == true && !account["gacha"]["opened"].empty();
        // The completion popup may have been left open, and it would lie over the button; the
        // gacha is then not visited, and its pieces are compared only if already answered.
        if (hasGachas && player.popups() == 0 && player.sees("mypage_button_gacha")) {
            // A player who has not had her first draw is taken to it.
            player.tap("mypage_button_gacha");
            // Waits for any screen but My Page, since the button does not lead to the same one for
            // everybody.
            player.waitUntil("the gacha", [&] { return player.screen() != Screen::MyPage && player.isIdle(); });
        }
    }
    return differencesFromServer(player, server);
}

}  // namespace journey
