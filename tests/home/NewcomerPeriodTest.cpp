/*
 * Checks that opening a letter, asking for a friend and writing the message board still work once
 * the newcomers' missions have run out. The fixture writes missions with a past period before a
 * test opens anything. Each test then acts through the real popups and compares what sent()
 * recorded with what the action alone should cause.
 */
#include "Layers/Friend/FriendApplicationFlow.h"
#include "Layers/Mail/MailDetailPopup.h"
#include "Layers/Status/PopupChangeIntroduction.h"
#include "engine/ui/TableViewCell.h"
#include "layouts/status/status.h"
#include "tests/shell/ShellTest.h"

namespace {

// Searches depth first, the root itself before its children, and gives null when no node is a T.
// The root must not be null, as its children are read without a check.
template <class T>
T* findFirst(engine::Node* root) {
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findFirst<T>(child)) return found;
    }
    return nullptr;
}

/// Once the newcomers' fourteen days are over their missions are in no list, so what would have counted for one
/// goes to the server alone and the player's action still goes through.
class NewcomerPeriod : public ShellTest {
protected:
    NewcomerPeriod() {
        world.writeFile("newcomer/json/newcomer.json",
                        R"({"mission_list": [{"newcomer_mission_id": 3, "start": 1, "end": 2},
                                             {"newcomer_mission_id": 6, "start": 1, "end": 2},
                                             {"newcomer_mission_id": 8, "start": 1, "end": 2}]})");
    }
    // Runs after each test's body, so a test whose action never asks the store for a mission fails
    // here, even if all its own checks held.
    ~NewcomerPeriod() override {
        // The missions' store says that it has no such mission.
        EXPECT_THAT(world.takeErrors(), testing::Contains(testing::HasSubstr("新人ミッション")));
    }

    /// The one batch sent since the last call.
    std::string onlyBatch() {
        const std::vector<std::string> batches = sent();
        EXPECT_EQ(batches.size(), 1u);
        // The check above lets the test go on, and front() of an empty vector is undefined, so no
        // batch becomes an empty string.
        return batches.empty() ? "" : batches.front();
    }
    static void expectNoNewcomerActions(const std::string& batch) {
        EXPECT_EQ(batch.find("newcomerTop"), std::string::npos) << batch;
        EXPECT_EQ(batch.find("getPresent"), std::string::npos) << batch;
    }
};

TEST_F(NewcomerPeriod, ALetterOpensWithoutTellingTheServer) {
    world.answer("letter", R"({"letter_list": [{"letter_mst_id": 101, "user_letter_id": 7, "receipt_date": 1}]})");
    shell()->pushLayer(LayerType::Mailbox, false);
    step(1);
    // Forgets what opening the mailbox sent, so that the empty list expected below speaks for the
    // tap alone.
    sent();
    const engine::TableViewCell* row = findFirst<engine::TableViewCell>(scene());
    ASSERT_TRUE(row);
    tap(row);
    step(1);
    EXPECT_THAT(sent(), testing::IsEmpty());
    EXPECT_TRUE(findFirst<MailDetailPopup>(scene()));
}

TEST_F(NewcomerPeriod, AFriendRequestIsSentWithItsMessageAndTheListsOnly) {
    auto* other = engine::make<FriendListModel>();
    other->setFriendSearchCode("abc");
    other->setNickname("アデル");
    const RefPtr<FriendApplicationFlow> flow = FriendApplicationFlow::create();
    flow->startApplictionFlow(other);
    step(kAnimation);
    // It takes two presses of the right button to get through the flow, and both together may
    // cause just one batch.
    press(Popup::kRightButton);
    press(Popup::kRightButton);
    const std::string batch = onlyBatch();
    // Position 0 means that the request leads the batch; npos or a later place fails.
    EXPECT_EQ(batch.find("friendRequest"), 0u) << batch;
    expectNoNewcomerActions(batch);
    // The request went through.
    EXPECT_THAT(shownText(), testing::HasSubstr("フレンド申請しました！"));
    press();
}

TEST_F(NewcomerPeriod, TheMessageBoardIsWrittenWithTheStatusOnly) {
    using Confirm = layout::status::PopupChangeIntroductionConfirm;
    PopupChangeIntroduction* page = PopupChangeIntroduction::create(PopupChangeIntroduction::Mode::Confirm, "よろしく");
    ASSERT_TRUE(page);
    opened(page);
    tapTag(page, Confirm::kChange);
    const std::string batch = onlyBatch();
    // The whole text is compared, so an added action or another order fails too.
    EXPECT_EQ(batch, "introduction{introduction:よろしく} status");
    expectNoNewcomerActions(batch);
}

}  // namespace
