#include "Models/Model.h"
#include "tests/support/ModelTest.h"

namespace {

using TableType = Model::TableType;

/// Answers that come again and again with most of the last one in them: the shop's refresh after a purchase, My
/// Page's. However little their savers write, the tables must end as the last answer alone would leave them.
struct Repeat {
    const char* action;
    const char* earlier;
    /// Stored between the two, as the game does between two refreshes: a change the later answer must undo.
    std::vector<std::pair<const char*, const char*>> between;
    const char* later;
    std::vector<TableType> tables;
};

void PrintTo(const Repeat& repeat, std::ostream* out) {
    *out << repeat.action;
}

class RepeatedAnswersTest : public ModelTest, public testing::WithParamInterface<Repeat> {
protected:
    /// Every row in its order, less the counter that numbers a table's rows as they come.
    static std::vector<VariantList> contents(const std::vector<TableType>& tables) {
        std::vector<VariantList> all;
        for (const TableType type : tables) {
            VariantList rows;
            for (const Variant& row : Model::table(type).rows("order by rowid")) {
                VariantMap values = row.asMap();
                values.erase("id");
                rows.emplace_back(std::move(values));
            }
            all.push_back(std::move(rows));
        }
        return all;
    }
};

TEST_P(RepeatedAnswersTest, TheLaterAnswerIsWhatStays) {
    const Repeat& repeat = GetParam();
    ModelManager::initTable();
    answer(repeat.action, repeat.later);
    const std::vector<VariantList> alone = contents(repeat.tables);
    ASSERT_FALSE(alone.front().empty());

    ModelManager::initTable();
    answer(repeat.action, repeat.earlier);
    for (const auto& [action, data] : repeat.between) answer(action, data);
    answer(repeat.action, repeat.later);
    EXPECT_EQ(contents(repeat.tables), alone);
}

INSTANTIATE_TEST_SUITE_P(
    Savers, RepeatedAnswersTest,
    testing::Values(
        // A banner changed in the middle, the last dropped, one added; two rows of one banner both stay.
        Repeat{"bannerList",
               R"({"banner_list": [{"banner_id": 1, "start": 5}, {"banner_id": 3, "url": "old"}, {"banner_id": 4}]})",
               {},
               R"({"banner_list": [{"banner_id": 1, "start": 5}, {"banner_id": 3, "url": "new"},
                   {"banner_id": 3, "url": "newer"}, {"banner_id": 5}]})",
               {TableType::BannerList}},
        // A present received from the middle of the box and one arrived; the newest received opens the history.
        Repeat{"getPresent",
               R"({"present_list": [{"user_present_id": 2, "present_id": 6}, {"user_present_id": 4, "present_id": 1},
                   {"user_present_id": 9, "present_id": 1, "accept_limit": 5}],
                   "present_history": [{"present_id": 2, "get_present_time": 10}, {"present_id": 1}]})",
               {},
               R"({"present_list": [{"user_present_id": 2, "present_id": 6},
                   {"user_present_id": 9, "present_id": 1, "accept_limit": 5}, {"user_present_id": 3, "present_id": 7}],
                   "present_history": [{"present_id": 1, "get_present_time": 20},
                   {"present_id": 2, "get_present_time": 10}, {"present_id": 1}]})",
               {TableType::PresentModelList, TableType::PresentModelHistory}},
        // A set bought, its present arrived, and the second sale gone.
        Repeat{"birthdaysaleList",
               R"({"birthdaysale_list": [{"birthdaysale_id": 1, "birthdaysale_item_list": [
                   {"item_id": 74, "status": 0, "birthdaysale_item_detail_list": [
                    {"birthdaysale_item_detail_id": 3}, {"birthdaysale_item_detail_id": 4}]},
                   {"item_id": 75, "status": 0}]},
                   {"birthdaysale_id": 2, "birthdaysale_item_list": [{"item_id": 76, "status": 0}]}]})",
               {},
               R"({"birthdaysale_list": [{"birthdaysale_id": 1, "birthdaysale_item_list": [
                   {"item_id": 74, "status": 1, "birthdaysale_item_detail_list": [
                    {"birthdaysale_item_detail_id": 3, "present_status": 1, "birthdaycard_status": 1},
                    {"birthdaysale_item_detail_id": 4}]},
                   {"item_id": 75, "status": 0}]}]})",
               {TableType::BirthdaySaleItemListTable, TableType::BirthdaySaleItemDetailListTable}},
        // A set bought from the first sale, and the second sale over.
        Repeat{"combinedsaleList",
               R"({"combinedsale_list": [{"combinedsale_id": 1, "start": 5, "combinedsale_item_list": [
                   {"item_id": 10, "status": 0, "appeal_file": "a.png"}, {"item_id": 11, "status": 0}]},
                   {"combinedsale_id": 2, "combinedsale_item_list": [{"item_id": 20, "status": 0}]}]})",
               {},
               R"({"combinedsale_list": [{"combinedsale_id": 1, "start": 5, "combinedsale_item_list": [
                   {"item_id": 10, "status": 1, "appeal_file": "a.png"}, {"item_id": 11, "status": 0}]}]})",
               {TableType::CombinedSaleListTable, TableType::CombinedSaleItemListTable}},
        Repeat{"letter",
               R"({"letter_list": [{"letter_mst_id": 402, "user_letter_id": 1, "read_flg": 1},
                   {"letter_mst_id": 104, "user_letter_id": 2}, {"letter_mst_id": 1, "user_letter_id": 3}]})",
               {},
               R"({"letter_list": [{"letter_mst_id": 402, "user_letter_id": 1, "read_flg": 1},
                   {"letter_mst_id": 104, "user_letter_id": 2, "read_flg": 1, "get_present_flg": 1}]})",
               {TableType::MailModelList}},
        Repeat{"specialStory",
               R"({"story_list": [{"special_story_mst_id": 101}, {"special_story_mst_id": 102}]})",
               {},
               R"({"story_list": [{"special_story_mst_id": 101}, {"special_story_mst_id": 103}]})",
               {TableType::AlbumStoryModelList}},
        // The background refresh's lists: a friend's line changed in the middle and the last one gone.
        Repeat{"friendList",
               R"({"friend_key": 1, "friend_list": [{"friend_search_code": "A", "progress": "1話"},
                   {"friend_search_code": "B", "greeting_flg": 0}, {"friend_search_code": "C"}]})",
               {},
               R"({"friend_key": 1, "friend_list": [{"friend_search_code": "A", "progress": "1話"},
                   {"friend_search_code": "B", "greeting_flg": 1}]})",
               {TableType::FriendList}},
        // A new line of the feed on top.
        Repeat{"friendProgress",
               R"({"history": [{"friend_search_code": "A", "text": "a", "timestamp": 1}]})",
               {},
               R"({"history": [{"friend_search_code": "B", "text": "b", "timestamp": 2},
                   {"friend_search_code": "A", "text": "a", "timestamp": 1}]})",
               {TableType::FriendProgress}},
        // A message added after those kept, and one deleted before it.
        Repeat{"messageList",
               R"({"message_key": 0, "message_list": [{"message_id": "1", "message_text": "a"},
                   {"message_id": "2", "message_text": "b"}]})",
               {},
               R"({"message_key": 0, "message_list": [{"message_id": "1", "message_text": "a"},
                   {"message_id": "3", "message_text": "c"}]})",
               {TableType::MessageListExceptMe}},
        // The counts that using and buying wrote in between are the server's again, the later list unchanged.
        Repeat{"item",
               R"({"item_list": [{"item_mst_id": 1, "item_count": 5}, {"item_mst_id": 2, "item_count": 3}]})",
               {{"useItem", R"({"item_cd": 1, "item_count": 4})"}, {"buyItem", R"({"item_cd": 7, "item_count": 2})"}},
               R"({"item_list": [{"item_mst_id": 1, "item_count": 5}, {"item_mst_id": 2, "item_count": 3}]})",
               {TableType::ItemModelList}}),
    [](const testing::TestParamInfo<Repeat>& info) { return std::string(info.param.action); });

}  // namespace
