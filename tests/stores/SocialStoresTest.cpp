/*
 * Runs the stores for friends, messages, rankings and mini games on canned answers. Several
 * actions serve more than one list, and a key or category inside the answer decides which one is
 * filled, so the tests look closely at what an answer must leave alone. Unknown characters are
 * treated mildly here: the row stays and its name is empty. Friends and messages are marked as
 * seen by text ids, unlike the numeric ids of gachas or stills.
 */
#include "Models/Friend/FriendListModelManager.h"
#include "Models/Message/MessageModelManager.h"
#include "Models/MiniGame/MiniGameModelManager.h"
#include "Models/Ranking/RankingListModelManager.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Category = RankInfoModel::RankingCategory;
using Display = MessageModelManager::displayType;
using ListType = FriendListModel::FriendListType;

// Adds short cuts to the stores. They ask models() on each call and hold no state of their own.
class SocialStoresTest : public ModelTest {
protected:
    static FriendListModelManager* friends() { return models()->getFriendListModelManager(); }
    // getFriendList takes no type and returns the list chosen by the last load. Doing both in one
    // step keeps a test from reading the list of an earlier type.
    static RefList<FriendListModel> listed(ListType type) {
        friends()->load(type);
        return friends()->getFriendList();
    }
    static RefList<MessageModel> messages(Display type) {
        return models()->getMessageModelManager()->getMessageModelsByType(type);
    }
};

TEST_F(SocialStoresTest, EachFriendKeyFillsItsOwnListInReverse) {
    const std::pair<int, ListType> keys[] = {
        {1, ListType::Friend}, {2, ListType::RequestReceived}, {3, ListType::RequestSent}, {4, ListType::Recommended}};
    for (const auto& [key, type] : keys) {
        SCOPED_TRACE(key);
        // Checked before the answer, this shows that none of the earlier keys spilled into this
        // list.
        EXPECT_THAT(listed(type), IsEmpty());
        // Both rows are the same for every key, so differences in the results come from the key
        // alone. The apostrophe in the message has to come through unchanged.
        answer("friendList", engine::format(R"({"friend_key": %d, "friend_list": [
            {"friend_search_code": "A", "chara_mst_id": 999},
            {"friend_search_code": "B", "chara_mst_id": 4, "message_flg": 1, "request_date": 9, "message": "it's"}]})",
                                            key));
        const auto users = listed(type);
        // B was sent last and comes first. Character 999 is unknown, so A keeps its row with an
        // empty name.
        ASSERT_THAT(each(users, &FriendListModel::getCharaName), ElementsAre("シリル", ""));
        // Which fields are taken depends on the key. Only friends get an index and the message
        // flag, both kinds of request get the date, and only a received request gets its text. B
        // stands at place 1 counted from 0, hence index 1 under key 1.
        EXPECT_EQ(users[0]->getIndex(), key == 1);
        EXPECT_EQ(users[0]->getIsSentMessage(), key == 1);
        EXPECT_EQ(users[0]->getRequestDate(), key == 2 || key == 3 ? 9 : 0);
        EXPECT_EQ(users[0]->getReqeustMessage(), key == 2 ? "it's" : "");
    }
    // Seen marks belong to a kind: A is now seen as a friend, which leaves B, but A's request
    // still counts among the received ones.
    ShownManager::getInstance()->add(ShownManager::ShownType::Friend, "A");
    EXPECT_EQ(friends()->getFriendListNotReadCount(), 1);
    EXPECT_EQ(friends()->getFriendRequestReceivedNotReadCount(), 2);
    // A list that the server changes is counted anew.
    answer("friendList", R"({"friend_key": 2, "friend_list": [{"friend_search_code": "C"}]})");
    EXPECT_EQ(friends()->getFriendRequestReceivedNotReadCount(), 1);
    // The key without a list empties that list and its count.
    answer("friendList", R"({"friend_key": 1})");
    EXPECT_EQ(friends()->getFriendListNotReadCount(), 0);
    EXPECT_THAT(listed(ListType::Friend), IsEmpty());
}

