/*
 * Compares the request batches behind the friend screens with the lists they must refresh. Each
 * batch is flattened to one line of text, so a wrong action, a missing refresh and a changed order
 * all show up as a plain string difference. Nothing is sent: the builders only return lists.
 */
#include "Layers/Friend/FriendFlowBatches.h"
#include "tests/support/RecordingHost.h"

namespace {

/// The actions of `batch` in order, and each one's friend code or list key, as the server reads them.
std::string actionsOf(const VariantList& batch) {
    std::string actions;
    for (const Variant& entry : batch) {
        const VariantMap& data = getMap(entry.asMap(), "data");
        actions += getString(entry.asMap(), "action");
        // The keys are tried in this fixed order, so a reply prints its friend_search_code before
        // its message_id. An entry with none of the four prints its action alone, as friendCancel
        // does.
        for (const char* key : {"friend_key", "message_key", "friend_search_code", "message_id"})
            if (has(data, key)) actions += std::string(" ") + key + "=" + getValue(data, key).asString();
        // The separator also follows the last action, which is why the expected texts end in a
        // space.
        actions += "; ";
    }
    return actions;
}

TEST(FriendBatch, EachActionRefreshesWhatItChangesInOrder) {
    test::RecordingHost host;
    auto* reply = engine::make<MessageModel>();
    // The code differs from the "c" used elsewhere, so the text shows that a reply takes its
    // receiver from the message.
    reply->setFriendSearchCode("w");
    reply->setMessageID("m7");
    // Accepting two players still makes a single friendApproval entry. A greeting to one player
    // also refreshes that player's status and both message lists, which a greeting to all leaves
    // out.
    const std::pair<VariantList, const char*> cases[] = {
        {friend_batch::withdraw("c"), "friendCancel; friendList friend_key=3; friendList friend_key=4; "},
        {friend_batch::accept({"c", "d"}, ToWhom::All),
         "friendApproval; friendList friend_key=2; friendList friend_key=1; "},
        {friend_batch::refuse("c"), "friendRefuse; friendList friend_key=2; "},
        {friend_batch::addToBlackList("c"), "addBlacklist; blacklist; "},
        {friend_batch::removeFromBlackList("c"), "deleteBlacklist; friendList friend_key=2; blacklist; "},
        {friend_batch::message("c", "hi"),
         "sendMessage friend_search_code=c; messageList message_key=0; messageList message_key=1; "
         "friendList friend_key=1; status; "},
        {friend_batch::reply(*reply, "hi", true),
         "sendMessage friend_search_code=w message_id=m7; messageList message_key=0; messageList message_key=1; "
         "friendList friend_key=1; status; "},
        // From the history of one player, the two lists of that exchange.
        {friend_batch::reply(*reply, "hi", false),
         "sendMessage friend_search_code=w message_id=m7; friendMessageMe friend_search_code=w; "
         "friendMessageOthers friend_search_code=w; friendList friend_key=1; status; "},
        {friend_batch::greet({"c"}, ToWhom::One),
         "sendGreeting; friendList friend_key=1; status; userStatus friend_search_code=c; "
         "messageList message_key=0; messageList message_key=1; "},
        {friend_batch::greet({"c", "d"}, ToWhom::All), "sendGreeting; friendList friend_key=1; status; "},
    };
    for (const auto& [batch, actions] : cases) EXPECT_EQ(actionsOf(batch), actions);
}

}  // namespace
