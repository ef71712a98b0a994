/*
 * Covers how a story is told and how it moves on. Scripts are read by StoryModelManager objects
 * that a test builds itself over a JSON file written beforehand, while chapters, tickets, missions
 * and progress live in the stores behind models() and change with each answer. The two sides share
 * UserConfig, which keeps the back log and the ticket order beyond a single script or answer. Many
 * getters use -1 for "none", and 0 has a different meaning from field to field.
 */
#include "Models/Character/CharacterDataManager.h"
#include "Models/Mission/MissionModelManager.h"
#include "Models/Progress/ProgressModelManager.h"
#include "Models/ScenarioEvent/Story/EventStoryAPIModel.h"
#include "Models/Story/InitStoryModel.h"
#include "Models/Story/PeepingModel.h"
#include "Models/Story/StoryModelManager.h"
#include "Models/Tutorial/TutorialProgressModel.h"
#include "UtilClasses/UserConfig.h"
#include "tests/support/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using StoryStoresTest = ModelTest;

TEST_F(StoryStoresTest, AScriptIsReadAndLeavesABackLog) {
    // The path must match the numbers given to StoryModelManager: 9 is the folder and 1 the file.
    // The second character of scene 5 has no position_type and must not appear among the images.
    writeFile("story/9/json/1.json", R"({"tickets": {"scenes": [
        {"scene_id": 5, "next_scene_id": 6, "name_window_text": "X", "story_text": "a", "background_img_hash": "hall", "bgm_delay": 2.9,
         "characters": [{"position_type": 2, "main_chara_img": "b.png", "sub_chara_img": "f.png"},
                        {"main_chara_img": "nowhere.png"}]},
        {"scene_id": 6, "story_text": "b", "still_image_1": "1.png", "still_image_2": "2.png", "filter": 1},
        {"scene_id": 7, "answers": [{"answer_no": 2, "next_scene_id": 6}, {"answer_no": 1, "next_scene_id": 5}]}]}})");
    UserConfig::getInstance()->setShowFace(true);
    StoryModelManager script(9, 1, StoryType::Main);
    ASSERT_TRUE(script.parseJsonAndCheckHash());
    // The script has to be parsed first, then reset, and only then moved to a scene.
    script.resetScriptRead();
    script.updateCurrentSceneID(script.getFirstSceneID());
    EXPECT_EQ(script.getCurrentScene()->getBackgroundImg(), "story/9/thumbnail/hall.png");
    // The delay is cut to whole numbers, not rounded: 2.9 becomes 2.
    EXPECT_EQ(script.getCurrentScene()->getBgmDelay(), 2);
    EXPECT_EQ(script.getCurrentScene()->getTutorialMissionID(), StorySceneModel::kNoMission);
    EXPECT_THAT(script.getAllCharaImageNames(5), ElementsAre("story/9/thumbnail/b.png", "story/9/thumbnail/f.png"));
    // Asked while scene 5 is still current, so pictures can be found for a scene ahead. Of its two
    // stills, the second one is used.
    EXPECT_EQ(script.addBGImagePath(6), "story/9/thumbnail/2.png");

    // A memory's mask comes with its scene.
    EXPECT_THAT(script.getNextSceneIDs(), ElementsAre(6));
    EXPECT_THAT(script.getScenePictures(6), ElementsAre("story/9/thumbnail/2.png", StorySceneModel::kMemoryMask));
    script.updateCurrentSceneID(6);
    script.updateCurrentSceneID(7);
    // Choices stay in the order of the file and are not sorted by answer number.
    EXPECT_THAT(each(script.getCurrentScene()->getChoices(), &ChoiceModel::getAnswerNo), ElementsAre(2, 1));
    // What a scene can lead to is decoded ahead: its own next scene (none here) and each answer's.
    EXPECT_THAT(script.getNextSceneIDs(), ElementsAre(0, 6, 5));
    // Leaving for kEnd closes the script, and from then on there is no current scene.
    script.updateCurrentSceneID(StorySceneModel::kEnd);
    EXPECT_EQ(script.getCurrentScene(), nullptr);
    // A text enters the log when its scene is left, as name, colon and text, closed by "<>". Scene
    // 6 has no name and gives just "b<>"; scene 7 has no text and adds nothing.
    EXPECT_EQ(UserConfig::getInstance()->getHistoryScript(), "X:a<>b<>");
}

