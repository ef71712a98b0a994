/*
 * Holds the requests that the builders make against the table of actions and keys that the check
 * knows. The check sorts its faults in two: those of shape, such as an unknown action or a missing
 * key, and those of bounds, where a value of the right type is out of range. Two tests expect no
 * fault from any builder, one feeds handmade requests that break the table, and the last shows
 * that bad input lands only among the bounds.
 */
#include <gmock/gmock.h>
#include "Models/EntryFlash/EntryFlashModel.h"
#include "Models/EntryFlash/EntryFlashRequests.h"
#include "Models/Friend/FriendRequests.h"
#include "Models/Gacha/GachaRequests.h"
#include "Models/Item/ItemRequests.h"
#include "Models/Mail/MailRequests.h"
#include "Models/Message/MessageRequests.h"
#include "Models/MiniGame/MiniGameRequests.h"
#include "Models/Mission/MissionRequests.h"
#include "Models/Ranking/RankingRequests.h"
#include "Models/ScenarioEvent/ScenarioEventRequests.h"
#include "Models/Shop/ShopRequests.h"
#include "Models/Story/StoryRequests.h"
#include "UtilClasses/Network/RequestCheck.h"
#include "UtilClasses/Resources/ResourceRequests.h"

namespace {

/// Every fault that the check finds in a request, of its shape and of its bounds.
std::vector<std::string> faultsOf(const Variant& request) {
    // The bounds are appended behind the shape faults, so an expected list names shape faults
    // first. For a request to pass, both must be empty.
    request_check::Faults faults = request_check::faultsOf(request);
    faults.shape.insert(faults.shape.end(), faults.bounds.begin(), faults.bounds.end());
    return faults.shape;
}

TEST(ProtocolRequestsTest, FriendAndMessageRequestsKeepToTheTable) {
    // The values matter as well as the keys: a message of blanks is let through here, and the ids
    // of messages are texts of digits.
    const std::vector<Variant> built = {
        requests::friendList(FriendList::Recommended),
        requests::blacklist(),
        requests::userStatus("K7Q2M9", UserStatusFor::Search),
        requests::friendRequest("K7Q2M9"),
        requests::friendCancel("K7Q2M9"),
        requests::friendApproval({"K7Q2M9", "P4X8N1"}, ToWhom::All),
        requests::friendRefuse("K7Q2M9"),
        requests::deleteFriend("K7Q2M9"),
        requests::addBlacklist("K7Q2M9"),
        requests::deleteBlacklist("K7Q2M9"),
        requests::sendGreeting({"K7Q2M9"}, ToWhom::One),
        requests::messageList(MessageList::All),
        requests::friendMessageMe("K7Q2M9"),
        requests::friendMessageOthers("K7Q2M9"),
        requests::sendMessage("K7Q2M9", "   "),
        requests::replyToMessage("K7Q2M9", "41", "こんにちは"),
        requests::deleteMessage("41"),
    };
    for (const Variant& request : built) EXPECT_THAT(faultsOf(request), testing::IsEmpty());
}

// The other builders beside the models, each with values that a screen gives it. The requests that a screen builds
// itself are held to the table as they leave, in every journey.
TEST(ProtocolRequestsTest, EveryModelsRequestKeepsToTheTable) {
    auto flash = engine::make<EntryFlashModel>();
    flash->setEntryFlashId(3);
    // This builder returns a list, not a single request, so the collection starts from it and
    // appendInEvent adds to it in place.
    VariantList built = requests::readEntryFlash(*flash);
    requests::appendInEvent(built, {action::kEventTop, action::kEventStatus}, 2);
    // Covers variants of one action too: completeMission is built with and without its extra keys,
    // as optional keys must pass either way.
    const VariantList more = {
        requests::drawGacha(1001, 10),
        requests::drawEventGacha(2001, 1),
        requests::buyItem(PayWith::Coins, 31, 5),
        requests::letters(),
        requests::readLetter(12),
        requests::letterPresent(12),
        requests::setMinigame("K7Q2M9"),
        requests::minigameChallenge(true),
        requests::completeMission(101),
        requests::completeMission(101, {{protocol::key::kSelectRoute, 1}, {protocol::key::kNickname, "ノエル"}}),
        requests::rankingList(RankInfoModel::RankingCategory::Elegance),
        requests::inEvent(action::kEventCompletemission, 2, {{requests::kMissionId, 7}}),
        requests::avatarRanking(ShopAvatarRankingModelManager::RankingType::NewArrival),
        requests::peeping(4, PeepingType::AfterChoice),
        requests::top(),
    };
    built.insert(built.end(), more.begin(), more.end());
    for (const Variant& request : built) EXPECT_THAT(faultsOf(request), testing::IsEmpty());
}

TEST(ProtocolRequestsTest, TheCheckFindsWhatBreaksTheTable) {
    // Puts a request together by hand, since the builders would not produce these mistakes.
    const auto request = [](const char* action, VariantMap data) {
        return Variant(VariantMap{{"action", action}, {"data", std::move(data)}});
    };
    using testing::ElementsAre;
    // An unknown action has no keys to compare with, so this is the only fault reported.
    EXPECT_THAT(faultsOf(request("friendSearch", {})), ElementsAre("friendSearch is no action"));
    // A misnamed key counts twice: once as a key that is not read, and once because the required
    // one is missing.
    EXPECT_THAT(faultsOf(request("friendList", {{"friend_kind", 1}})),
                ElementsAre("friendList does not read friend_kind", "friendList leaves out friend_key"));
    // 5 has the right type but lies outside the range, so this is a fault of bounds, unlike the
    // next case.
    EXPECT_THAT(faultsOf(request("friendList", {{"friend_key", 5}})),
                ElementsAre("friendList's friend_key is out of bounds"));
    // A message id is a text that must read as a number: 41 passes in the first test, 4a does not.
    EXPECT_THAT(faultsOf(request("deleteMessage", {{"message_id", "4a"}})),
                ElementsAre("deleteMessage's message_id is of another type"));
    // The check goes down into list elements, and names the action, not the list, in what it
    // reports.
    EXPECT_THAT(faultsOf(request("friendRequest", {{"friend_list", VariantList{VariantMap{{"code", "K"}}}}})),
                ElementsAre("friendRequest does not read code", "friendRequest leaves out friend_search_code"));
}

// What a player types, pastes or chooses breaks a bound, which keeps the batch from leaving; nothing of it is a fault
// of the game's code. A text's rule is its input's to apply.
TEST(ProtocolRequestsTest, AnInputOutOfItsKeysBoundsBreaksOnlyTheBounds) {
    // An empty list of bounds means that the request may leave.
    struct Case {
        Variant request;
        std::vector<std::string> bounds;
    };
    // A search code may have 256 characters but not 257, and may be blank but not empty. The blank
    // message, which includes a full-width space, passes for the same reason: the check measures
    // length and leaves the content to the input field.
    const Case cases[] = {
        {requests::userStatus(std::string(256, 'K'), UserStatusFor::Search), {}},
        {requests::userStatus(std::string(257, 'K'), UserStatusFor::Search),
         {"userStatus's friend_search_code is out of bounds"}},
        {requests::userStatus("", UserStatusFor::Search), {"userStatus's friend_search_code is out of bounds"}},
        {requests::userStatus("   ", UserStatusFor::Search), {}},
        {requests::sendMessage("K7Q2M9", "　 "), {}},
        {requests::sendMessage(std::string(257, 'K'), "はい"), {"sendMessage's friend_search_code is out of bounds"}},
        {requests::buyItem(PayWith::Coins, 31, 1000001), {"buyItem's item_count is out of bounds"}},
        {requests::deleteFriend(std::string(300, 'K')), {"deleteFriend's friend_search_code is out of bounds"}},
    };
    for (const Case& each : cases) {
        // Calls the check itself instead of the helper above, which would merge the two kinds of
        // fault that this test has to keep apart.
        const request_check::Faults faults = request_check::faultsOf(each.request);
        EXPECT_THAT(faults.shape, testing::IsEmpty());
        EXPECT_EQ(faults.bounds, each.bounds);
    }
}

}  // namespace