TEST_F(SocialStoresTest, KeepsTheBlackListTheFeedAndTheViewedUser) {
    // The black list has an action of its own and no friend_key, yet it is read through the same
    // load.
    answer("blacklist", R"({"black_list": [{"introduction": "hi"}]})");
    EXPECT_THAT(each(listed(ListType::BlackListed), &FriendListModel::getSelfIntroduction), ElementsAre("hi"));
    answer("friendProgress", R"({"history": [{"text": "b"}, {"text": "a"}]})");
    // Unlike the friend lists, the feed keeps the order of the answer.
    EXPECT_THAT(each(friends()->getFriendsProgress(), &FriendProgressModel::getText), ElementsAre("b", "a"));

    // There is no viewed user until a userStatus answer arrives, so callers must expect null.
    EXPECT_EQ(friends()->getFriend(), nullptr);
    answer("userStatus", R"({"friend_status": 3, "avatar_item_list": [{"item_mst_id": 10101}], "progress": "2話"})");
    // friend_status uses the same numbers as friend_key: 3 is a sent request in both.
    EXPECT_EQ(friends()->getFriend()->getType(), ListType::RequestSent);
    EXPECT_THAT(friends()->getFriend()->getAvatarItemList(), ElementsAre(10101));
}

TEST_F(SocialStoresTest, OnlyOthersUnseenMessagesAreUnread) {
    answer("messageList",
           R"({"message_key": 0, "message_list": [{"message_id": 105, "avatar_img_url": "u"}, {"message_id": 7}]})");
    answer("messageList", R"({"message_key": 1, "message_list": [{"message_id": 1}]})");
    // Neither an answer without a list nor one that is no map may disturb what keys 0 and 1
    // filled; the checks below run after both.
    answer("messageList", R"({"message_key": 2})");
    answer("messageList", "[]");
    EXPECT_THAT(each(messages(Display::ExceptMe), &MessageModel::getAvatarThumbnail), ElementsAre("u", ""));
    EXPECT_THAT(messages(Display::All), SizeIs(1));
    ShownManager::getInstance()->add(ShownManager::ShownType::Message, "105");
    // Message 105 is seen and 7 is not, which gives 1. The unseen message under key 1 is left out
    // of the count.
    EXPECT_EQ(models()->getMessageModelManager()->getNotReadCount(), 1);
}

TEST_F(SocialStoresTest, AConversationGetsItsSendersNames) {
    user()->setNickname("私");
    // The rows carry no names. Sender type 1 gets the user's own nickname and type 2 the one at
    // the top of the answer; the entry 5 is no map and is skipped.
    answer("friendMessageMe", R"({"nickname": "彼女", "friend_list": [{"sender_type": 1}, 5, {"sender_type": 2}]})");
    // Here each row brings its own nickname.
    answer("friendMessageOthers", R"({"friend_list": [{"nickname": "誰か"}]})");
    EXPECT_THAT(each(messages(Display::TwoPeople), &MessageModel::getNickname), ElementsAre("私", "彼女"));
    EXPECT_THAT(each(messages(Display::Friend), &MessageModel::getNickname), ElementsAre("誰か"));
}

// The smallest type that getRankingTopAvatars accepts: it is created from item ids and keeps them,
// so a test can see which outfit was passed without drawing an avatar.
struct Doll : Ref {
    static Doll* createWithAvatarList(const std::vector<int>& items) {
        auto* doll = engine::make<Doll>();
        doll->items = items;
        return doll;
    }
    std::vector<int> items;
};

