/*
 * Describes the local database as constant data and creates it. Each entry of `kTables` ties a
 * table type to a name and its columns in SQL; the indexes and the single-row tables refer to a
 * table by its type, so its name is written once. `getTableName` leads from type to name.
 * `createTable` walks the three arrays in turn, in one transaction: tables first, then indexes,
 * then the single rows, as the later steps need the tables of the first.
 */
#include "Models/Model.h"

#include "UtilClasses/DBHelper.h"

namespace {

using enum Model::TableType;

// One table. Its SQL name may differ from its type's name: `MessageListFriend` is stored as
// "MesageListFriend". With another spelling here, an existing file would get a second, empty
// table, and the old rows would stay behind under the old name.
struct TableSchema {
    // What `getTableName` searches by. Each type should have one entry, as a second one would get
    // its table created but never be found by type.
    Model::TableType type;
    const char* name;
    // The text that goes between the parentheses of "create table": the column definitions,
    // separated by commas. Other classes read and write rows by these column names, so a rename
    // has to reach them too.
    const char* columns;
};

// One index. It holds the table's type instead of its name, so that a name with an odd spelling is
// taken from `kTables` and cannot be mistyped here.
struct IndexSchema {
    // SQLite keeps index names unique across the whole database, not per table. As creation skips
    // a name that exists, a second index under the same name would be left out without an error.
    const char* name;
    Model::TableType table;
    // Column names in the order in which the index sorts. The order counts: "rank_id, category"
    // helps a search by `rank_id` alone or by both columns.
    const char* columns;
};

// Shared by the four message tables, so that the one column list in `MessageModelManager` fits
// each of them. There is no primary key, so the database itself does not refuse a message id that
// occurs twice in a list.
constexpr char kMessageColumns[] =
    "message_id text, nickname text, avatar_thumbnail_url text, friend_search_code text, chara_id integer, "
    "message_text text, send_date integer, sender_type integer, summary_count integer, greeting_flg integer";

// The names' odd spellings are part of the file's format.
constexpr TableSchema kTables[] = {
    {RequestInfo, "RequestInfo", "action text, timestamp integer"},
    {UserModel, "UserModel",
     "id integer primary key, chara_id integer, thumbnail_filename text, nickname text, stamina_point integer, "
     "gold integer, point integer, love_p_a integer, love_p_b integer, love_p_c integer, chapter_simple integer, "
     "gacha_point integer, shop_age_category integer, social_age_category integer, clear_count integer, "
     "ending_name text, friend_count integer, room_avatar_count integer, garden_avatar_count integer, "
     "story_ticket_count integer, not_yet_read_present_count integer, gacha_enable_count integer, "
     "minigame_enable_count integer, not_yet_read_event_count integer, not_yet_read_friend_count integer, "
     "not_yet_read_album_count integer, max_room_count integer, max_garden_count integer, "
     "room_coordinate_count integer, max_room_coordinate_count integer, garden_coordinate_count integer, "
     "max_garden_coordinate_count integer, max_greeting_count integer, max_friend_count integer, "
     "max_stamina_point integer, max_use_story_ticket integer, invite_id text, title_id integer, "
     "loginstamp_id integer, friend_search_code text, avatar_type integer, story_button_type integer, "
     "story_button_flg integer, rank_chara_id integer, present_box_flg integer, mail_box_flg integer, "
     "rank_in_flg integer, menu_button_flg integer, next_ticket_id integer, mypage_button_flg integer, "
     "event_button_flg integer, gacha_button_flg integer, room_button_flg integer, shop_button_flg integer, "
     "friend_button_flg integer, minigame_button_flg integer, free_gacha_flg integer, introduction text, "
     "minigame_point integer, total_minigame_point integer, avatar_point integer, route text, "
     "avatar_thumbnail_url text, newcomer_flg integer, user_init_flg integer"},
    {ClearStatus, "ClearStatus", "ending_cd text"},
    {MissionList, "MissionList", "mission_id integer primary key, mission_group_cd integer"},
    {ItemModelList, "ItemModelList", "item_id integer primary key, item_count integer"},
    {MailModelList, "MailModelList",
     "letter_id integer, user_letter_id integer, read_flg integer, not_receive_present_flg integer, "
     "receipt_date integer"},
    {PresentModelList, "PresentModelList",
     "user_present_id integer primary key, present_id integer, receive_limit integer, receive_date integer"},
    {PresentModelHistory, "PresentModelHistory",
     "id integer primary key autoincrement, present_id integer, get_item_date integer, receive_date integer"},
    {ReceivedMailPresent, "ReceivedMailPresent", "present_id integer primary key, item_id integer, item_count integer"},
    {StillModelList, "StillModelList", "still_id integer primary key"},
    {AlbumStoryModelList, "AlbumStoryModelList", "special_story_id integer primary key"},
    {GachaModelList, "GachaModelList", "gacha_id integer primary key, gacha_point integer"},
    {GachaPanelModelList, "GachaPanelModelList", "gacha_id integer, panel_id integer, panel_count integer"},
    {SpecialGachaModelList, "SpecialGachaModelList",
     "gacha_id integer primary key, gacha_item_count integer, gacha_required_item_count integer, "
     "gacha_execution_count integer"},
    {SpecialGachaPanelModelList, "SpecialGachaPanelModelList",
     "gacha_id integer, panel_id integer, panel_count integer"},
    {FriendList, "FriendList",
     "id integer primary key autoincrement, avatar_image_url text, avatar_thumbnail_url text, nickname text, "
     "introduction text, friend_search_code text, chara_id integer, greeting_flg integer, minigame_point integer, "
     "total_minigame_point integer, avatar_point integer, route integer, progress text, friend_date integer, "
     "last_login integer, friend_count integer, message_flg integer"},
    {FriendRecommendList, "FriendRecommendList",
     "id integer primary key autoincrement, avatar_image_url text, avatar_thumbnail_url text, nickname text, "
     "introduction text, friend_search_code text, chara_id integer, greeting_flg integer, minigame_point integer, "
     "total_minigame_point integer, avatar_point integer, route integer, progress text, last_login integer, "
     "friend_count integer"},
    {FriendRequestReceivedList, "FriendRequestReceivedList",
     "id integer primary key autoincrement, avatar_image_url text, avatar_thumbnail_url text, nickname text, "
     "introduction text, friend_search_code text, chara_id integer, greeting_flg integer, minigame_point integer, "
     "total_minigame_point integer, avatar_point integer, route integer, progress text, request_date integer, "
     "message text, last_login integer, friend_count integer"},
    {FriendRequestSendList, "FriendRequestSendList",
     "id integer primary key autoincrement, avatar_image_url text, avatar_thumbnail_url text, nickname text, "
     "introduction text, friend_search_code text, chara_id integer, greeting_flg integer, minigame_point integer, "
     "total_minigame_point integer, avatar_point integer, route integer, progress text, request_date integer, "
     "last_login integer, friend_count integer"},
    {FriendProgress, "FriendProgress",
     "id integer primary key autoincrement, friend_search_code text, text text, timestamp integer"},
    {BlackList, "BlackList",
     "id integer primary key autoincrement, avatar_image_url text, avatar_thumbnail_url text, nickname text, "
     "introduction text, friend_search_code text, chara_id integer"},
    {StoryStatus, "StoryStatus",
     "chara_id integer primary key, select_flg integer, current_route_share integer, current_route_a integer, "
     "current_route_b integer, history_route_share integer, history_route_a integer, history_route_b integer, "
     "comp_bonus_flg integer"},
    {StoryStatusItemList, "StoryStatusItemList",
     "id integer primary key autoincrement, chara_id integer, item_id integer"},
    {RankingTopList, "RankingTopList", "rank_id integer, category integer, item_id integer"},
    {RankingList, "RankingList",
     "rank_id integer, category integer, type integer, nickname text, chara_id integer, introduction text, "
     "avatar_thumbnail_url text, friend_search_code text, relevance_type integer"},
    {SelectableCharacterList, "SelectableCharacterList", "chara_id integer primary key, open_type integer"},
    {MessageList, "MessageList", kMessageColumns},
    {MessageListExceptMe, "MessageListExceptMe", kMessageColumns},
    {MessageListTwoPeople, "MessageListTwoPeople", kMessageColumns},
    {MessageListFriend, "MesageListFriend", kMessageColumns},
    {RankInformation, "RankInformation", "rank integer, category integer, type integer"},
    {NewcomerInformation, "NewcomerInfomation", "start_time integer, complete_present_status integer"},
    {NewcomerListTable, "NewcomerListTable", "newcomer_id integer, is_achieve integer, present_status integer"},
    {ClearEndHistory, "ClearEndHistory", "date integer, chara_id integer, clear_end_name text"},
    {MiniGameTable, "MiniGameTable", "excellent_count integer"},
    {MiniGameFriendListTable, "MiniGameFriendListTable",
     "thumbnail_filename text, nickname text, avatar_point integer, minigame_point integer, "
     "friend_search_code text"},
    {MiniGameHistoryTable, "MiniGameHistoryTable",
     "result integer, timestamp integer, total_gold integer, add_gold integer, total_minigame_point integer, "
     "training_minigame_point integer, challenge_minigame_point integer, total_gacha_point integer, "
     "add_gacha_point integer"},
    {CombinedSaleListTable, "CombinedSaleListTable", "combined_sale_id integer, start integer, end integer"},
    {CombinedSaleItemListTable, "CombinedSaleItemListTable",
     "combined_sale_id integer, item_id integer, status integer, start integer, end integer, "
     "appeal_start integer, appeal_end integer, appeal_file text"},
    {LoginBonus, "LoginBonus", "login_flg integer, login_bonus_id integer, login_count integer"},
    {LoginBonusReceiveLoginBonusList, "LoginBonusReceiveLoginBonusList", "login_count integer"},
    {BannerList, "BanenrList", "banner_id integer, url text, start integer, end integer"},
    {TutorialProgress, "getTutorialProgress", "tutorial_flg integer, tutorial_progress integer"},
    {BirthdaySaleItemListTable, "BirthdaySaleItemListTable",
     "birthday_sale_id integer, item_id integer, status integer"},
    {BirthdaySaleItemDetailListTable, "BirthdaySaleItemDetailListTable",
     "birthday_sale_item_detail_id integer, present_status integer, birthday_card_status integer"},
    {News, "News", "info_id integer, start integer, end integer"},
    {ScenarioEventUserModel, "ScenarioEventUserModel",
     "id integer primary key, entry_flg integer, chara_mst_id integer, user_status integer, fever_time integer, "
     "fever_mst_id integer, total_event_p integer, event_p integer, ranking integer, friend_count integer, "
     "friend_count_max integer, clear_count integer, max_clear_count integer, route_type integer, "
     "rankin_flg integer"},
    {CampaignModel, "CampaignModel", "campaign_id integer primary key, link_url text, start integer, end integer"},
};

// Each type used here needs an entry in `kTables`; without one the table's name would be empty and
// the statement would not be valid SQL. The indexes are not unique, so equal values are allowed:
// `StoryStatusItemList` can hold several items for one "chara_id".
constexpr IndexSchema kIndexes[] = {
    {"request_info_action_index", RequestInfo, "action"},
    {"present_id_index", PresentModelList, "user_present_id"},
    {"present_id_history_index", PresentModelHistory, "present_id"},
    {"story_status_item_list_chara_id_index", StoryStatusItemList, "chara_id"},
    {"ranking_top_list_type_index", RankingTopList, "rank_id, category"},
    {"ranking_list_type_index", RankingList, "type"},
};

// Tables that get their row, with id 1, as soon as they are created, so that it is there before
// the first answer arrives. Both declare "id integer primary key", which rules out a second row
// with that id; a table added here needs the same column.
constexpr Model::TableType kSingleRowTables[] = {UserModel, ScenarioEventUserModel};

}  // namespace