TEST_F(StoryStoresTest, AReplayKeepsItsBackLogToItself) {
    writeFile("story/9/json/1.json", R"({"tickets": {"scenes": [
        {"scene_id": 1, "story_text": "a"}, {"scene_id": 2, "story_text": "b"}]}})");
    // A failed ASSERT leaves only this lambda, not the test, so the expectations after the call
    // would still run. The lambda must return nothing for ASSERT to compile.
    const auto readBoth = [](StoryModelManager& script) {
        ASSERT_TRUE(script.parseJsonAndCheckHash());
        script.resetScriptRead();
        script.updateCurrentSceneID(1);
        script.updateCurrentSceneID(2);
    };
    UserConfig::getInstance()->setHistoryScript("main<>");
    StoryModelManager replay(9, 1, StoryType::Replay, false);
    readBoth(replay);
    // Scene 2 is still current, so its "b" is not in the log yet.
    EXPECT_EQ(replay.getHistoryScript(), "a<>");
    // The log of the main story must survive a replay, or the player would lose his place in it.
    EXPECT_EQ(UserConfig::getInstance()->getHistoryScript(), "main<>");

    StoryModelManager main(9, 1, StoryType::Main);
    readBoth(main);
    // Reading a main script starts the shared log anew: "main<>" is gone and not continued.
    EXPECT_EQ(UserConfig::getInstance()->getHistoryScript(), "a<>");
}

TEST_F(StoryStoresTest, AnUnusableScriptFails) {
    writeFile("story/9/json/1.json", "{broken");
    writeFile("story/9/json/2.json", R"({"tickets": {"scenes": []}})");
    // Three ways to fail: text that is no JSON, a script with no scenes, and ticket 3, for which
    // no file was written. Each must return false and also report an error.
    for (const int ticket : {1, 2, 3}) {
        EXPECT_FALSE(StoryModelManager(9, ticket, StoryType::Other).parseJsonAndCheckHash());
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    }
}

TEST_F(StoryStoresTest, EachAnswerMovesTheStoryOn) {
    // The rows run in order on one store, so each starts from what the one before it left. An
    // example is the second: an empty answer keeps ticket 5.
    const struct {
        const char* action;
        const char* data;
        // Expected state after the answer, with -1 for none. A next ticket of 0 gives way to a
        // mission if there is one, else ticket 5 stays. A mission at the top of the answer wins
        // over the one in mission_list, so 9 and 47 are kept. Ticket 6 clears the mission but not
        // its type, and a ticket of -1 clears all three, even with mission 3 beside it.
        int ticket, mission, type;
    } steps[] = {
        {"nextTicket", R"({"ticket_mst_id": 5})", 5, -1, -1},
        {"nextTicket", "{}", 5, -1, -1},
        {"completeTicket", R"({"next_ticket_mst_id": 0, "mission_list": []})", 5, -1, 0},
        {"completeTicket",
         R"({"next_ticket_mst_id": 0, "mission_list": [{"mission_mst_id": 8, "mission_group_id": 18}]})", -1, 8, 18},
        {"completeMission",
         R"({"mission_mst_id": 9, "mission_group_id": 47, "mission_list": [{"mission_group_id": 1}]})", -1, 9, 47},
        {"completeTicket", R"({"next_ticket_mst_id": 6})", 6, -1, 47},
        {"nextTicket", R"({"ticket_mst_id": 0, "mission_mst_id": 3, "mission_group_id": 21})", -1, 3, 21},
        {"nextTicket", R"({"ticket_mst_id": -1, "mission_mst_id": 3})", -1, -1, -1},
    };
    const StoryAPIModel* story = models()->getStoryAPIModel();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.data);
        answer(step.action, step.data);
        EXPECT_EQ(story->getTicketID(), step.ticket);
        EXPECT_EQ(story->getMissionID(), step.mission);
        // Compared as a number, so the table can hold the group ids just as the answers send them.
        EXPECT_EQ(static_cast<int>(story->getMissionType()), step.type);
    }
    // present_list is a single map here and not a list, and its id must still be found.
    answer("completeMission", R"({"present_list": {"present_item_id": 4}})");
    EXPECT_THAT(intsFrom(story->getCharacterPresents(), "present_item_id"), ElementsAre(4));
}