TEST_F(SocialStoresTest, TopAvatarsEndAtTheTenthOrAtAnEmptyOutfit) {
    std::string users;
    // Every piece ends in a comma, so the text needs one more element after it to be valid JSON.
    // The empty {} in the answer closes the list.
    for (int rank = 1; rank <= 11; ++rank) users += R"({"item_list": [{"item_mst_id": 9}, {"item_mst_id": 2}]},)";
    answer("rankingTop", R"({"ranking_list": {"avatar_ranking": {"user_list": [)" + users + R"({}]},
        "parameter_ranking": {"user_list": [{"item_list": [{"item_mst_id": 1}]}, {}, )" +
                             users + "{}]}}}");
    const auto* rankings = models()->getRankingListModelManager();
    const auto dolls = rankings->getRankingTopAvatars<Doll>(Category::Charm);
    // Eleven full outfits were sent for this category, and the list stops at ten. Items keep their
    // order, 9 before 2.
    ASSERT_THAT(dolls, SizeIs(10));
    EXPECT_THAT(dolls[9]->items, ElementsAre(9, 2));
    // The second user has no items, and that ends the list: the eleven full outfits behind him are
    // not reached.
    EXPECT_THAT(rankings->getRankingTopOutfits(Category::Elegance), ElementsAre(ElementsAre(1)));
}

TEST_F(SocialStoresTest, ARankingAnswerReplacesOnlyItsCategory) {
    answer("rankingList",
           R"({"ranking_category": 0, "history": [{"chara_mst_id": 7}, {"chara_mst_id": 999}], "daily": [{}]})");
    answer("rankingList", R"({"ranking_category": 1, "history": [{}]})");
    // Without any list this answer clears category 1, filled just before, while category 0 keeps
    // its rows.
    answer("rankingList", R"({"ranking_category": 1})");
    answer("rankInformation", R"({"ranking_list": [{"rank": 3, "ranking_category": 1, "period_type": 2}]})");
    const auto* rankings = models()->getRankingListModelManager();
    const auto allTime = RankInfoModel::RankingType::AllTime;
    // The rows under "history" are the all-time ranking. The one sent under "daily" must not mix
    // in, so two names are expected and not three.
    EXPECT_THAT(each(rankings->getRankingListModelVector(Category::Charm, allTime), &RankingListModel::getCharaName),
                ElementsAre("エミリオ", ""));
    EXPECT_THAT(rankings->getRankingListModelVector(Category::Elegance, allTime), IsEmpty());
    EXPECT_THAT(each(rankings->getRankInfoList(), &RankInfoModel::getType), ElementsAre(allTime));
}

TEST_F(SocialStoresTest, TheTrainingKeepsRivalsHistoryAndOutcomes) {
    // Fetched once, before any answer: the manager stays the same object and its getters show the
    // newest state.
    const auto* game = models()->getMiniGameModelManager();
    answer("minigame", R"({"excellent_count": 1, "friend_list": [{}, {}]})");
    // The second answer replaces the first completely, so one rival is left of two and the count
    // is 3, not 4.
    answer("minigame", R"({"excellent_count": 3, "friend_list": [{"thumbnail_filename": "a'.png"}]})");
    answer("minigameHistory", R"({"minigame_list": [{"challenge_minigame_p": 8}]})");
    answer("setMinigame", R"({"result": 2, "challenge_flg": 1})");
    answer("challengeResult", R"({"minigame_result": 1, "challenge_result": 0})");
    EXPECT_EQ(game->getExcellentCount(), 3);
    EXPECT_THAT(each(game->getMiniGameFriendList(), &FriendListModel::getAvatarThumbnail), ElementsAre("a'.png"));
    EXPECT_THAT(each(game->getMiniGameHistoryList(), &MiniGameHistoryModel::getChallengeMiniGamePoint), ElementsAre(8));
    EXPECT_TRUE(game->getMiniGameTrainingPlayModel()->getIsChallenge());
    // Zero is the value for success, so challenge_result must not be read as a yes-or-no flag.
    EXPECT_EQ(game->getMiniGameChallengePlayModel()->getChallengeResult(), MiniGameInfo::ChallengeResultType::Success);
}

}  // namespace
