/*
 * Moves the server's clock on by days and checks what a player is given for coming back: calendar
 * stamps, campaign presents and the newcomers' mission, and also that a shop set is sold once.
 * Most gifts land in the account's waiting presents, so the tests compare the size of that box
 * before and after.
 */
#include "server/core/Calendar.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class GiftsTest : public ServerTest {
protected:
    size_t presentsWaiting() { return account()["presents"]["waiting"].size(); }
};

TEST_F(GiftsTest, EachVisitedDayIsStampedAndGrantedOnce) {
    const size_t before = presentsWaiting();
    EXPECT_TRUE(send("loginstamp")["loginstamp_list"].empty());
    advance(kSecondsPerDay);
    send("top");
    // Stamps count visits, not days gone by: top made the second visit, and after three more days
    // the next request makes the third, so 2 and 3 are due.
    advance(3 * kSecondsPerDay);
    // Looking must not use the stamps up; grantLoginstamp does, and its second call adds nothing
    // to the two presents.
    for (int look = 0; look < 2; ++look) {
        EXPECT_EQ(send("loginstamp")["loginstamp_list"],
                  Json::parse(R"([{"login_number_of_days": 2}, {"login_number_of_days": 3}])"));
    }
    send("grantLoginstamp");
    send("grantLoginstamp");
    EXPECT_EQ(presentsWaiting(), before + 2);
    EXPECT_EQ(send("loginstamp")["login_count"], 3);
}

TEST_F(GiftsTest, StampItemsFillTheCalendarButNotBeyondAndAFullOneStartsAgain) {
    // Forty items are held, so 30 are not refused for want of them: one day is stamped already,
    // and 1 + 29 fills the calendar of 30.
    patch({{"items", {{"counts", {{"35", 40}}}}}});
    EXPECT_NE(statusOf("useItem", {{"item_mst_id", 35}, {"item_count", 30}}), status::kOk);
    send("useItem", {{"item_mst_id", 35}, {"item_count", 29}});
    EXPECT_EQ(send("loginstamp")["loginstamp_list"].size(), 29u);
    send("grantLoginstamp");
    advance(kSecondsPerDay);
    EXPECT_EQ(send("loginstamp")["login_count"], 1);
}

TEST_F(GiftsTest, CampaignPresentsComeOnceADay) {
    const Json campaign = {{"cpn_id", 1}};
    EXPECT_TRUE(send("campaignLogin", campaign)["present_list"].empty());
    advance(kSecondsPerDay);
    // The flag is still 0 here and turns 1 after campaignLogin, so asking for the status does not
    // take the day's present.
    EXPECT_EQ(send("roundCampaignStatus", campaign)["today_get_present_flg"], 0);
    EXPECT_EQ(send("campaignLogin", campaign)["present_list"].size(), 2u);
    EXPECT_EQ(send("roundCampaignStatus", campaign)["today_get_present_flg"], 1);
}

TEST_F(GiftsTest, NewcomerMissionIsReportedOnceAndNotAfterTwoWeeks) {
    for (int day = 1; day <= 4; ++day) {
        EXPECT_EQ(send("mypage").contains("newcomer_mission_list"), day == 3) << day;
        EXPECT_FALSE(send("mypage").contains("newcomer_mission_list"));
        advance(kSecondsPerDay);
    }
    EXPECT_EQ(send("newcomerTop")["mission_list"][4]["present_flg"], 0);
    // The loop has moved the clock by four days, so eleven more make fifteen, just past two weeks.
    advance(11 * kSecondsPerDay);
    EXPECT_EQ(send("mypage")["new_face_flg"], 0);
}

TEST_F(GiftsTest, ASetIsSoldOnce) {
    const Json order = {{"shop_item_mst_id", 1700}, {"buy_type", 1}, {"item_count", 1}};
    const size_t before = presentsWaiting();
    send("buyItem", order);
    EXPECT_EQ(presentsWaiting(), before + 3);
    EXPECT_EQ(send("combinedsaleList")["combinedsale_list"][0]["combinedsale_item_list"][0]["status"], 0);
    EXPECT_NE(statusOf("buyItem", order), status::kOk);
}

}  // namespace
}  // namespace server