TEST_F(StoryStoresTest, TheTicketEndHoldsOnlyTheLastAnswer) {
    // Taken before the answers; the same object is refilled by each of them.
    const TicketEndModel* end = models()->getStoryAPIModel()->getTicketEndModel();
    answer("completeTicket", R"({"next_ticket_mst_id": 2, "letter_mst_id": 0, "still_mst_id": 7, "secret_word_id": 0,
        "reviewing_id": -1, "total_love_p_c": 12, "ticket_order_no": 3, "complete_message": "a<br />b",
        "mission_group_id": 34, "mission_list": [{"mission_group_id": 26}]})");
    const VariantMap rewards = end->getTickEndPopupValueMap();
    // Zero is not judged alike: a letter id of 0 is left out of the popups, but a secret word id
    // of 0 is kept. A reviewing id of -1 is dropped.
    EXPECT_THAT(rewards, ElementsAre(testing::Key("secret_word_id"), testing::Key("still_mst_id"),
                                     testing::Key("total_love_p_c")));
    // Each popup value is a map of its own that holds the number under the same key again, hence
    // the double lookup.
    EXPECT_EQ(getInt(getMap(rewards, "total_love_p_c"), "total_love_p_c"), 12);
    EXPECT_EQ(end->getTicketEndText(), "a\nb");
    EXPECT_TRUE(end->getIsInMissonTicketIntroduction() && end->getIsInMissonPresentBox());

    // An answer with none of the rewards must clear those of the last one. The message of -1
    // stands for no text and must not show up as "-1".
    answer("completeMission", R"({"complete_message": -1})");
    EXPECT_THAT(end->getTickEndPopupValueMap(), IsEmpty());
    EXPECT_EQ(end->getTicketEndText(), "");
    EXPECT_FALSE(end->getIsInMissonPresentBox());
    EXPECT_EQ(end->getTicketOrder(), -1);
    // The order number outlives the answer in UserConfig, while the model itself has gone back to
    // -1.
    EXPECT_EQ(UserConfig::getInstance()->getTicketOrder(), 3);
}

TEST_F(StoryStoresTest, TheEventStoryIsApartFromTheMainOne) {
    const auto* event = models()->held<EventStoryAPIModel>();
    // Main and event stories have actions of their own. The event's chapter 2 comes second and
    // must not overwrite the main chapter 1 checked below.
    answer("nextChapter", R"({"chapter_mst_id": 1})");
    answer("eventNextchapter", R"({"chapter_mst_id": 2, "next_chapter_list": [{"next_chapter_mst_id": 3}]})");
    answer("eventCompleteticket", R"({"next_ticket_id": 0, "mission_group_cd": 50, "special_item_list": [
        {"special_item_id": 4, "present_list": [{"present_mst_id": 999999}, {"present_mst_id": 82}]}]})");
    EXPECT_EQ(models()->getStoryAPIModel()->getChapterID(), 1);
    EXPECT_THAT(event->getNextChapterIDList(), ElementsAre(3));
    EXPECT_EQ(event->getNowStoryType(), EventStoryAPIModel::NowStoryType::AvatarCheck);
    // Present 999999 has no record and is dropped, so one of the two presents remains.
    EXPECT_THAT(event->getEventStoryEndSpecialItemList().at(0)->getPresentModelList(), SizeIs(1));

    answer("eventCompleteticket", R"({"next_ticket_id": -1, "mission_group_cd": 49})");
    EXPECT_EQ(event->getNowStoryType(), EventStoryAPIModel::NowStoryType::Start);
    // The special items belong to the last completed ticket and vanish when the next answer has
    // none.
    EXPECT_THAT(event->getEventStoryEndSpecialItemList(), IsEmpty());
}

TEST_F(StoryStoresTest, SmallRecordsTakeTheirAnswers) {
    // The unknown item is skipped, and only the count of item 10 is left.
    answer("initStory", R"({"item_list": [{"item_mst_id": 999999}, {"item_mst_id": 10, "item_count": 3}]})");
    EXPECT_THAT(each(models()->getInitStoryModel()->getItems(), &BaseItemModel::getCount), ElementsAre(3));
    answer("peeping", R"({"ticket_mst_id": 4, "chapter_mst_id": 2})");
    EXPECT_EQ(models()->getPeepingModel()->getTicketMstID(), 4);
    EXPECT_EQ(models()->getPeepingModel()->getReviewID(), -1);
    // Progress 6 is shown as sent, but 1 is shown as 4, so the stored value may differ from the
    // one in the answer.
    for (const auto& [sent, shown] : {std::pair{6, 6}, std::pair{1, 4}}) {
        answer("getTutorialProgress", engine::format(R"({"tutorial_progress": %d})", sent));
        EXPECT_EQ(models()->getTutorialProgressModel()->getTutorialProgress(), shown);
    }
}

