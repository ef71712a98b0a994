/*
 * Leads MissionPopupManager through rewards, the letter check, giving up a love and the review
 * reminder by pressing the buttons of its popups. The manager opens popups in the scene, sends
 * requests when they are answered and calls back when it is done; carriedOn counts those calls, so
 * a value too high is as wrong as one too low. popups(), shownText() and press() each step the
 * clock by a second, which lets popups open and replies arrive between two actions.
 */
#include "Animations/PopUpAnimation.h"
#include "Layers/Review/ReviewReminder.h"
#include "Layers/StoryFlow/InitStoryReceivePresents.h"
#include "Layers/StoryFlow/MissionPopupManager.h"
#include "layouts/story_flow/story_flow.h"
#include "tests/storyflow/StoryFlowTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using namespace layout::story_flow;

class MissionPopups : public StoryFlowTest {
protected:
    MissionPopups() {
        manager->setBtnCallback([this] { ++carriedOn; });
    }

    RefPtr<MissionPopupManager> manager = MissionPopupManager::create();
    int carriedOn = 0;
};

TEST_F(MissionPopups, RewardsComeInOrderEachAfterTheLastOnesAnswer) {
    world.answer("mypage", R"({"newcomer_mission_list": [{"newcomer_mission_id": 4}, {"newcomer_mission_id": 7}]})");
    manager->prepareShowTickEndPopups({{"reviewing_id", 1},
                                       {"secret_word_id", 2},
                                       {"special_story_mst_id", 101},
                                       {"still_mst_id", 101},
                                       {"letter_mst_id", 101}});
    // The arguments list these three last and in another order, yet they are shown first: letter,
    // still, special story. Each sends its own refresh when its OK is pressed.
    const std::pair<const char*, const char*> steps[] = {
        {"手紙獲得", "letter{letter_type:0} badge"}, {"スチル獲得", "still"}, {"特別ストーリー獲得", "specialStory"}};
    for (const auto& [title, batch] : steps) {
        // Exactly one popup is open at each stage, so the next one waits for the answer to the
        // last.
        ASSERT_THAT(popups(), SizeIs(1));
        EXPECT_THAT(shownText(), HasSubstr(title));
        press();
        EXPECT_THAT(sent(), ElementsAre(batch));
    }
    // Two achievements, the secret word and the reminder.
    ASSERT_THAT(popups(), SizeIs(4));
    EXPECT_TRUE(dynamic_cast<ReviewReminder*>(popups().back()));
    // A call with nothing to show leaves the open popups as they are and adds none.
    manager->prepareShowTickEndPopups({});
    EXPECT_THAT(popups(), SizeIs(4));
}

TEST_F(MissionPopups, AWonStillDriftsIntoTheAlbumAndThenBobs) {
    manager->prepareShowTickEndPopups({{"still_mst_id", 101}});
    engine::Node* still = nullptr;
    for (engine::Node* child : scene()->getChildren()) {
        if (auto* popup = dynamic_cast<Popup*>(child))
            still = popup->getContentLayer()->getChildByTag(PopUpAnimation::kStill);
    }
    // The still is looked up by its tag in a popup's content layer. Going on without it would read
    // through a null pointer.
    ASSERT_NE(still, nullptr);
    const Vec2 start = still->getPosition();
    // A second's fade, a second's flight, half a second's rest and the drift take 3.3 s; the bob rises 10 in 0.8 s.
    step(3.3 + 0.4);
    // The drift moves the still by (9, 27). The extra 0.4 s is half of the 0.8 s rise, which adds
    // 5 of its 10, so the whole offset is (9, 32).
    EXPECT_LT(still->getPosition().distance(start + Vec2(9, 27 + 5)), 0.2);
}

TEST_F(MissionPopups, AFailedRefreshKeepsItsPopupAndTheSpecialCallbackEndsTheChain) {
    // Both callbacks raise the same counter, so the 1 at the end means that just one of them ran.
    manager->setSpecialReceivedCallback([this] { ++carriedOn; });
    manager->prepareShowTickEndPopups({{"special_story_mst_id", 101}, {"secret_word_id", 1}});
    serve("{}", 500);
    press();
    // Cancelling the error dialog leaves the reward's popup open and the chain unfinished, so its
    // button can be pressed again once the server answers.
    host.press(kCancel);
    EXPECT_EQ(carriedOn, 0);
    serve("{}");
    press();
    // The secret word named in the arguments gets no popup: with the special callback set, the
    // chain ends after the special story.
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(carriedOn, 1);
}