// Gives the name as SQL has to spell it, in a string of the caller's own.
std::string Model::getTableName(TableType type) {
    // The projection compares only the `type` of each entry. The search does not rely on position,
    // so the entries need not follow the order of the enum.
    const auto found = std::ranges::find(kTables, type, &TableSchema::type);
    // A type without an entry gives an empty string and no error. The end is tested first because
    // `found` must not be dereferenced there.
    return found == std::end(kTables) ? "" : found->name;
}

// Has to run before the other classes use their tables in a new database file. On an existing file
// the first two loops leave the tables and indexes that are already there as they are.
void Model::createTable() {
    using engine::format;
    // The object needs a name: it lives to the end of the function, and so spans all the
    // statements below, while an unnamed temporary would end on this line. Outside a transaction
    // SQLite commits each statement on its own, which is slow for this many.
    const DBHelper::Transaction transaction(kDatabase);
    for (const TableSchema& schema : kTables) {
        // For `ClearStatus` the statement reads "create table if not exists ClearStatus(ending_cd
        // text)". SQLite compares only the name, so a table from an earlier run keeps its old
        // columns, and a column added to `kTables` does not appear in it.
        DBHelper::executeSQL(kDatabase, format("create table if not exists %s(%s)", schema.name, schema.columns));
    }
    // Comes after the tables, since an index can only be created on a table that exists.
    for (const IndexSchema& index : kIndexes) {
        // The first entry gives "create index if not exists request_info_action_index on
        // RequestInfo(action)". The temporary string behind `c_str()` lives until the whole
        // statement ends, so the pointer is valid while the text is put together.
        DBHelper::executeSQL(kDatabase, format("create index if not exists %s on %s(%s)", index.name,
                                               getTableName(index.table).c_str(), index.columns));
    }
    // Only the id is given a value. The schema sets no defaults, so the other columns are null
    // until an answer fills them. Since the id is fixed at 1 and is the primary key, running this
    // again cannot add a second row.
    for (const TableType type : kSingleRowTables) table(type).insert({}, {Column::fixed("id", 1)});
}