TEST_F(StoryStoresTest, ProgressIsListedByCharacter) {
    answer("storyStatus", R"({"chara_list": [
        {"chara_mst_id": 5, "select_flg": 2, "item_list": {"item_mst_id": [9, 8]},
         "history": [{"route": 0, "chapter_no": 6}],
         "current": [{"route": "a", "chapter_no": 3}, {"route": "a", "chapter_no": 4}]},
        {"chara_mst_id": 2}]})");
    const auto progresses = models()->getProgressModelManager()->getProgresses();
    // Sorted by character id, whatever the order of the answer: 5 was sent before 2.
    ASSERT_THAT(each(progresses, &ProgressModel::getCharacterId), ElementsAre(2, 5));
    // "current" fills the present chapter and "history" the highest one. Route "a" comes twice,
    // with 3 and 4, and ends at 4; route 0 is the shared part.
    EXPECT_EQ(progresses[1]->getARootNow(), 4);
    EXPECT_EQ(progresses[1]->getSharedRootMax(), 6);
    EXPECT_THAT(progresses[1]->getItems(), ElementsAre(9, 8));
    // The next answer repeats the first character and changes what follows: nothing of the last one may stay.
    answer("storyStatus", R"({"chara_list": [
        {"chara_mst_id": 5, "select_flg": 2, "item_list": {"item_mst_id": [9, 7]},
         "history": [{"route": 0, "chapter_no": 6}], "current": [{"route": "a", "chapter_no": 5}]},
        {"chara_mst_id": 3, "comp_bonus_flg": true, "item_list": {"item_mst_id": [8]}}]})");
    const auto again = models()->getProgressModelManager()->getProgresses();
    ASSERT_THAT(each(again, &ProgressModel::getCharacterId), ElementsAre(3, 5));
    EXPECT_TRUE(again[0]->getIsAnotherStory());
    EXPECT_THAT(again[0]->getItems(), ElementsAre(8));
    EXPECT_EQ(again[1]->getARootNow(), 5);
    EXPECT_THAT(again[1]->getItems(), ElementsAre(9, 7));
    // An empty list clears all progress and is not taken as "no change".
    answer("storyStatus", R"({"chara_list": []})");
    EXPECT_THAT(models()->getProgressModelManager()->getProgresses(), IsEmpty());
}

TEST_F(StoryStoresTest, TheLeadsStandInTheMiddle) {
    CharacterDataManager* characters = models()->getCharacterDataManager();
    // The leads 4, 1 and 7 take places five to seven of eleven, with four characters on either
    // side.
    EXPECT_THAT(each(characters->getCharacterListAfterAdjustment(), &CharacterModel::getCharaID),
                ElementsAre(10, 8, 5, 2, 4, 1, 7, 3, 6, 9, 12));
    // Character 2 comes without an open_type and is therefore not among those opening.
    answer("selectableChara", R"({"chara_list": [{"chara_mst_id": 7, "open_type": 2}, {"chara_mst_id": 2}]})");
    EXPECT_THAT(each(characters->getSelectOpeningCharacterModelList(), &CharacterModel::getCharaID), ElementsAre(7));
}

TEST_F(StoryStoresTest, ALeadWithTooFewBeforeHimGoesLast) {
    // This file replaces the character list for the test. Character 1, whose end is 5, is left
    // out, so only 7 stands before 4. That is too few for a place in the middle, and 4 is put at
    // the end.
    writeFile("chara/json/chara.json", R"([{"chara_id": 7}, {"chara_id": 1, "end": 5}, {"chara_id": 4}])");
    const auto list =
        models()->getCharacterDataManager()->getSelectCharacterModelList(CharacterDataManager::CharacterType::All);
    EXPECT_THAT(each(list, &CharacterModel::getCharaID), ElementsAre(7, 4));
}

TEST_F(StoryStoresTest, AMissionTellsWhatIsStillLacking) {
    const MissionModelManager* missions = models()->getMissionModelManager();
    answer("status", R"({"mission_list": [{"mission_mst_id": 119, "mission_group_cd": 19}]})");
    // One point below what mission 119 demands, taken from its record so that the test holds if
    // the demand changes.
    user()->setMiniGamePoint(missions->getParameterCheckModelByID(119)->getParameter() - 1);
    EXPECT_EQ(missions->getRequiredValue(StoryMissionType::ParameterCheck), 1);
    // Only the current mission can lack something; any other type gives 0.
    EXPECT_EQ(missions->getRequiredValue(StoryMissionType::LetterAnnouncement), 0);
    // An unknown id gives a blank record with mission id 0, not null, and reports an error. The
    // single error below also shows that the lookups before it reported none.
    EXPECT_EQ(missions->getNormalEndModelByID(999999)->getMissionID(), 0);
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

}  // namespace