TEST_F(MissionPopups, WhatTheMastersLackIsPassedOver) {
    manager->prepareShowTickEndPopups(
        {{"still_mst_id", 0}, {"special_story_mst_id", 0}, {"secret_word_id", 0}, {"reviewing_id", 0}});
    // An id of 0 is passed over without a word for the still and the special story, but is logged
    // for the secret word and the review.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("secretWord ID err"), HasSubstr("review ID err")));
    manager->showParameterClearPresentReceivePopup(0, "");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(carriedOn, 1);

    // One present is known and one has id 0. The known one is enough for a popup, and its OK
    // carries on once.
    manager->getMultiplePresentByCharacter({VariantMap{{"present_item_id", 11}}, VariantMap{{"present_item_id", 0}}});
    EXPECT_THAT(shownText(), HasSubstr("」\nをもらいました"));
    press();
    EXPECT_EQ(carriedOn, 2);
}

TEST_F(MissionPopups, TheLetterCheckFollowsTheItemsUsedAndThenCompletesItsMission) {
    // The first two values add up to the third, so 39 is set as 34 + 5 and as 39. The last call
    // stands for the end of using an item, which makes the manager check again.
    const auto raiseLoveTo = [this](int love) {
        user()->setLovePA(love - 5);
        user()->setLovePB(5);
        user()->setLovePC(love);
        manager->didFinishConfirmUseItem(ItemLv::QueenDegreeBoth, ItemLv2::Any);
    };
    manager->showLetterAnnouncementPopup(141);
    raiseLoveTo(39);
    // At 39 the text says that 1 is lacking, so 40 is the lowest value that earns this letter.
    EXPECT_THAT(shownText(), HasSubstr("あと1足りないよ"));
    press(LetterButtonsShort::kGoAhead);
    EXPECT_THAT(shownText(), HasSubstr("レオンハルトからの手紙はもらえません"));
    // Declining at the last question does not end the check: the raise to 40 below still brings up
    // the popup for the letter.
    press(FinalConfirm::kNo);
    raiseLoveTo(40);
    EXPECT_THAT(shownText(), HasSubstr("このまま読み進めて手紙を貰おう"));
    press();
    EXPECT_THAT(sent(), ElementsAre(StartsWith("completeMission{mission_mst_id:141} status")));
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_EQ(carriedOn, 1);
}

TEST_F(MissionPopups, GivingUpALoveAsksThreeTimesAndEndsWithItsPresents) {
    user()->setRoute("a");
    serve(R"({"initStory": {"item_list": [{"item_mst_id": 10, "item_count": 5}]}})");
    manager->showNormalEndGiveupPopup();
    press(GiveUp::kYes);
    EXPECT_THAT(shownText(), HasSubstr("④"));
    press(NewLoveNotice::kYes);
    // Two of the three questions have been answered with yes and nothing has been sent; the
    // request waits for the third.
    EXPECT_THAT(sent(), IsEmpty());
    press(FinalConfirm::kYes);
    EXPECT_THAT(sent(), ElementsAre("initStory status item specialStory"));
    ASSERT_THAT(popups(), SizeIs(1));
    EXPECT_THAT(shownText(), HasSubstr("チケット」\nをもらいました"));
    press(InitStoryReceivePresents::kOkBtn);
    EXPECT_EQ(carriedOn, 1);
}

TEST_F(MissionPopups, TheReviewReminderCarriesOnOnceHoweverItCloses) {
    const auto remind = [this] {
        ReviewReminder* reminder = ReviewReminder::create(1);
        reminder->setReviewReminderCallback([this] { ++carriedOn; });
        reminder->show();
        // The reminder gets a second to open before it is touched.
        step(1);
    };
    remind();
    // A tap near the corner, on no button, closes the reminder without a request but still runs
    // the callback.
    tap({5, 5});
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(carriedOn, 1);

    remind();
    press(static_cast<int>(ReviewReminder::Selection::Review));
    EXPECT_THAT(sent(), ElementsAre("setReviewing{review_type:2,selection_result:1}"));
    EXPECT_THAT(host.openedLinks, SizeIs(1));
    EXPECT_THAT(popups(), IsEmpty());
    // The count was 1 after the first reminder, so the second, closed by its button, has added
    // exactly one.
    EXPECT_EQ(carriedOn, 2);
}

}  // namespace
