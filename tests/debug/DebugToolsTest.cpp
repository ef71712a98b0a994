/*
 * Checks the debug scene, its menu and the developers' benches by tapping labels or calling bench
 * methods, then reading back the node tree, the popups, the fake host and the errors gathered
 * meanwhile. The menu tests build the whole debug scene with enterDebug and find their way by
 * label text, while the bench tests put a single layer up with show. Time moves on only through
 * step, so most checks follow one, and a few stand before it on purpose to catch a state in
 * between. Singletons such as the director, the settings and the debug user outlive a layer, which
 * is why tests set or restore them explicitly. A derived fixture adds a real HTTP server on its
 * own thread for layouts that reload while they are shown.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "App/SceneMain.h"
#include "App/SceneManager.h"
#include "App/ShellWiring.h"
#include "Debug/DebugUserConfig.h"
#include "Debug/LayerDebug.h"
#include "Debug/LayerDebugAdvance.h"
#include "Debug/LayerDebugBrasko.h"
#include "Debug/LayerDebugChangeUser.h"
#include "Debug/LayerDebugCorvil.h"
#include "Debug/LayerDebugJuvard.h"
#include "Debug/LayerDebugOstra.h"
#include "Debug/LayerDebugParticle.h"
#include "Debug/LayerDebugPimbry.h"
#include "Debug/LayerDebugStoryParticle.h"
#include "Debug/LayerDebugTeswin.h"
#include "Debug/SceneDebug.h"
#include "Models/Model.h"
#include "Models/ScenarioEvent/ScenarioEventCommonModelManager.h"
#include "Models/Story/SceneHistoryModel.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/ProductionManager/SSEffect.h"
#include "UtilClasses/ShownManager.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Settings.h"
#include "engine/effects/ParticleSystem.h"
#include "server/core/HttpFront.h"
#include "tests/storyflow/StoryFlowTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The debug scene running, with a fake game server behind it.
class DebugToolsTest : public StoryFlowTest {
protected:
    DebugToolsTest() { ShellWiring::install(); }

    // May be called again within a test: the new scene replaces whatever the earlier taps led to,
    // so the menu starts afresh. The step comes after the replacement so that the caller finds the
    // new scene running.
    void enterDebug() {
        engine::Director::getInstance()->replaceScene(SceneDebug::create());
        step(1);
    }
    /// The one debug layer that the scene shows.
    template <class T = engine::Node>
    T* layer() {
        // Gathers the matches instead of stopping at the first, so that a layer left behind beside
        // its successor gives null, just as a missing one does.
        std::vector<T*> layers;
        for (engine::Node* child : scene()->getChildren()) {
            // Both casts have to succeed: with the default T any node would pass the first, and
            // the second leaves out children of the scene that are not layers.
            if (auto* found = dynamic_cast<T*>(child); found && dynamic_cast<BaseLayer*>(child))
                layers.push_back(found);
        }
        return layers.size() == 1 ? layers.front() : nullptr;
    }
    // Walks depth first, a label's own text before that of its children and siblings in child
    // order. The exact lists that the tests compare against therefore fix the order of the entries
    // as well as their wording.
    static std::vector<std::string> labelsOf(const engine::Node* root) {
        std::vector<std::string> texts;
        if (const auto* label = dynamic_cast<const engine::Label*>(root)) texts.push_back(label->getString());
        for (const engine::Node* child : root->getChildren()) {
            for (std::string& text : labelsOf(child)) texts.push_back(std::move(text));
        }
        return texts;
    }
    // Returns the first node in the same depth-first order whose text matches exactly, or null.
    // Where a text stands twice, as a chosen user's name does, a tap goes to the earlier one.
    static engine::Node* labelWith(engine::Node* root, const std::string& text) {
        if (const auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text) return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* found = labelWith(child, text)) return found;
        }
        return nullptr;
    }
    void tapText(const std::string& text) {
        engine::Node* label = labelWith(scene(), text);
        // A fatal failure returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(label) << text;
        tap(label);
        step(1);
    }
    /// How many nodes lie under `root`.
    static int countOf(const engine::Node* root) {
        // The count begins at 1 for the node itself, so a node without children gives 1. Callers
        // compare two counts of the same scene, where that extra one cancels out.
        int count = 1;
        for (const engine::Node* child : root->getChildren()) count += countOf(child);
        return count;
    }
};

TEST_F(DebugToolsTest, TheMenuOpensEachLayerInItsPlaceAndTeswinLeavesNothingToTouch) {
    enterDebug();
    const std::vector<std::string> menu = {"Main",    "Pimbry", "Juvard", "Ostra",  "Aldeck",
                                           "Marquet", "Corvil", "Teswin", "Advance"};
    EXPECT_THAT(labelsOf(layer<LayerDebug>()), ElementsAreArray(menu));

    tapText("Teswin");
    ASSERT_TRUE(layer<LayerDebugTeswin>());
    EXPECT_EQ(layer()->getChildrenCount(), 0);

    // Teswin's layer has no child that could be tapped to go back, so the menu is reached again by
    // building the scene anew.
    enterDebug();
    tapText("Advance");
    EXPECT_THAT(labelsOf(layer<LayerDebugAdvance>()),
                ElementsAre("Change User", "Reset Tutorial phase2", "Clear cache", "Particle Effect",
                            "Story Particle List", "Copy AdvertisingID", "Copy UUID"));
    tapText("Change User");
    tapText("トップ");
    EXPECT_THAT(labelsOf(layer<LayerDebug>()), ElementsAreArray(menu));

    tapText("Main");
    // A further step on top of the one in tapText, before the running main scene is asked for its
    // layer.
    step(1);
    ASSERT_TRUE(SceneMain::getRunning());
    EXPECT_EQ(SceneMain::getRunning()->getCurrentMainLayer()->getLayerType(), LayerType::Title);
}

TEST_F(DebugToolsTest, PimbryOpensTheShopOfTheCurrentEventByAnAnimatedChange) {
    const std::vector<int> events = ScenarioEventCommonModelManager::getAvailableScenarioEventIds();
    // Guards the call to front() below, which is undefined on an empty list.
    ASSERT_FALSE(events.empty());
    SceneManager::goScene(LayerDebugPimbry::makeShopScene());
    // The change of scene is animated, so the main scene and its current layer are read only after
    // it has had time to run out.
    step(5);
    const SceneMain* main = SceneMain::getRunning();
    ASSERT_TRUE(main);
    const BaseLayerMain* shop = main->getCurrentMainLayer();
    EXPECT_EQ(shop->getLayerType(), LayerType::ScenarioEventShop);
    EXPECT_EQ(getInt(shop->getArguments(), "scenario_event_id"), events.front());
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, ChoosingATestUserForgetsTheDeviceIdAndTheCachedAnswersAndNothingElse) {
    auto* settings = engine::Settings::getInstance();
    // Opening the layer is itself a reset: whichever index was stored, 8 or -1, it ends as 0, and
    // the stored id is emptied. The id is filled in first so that finding it empty shows a change.
    for (const int stored : {8, -1}) {
        DebugUserConfig::getInstance()->setDebugUserIndex(stored);
        DebugUserConfig::getInstance()->setDebugUserUUID("earlier");
        enterDebug();
        LayerDebug::open<LayerDebugChangeUser>(layer());
        EXPECT_THAT(labelsOf(layer()), testing::Contains("デフォルトユーザー").Times(2)) << stored;
        EXPECT_EQ(DebugUserConfig::getInstance()->getDebugUserIndex(), 0);
        EXPECT_EQ(DebugUserConfig::getInstance()->getDebugUserUUID(), "");
    }

    // This setting stands for everything that must survive the choice of a user; its value is
    // checked again after the tap.
    settings->set("bgmVolume", 3);
    // The id is read before the host is given a different one. If the tap left an id remembered
    // from this read in place, the check for "chosen" further down would still see "test-device".
    EXPECT_EQ(CommonUtility::getUUID(), "test-device");
    host.deviceId = "chosen";
    ShownManager::getInstance()->add(ShownManager::ShownType::Letter, 7);
    DBHelper::executeSQL(Model::kDatabase, "insert into ClearStatus (ending_cd) values ('a1')");
    // Makes sure that the row can be seen before the tap, as otherwise the later check for an
    // empty table would pass without anything having been cleared.
    ASSERT_FALSE(Model::table(Model::TableType::ClearStatus).rows().empty());
    tapText("チュートリアルユーザー（新規）");
    EXPECT_EQ(DebugUserConfig::getInstance()->getDebugUserIndex(), 2);
    // The pattern has to match the whole text: the prefix and then at most eight digits.
    // random_user_12345678 passes, while a ninth digit would fail.
    EXPECT_THAT(DebugUserConfig::getInstance()->getDebugUserUUID(), MatchesRegex("random_user_[1-9]?[0-9]{0,7}"));
    EXPECT_EQ(CommonUtility::getUUID(), "chosen");
    EXPECT_FALSE(ShownManager::getInstance()->isShown(ShownManager::ShownType::Letter, 7));
    EXPECT_TRUE(Model::table(Model::TableType::ClearStatus).rows().empty());
    EXPECT_EQ(settings->getInt("bgmVolume"), 3);
    EXPECT_THAT(labelsOf(layer()), testing::Contains("チュートリアルユーザー（新規）").Times(2));

    tapText("デフォルトユーザー");
    EXPECT_EQ(DebugUserConfig::getInstance()->getDebugUserIndex(), 0);
    EXPECT_EQ(DebugUserConfig::getInstance()->getDebugUserUUID(), "");
}

// Each bench that stays puts its parts there without an error; the two that are empty put nothing; the letter's
// bench opens the popup of a letter received, and the screenshot's writes the avatar's thumbnail and reads it back.
TEST_F(DebugToolsTest, EveryBraskoTestThatStaysOnTheBenchShowsItsOutcome) {
    // These are skipped because they go away from the bench, where comparing node counts before
    // and after would say nothing about them.
    const std::set<std::string> leaving = {"testDefaultAvatarsChange", "testAvatarShopFittingRoomAllItems",
                                           "testAvatarList"};
    const std::set<std::string> empty = {"testAvatarShopUI", "testFlick"};
    // The pieces of a worn item come with the avatar archive, which the unit world does not download.
    const std::map<std::string, std::vector<std::string>> expectedErrors = {
        {"testFittingAvatarLayer", {"アバター素材がありません: 105010.png"}}};
    const std::filesystem::path thumbnails =
        std::filesystem::path(CommonUtility::getWritablePath()) / "avatar_thumbnail";
    const auto thumbnailCount = [&] {
        // With an error code the iterator of a folder that does not exist equals the end iterator
        // instead of throwing, so a missing folder counts as 0 files.
        std::error_code error;
        return std::distance(std::filesystem::directory_iterator(thumbnails, error), {});
    };
    for (const auto& [name, test] : LayerDebugBrasko::tests()) {
        if (leaving.contains(name)) continue;
        SCOPED_TRACE(name);
        auto* bench = show(engine::make<LayerDebugBrasko>());
        // Taken after the bench is up, so that the comparison below measures what the test adds
        // and not the bench itself.
        const int before = countOf(scene());
        (bench->*test)();
        if (std::string(name) == "testScreenshot") {
            // The thumbnail can be counted only in this gap: the pending work must have ended for
            // the file to be there, and after the step below the count is expected to be back at
            // 0.
            ASSERT_TRUE(engine::PendingWork::waitUntilNone(10));
            EXPECT_EQ(thumbnailCount(), 1);
        }
        step(3);
        if (empty.contains(name)) {
            EXPECT_EQ(countOf(scene()), before);
        } else if (std::string(name) == "testMissionPopupManager") {
            EXPECT_THAT(shownText(), testing::HasSubstr("手紙獲得"));
        } else if (std::string(name) == "testScreenshot") {
            EXPECT_EQ(thumbnailCount(), 0);
        } else {
            EXPECT_GT(countOf(scene()), before);
        }
        scene()->removeAllChildren();
        const auto expected = expectedErrors.find(name);
        // The lists must be equal, so an expected error that stays away fails the test just as an
        // unexpected one does. A name without an entry must give no error at all.
        EXPECT_EQ(takeErrors(), expected == expectedErrors.end() ? std::vector<std::string>{} : expected->second);
    }
}

}  // namespace

namespace {

TEST_F(DebugToolsTest, OstraOpensOnTheEventStatusAndEachOfItsTestsPutsSomethingOnTheBench) {
    auto* bench = show(LayerDebugOstra::create());
    step(1);
    EXPECT_EQ(popups().size(), 1u);
    scene()->removeAllChildren();

    using Test = void (LayerDebugOstra::*)();
    // Names the failing test by its place in the list, counting from 1: a trace of 5 means
    // popup_event_gacha2.
    int index = 0;
    for (const Test test : std::initializer_list<Test>{&LayerDebugOstra::init_Button_Left_Up,
                                                       &LayerDebugOstra::init_Button_Right_Up,
                                                       &LayerDebugOstra::init_notification,
                                                       &LayerDebugOstra::popup_event_gacha1,
                                                       &LayerDebugOstra::popup_event_gacha2,
                                                       &LayerDebugOstra::popup_event_gacha3,
                                                       &LayerDebugOstra::demo_Draw_Popup_Aisatsu_Done,
                                                       &LayerDebugOstra::popup_friend_put_into_blacklist,
                                                       &LayerDebugOstra::chara_change_refused1,
                                                       &LayerDebugOstra::eventStill_obtained,
                                                       &LayerDebugOstra::specialStory_obtained,
                                                       &LayerDebugOstra::item_purchase_popup_0711_1030,
                                                       &LayerDebugOstra::test_shop_item_selected,
                                                       &LayerDebugOstra::test_gacha_popup,
                                                       &LayerDebugOstra::demo_cell_minigame_history,
                                                       &LayerDebugOstra::demoShaderSprite,
                                                       &LayerDebugOstra::changeBF,
                                                       &LayerDebugOstra::demoEmojiCheck,
                                                       &LayerDebugOstra::demo_AsianCharaCounter,
                                                       &LayerDebugOstra::demoSetText__GreyColor_bugfixed,
                                                       &LayerDebugOstra::emojiTest,
                                                       &LayerDebugOstra::ioInputBox,
                                                       &LayerDebugOstra::getInputBoxString,
                                                       &LayerDebugOstra::ioInputBox2222,
                                                       &LayerDebugOstra::getInputBoxString2222,
                                                       &LayerDebugOstra::demo_number_comma_seperated,
                                                       &LayerDebugOstra::demo_number_comma_seperated_neg,
                                                       &LayerDebugOstra::iniviteLINE,
                                                       &LayerDebugOstra::iniviteMail,
                                                       &LayerDebugOstra::iniviteTwitter,
                                                       &LayerDebugOstra::androidWebViewTestOpen,
                                                       &LayerDebugOstra::androidWebViewTestClose,
                                                       &LayerDebugOstra::androidWebViewTestOpen2,
                                                       &LayerDebugOstra::androidWebViewTestClose2,
                                                       &LayerDebugOstra::androidWebView,
                                                       &LayerDebugOstra::JSON_9patch,
                                                       &LayerDebugOstra::JSON_9patch_genTextInput,
                                                       &LayerDebugOstra::demoVibrition,
                                                       &LayerDebugOstra::demoScrollableTextView}) {
        SCOPED_TRACE(++index);
        bench = show(LayerDebugOstra::create());
        // A new bench brings a popup of its own. It is taken off before the count so that the test
        // is measured against the bare bench.
        for (Popup* popup : popups()) popup->removeFromParent();
        const int before = countOf(scene());
        (bench->*test)();
        step(1);
        EXPECT_GT(countOf(scene()), before);
        scene()->removeAllChildren();
        EXPECT_THAT(takeErrors(), IsEmpty());
    }
    // These two are judged by the text fields that they ask the host for rather than by nodes. The
    // fields are cleared before each one, or those of an earlier test would satisfy the check.
    for (const Test test : {&LayerDebugOstra::init_Textinput_1, &LayerDebugOstra::demoWrap}) {
        host.fields.clear();
        (show(LayerDebugOstra::create())->*test)();
        EXPECT_FALSE(host.fields.empty());
    }
    // The popup is handed back without being attached to anything; showing it is left to the
    // caller.
    EXPECT_FALSE(show(LayerDebugOstra::create())->popupToDo()->getParent());
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, OstraCountsTextByItsOwnRules) {
    // True for exactly one half-width kana, with or without its voicing mark, although the mark is
    // a character of its own: ｶﾞ passes as one and ｶﾞｶ fails as two. The long vowel mark, a
    // voicing mark alone and full-width kana do not count.
    for (const auto& [text, isHalfWidthKana] : std::initializer_list<std::pair<const char*, bool>>{{"ｶﾞ", true},
                                                                                                   {"ﾝ", true},
                                                                                                   {"ﾊﾟ", true},
                                                                                                   {"ｳﾞ", true},
                                                                                                   {"ｶﾞｶ", false},
                                                                                                   {"ｰ", false},
                                                                                                   {"ﾞ", false},
                                                                                                   {"ガ", false},
                                                                                                   {"", false},
                                                                                                   {"a", false}}) {
        EXPECT_EQ(LayerDebugOstra::isWeirdJapanChar(text), isHalfWidthKana) << text;
    }
    // A Chinese or Japanese character counts as one, so ab日本語cd gives 2 + 3 + 2 = 7, and so does
    // the emoji. With é the order matters: aé gives 2 but éa gives 1, and callers must not take
    // this for a general character count.
    for (const auto& [text, length] : std::initializer_list<std::pair<const char*, int>>{
             {"abcd", 4}, {"abcd中国", 6}, {"ab日本語cd", 7}, {"a\u00e9", 2}, {"\u00e9a", 1}, {"😄a", 2}, {"", 0}}) {
        EXPECT_EQ(LayerDebugOstra::strLength(text), length) << text;
    }
    EXPECT_EQ(LayerDebugOstra::stringToHexString(""), "0x");
    // The literal is split because a hex escape takes in all the hex digits that follow, and abc
    // are such digits. The bytes 05 61 62 63 become 5616263: a byte below 16 is written without a
    // leading zero.
    EXPECT_EQ(LayerDebugOstra::stringToHexString("\x05"
                                                 "abc"),
              "0x5616263");
    // Starting from -1 shows that the three values are really written, even where the result is 0.
    // ff8000 gives 255, 128 and 0, while the incomplete #f gives black.
    int r = -1, g = -1, b = -1;
    LayerDebugOstra::converRGB("ff8000", r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(255, 128, 0));
    LayerDebugOstra::converRGB("#f", r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(0, 0, 0));
}

TEST_F(DebugToolsTest, OstrasLayoutBrowserShowsOneLayoutAtATimeAndWebViewsOpenOnce) {
    auto* bench = show(LayerDebugOstra::create());
    for (Popup* popup : popups()) popup->removeFromParent();
    bench->JSON_9patch();
    // The browser starts at index 0, so the first tap shows layout 1 and the thirteenth wraps
    // round to 0. A count of one node with the tag shows that the previous layout was taken away.
    for (int taps = 1; taps <= 13; ++taps) {
        tap(bench->getChildByTag(LayerDebugOstra::kBrowserButtonTag));
        step(1);
        const auto shown =
            std::ranges::count(bench->getChildren(), LayerDebugOstra::kBrowsedLayoutTag, &engine::Node::getTag);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(bench->getLayoutIndex(), taps % 13);
    }
    bench->JSON_9patch();
    // Twice the 13 layouts: a second call adds its paths to the list instead of starting it again.
    EXPECT_EQ(bench->getLayoutPaths().size(), 26u);
    EXPECT_THAT(takeErrors(), IsEmpty());

    bench->androidWebViewTestOpen();
    bench->androidWebViewTestClose();
    bench->androidWebViewTestClose2();
    // No second view has been opened at this point, so this covers closing a view that does not
    // exist.
    tapText("Close 2");
    // The second tap finds the view already open and must not ask the host for another page.
    for (int times = 0; times < 2; ++times) tapText("Open 1");
    EXPECT_EQ(host.pages.size(), 1u);
    EXPECT_THAT(host.pages.begin()->second.url, testing::StartsWith(ServerAddresses::officialSite()));
    tapText("Close 1");
    EXPECT_FALSE(bench->getWebView(1));
    tapText("Open 1");
    EXPECT_TRUE(bench->getWebView(1));

    bench->emojiTest();
    tapText("絵文字");
    EXPECT_EQ(bench->getNotificationLabel()->getString(), "絵文字ない。");
    tapText("NG");
    EXPECT_EQ(bench->getNotificationLabel()->getString(), "NG word ない。");
}

TEST_F(DebugToolsTest, CorvilKeepsOneListAndJuvardChainsItsEffectsAndReadsTheBackLog) {
    auto* corvil = show(LayerDebugCorvil::create());
    EXPECT_EQ(corvil->getChildrenCount(), 0);
    corvil->one();
    corvil->one();
    corvil->two();
    // Three calls leave a single child, so a new list takes the place of the one before it.
    EXPECT_EQ(corvil->getChildrenCount(), 1);
    EXPECT_EQ(corvil->getChildByTag(LayerDebugCorvil::kTableTag)->getColor(), Color3B(200, 200, 200));
    // Both callbacks must cope with null arguments and raise no dialog.
    corvil->updateSetting(KRTHttpClientApi::UpdateType::Done, nullptr);
    corvil->didDownload(nullptr, nullptr);
    EXPECT_FALSE(host.dialog);

    auto* juvard = show(LayerDebugJuvard::create());
    step(1);
    EXPECT_EQ(popups().size(), 1u);
    std::vector<int> shown;
    // Four taps give three numbers: one of them leaves no effect among the children, and its
    // number is not recorded.
    for (int taps = 0; taps < 4; ++taps) {
        juvard->touchtap();
        if (std::ranges::any_of(juvard->getChildren(),
                                [](const auto& child) { return dynamic_cast<SSEffect*>(child.get()); }))
            shown.push_back(juvard->getEffectNumber());
    }
    EXPECT_THAT(shown, ElementsAre(103, 104, 105));

    // The colon in the nickname shows that the name is filled in before the line is split. The
    // text becomes ミア:さま:X<>Y<><>a:b:c, which <> cuts into four pieces. The empty one is dropped,
    // Y has no colon and so no speaker, and anything after a second colon (X and c) is lost.
    user()->setNickname("ミア:さま");
    const auto lines = LayerDebugJuvard::getSceneHistoryModel("%NAME%:X<>Y<><>a:b:c");
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& line : lines) read.emplace_back(line->getSpeaker(), line->getText());
    EXPECT_THAT(read, ElementsAre(std::pair{"ミア", "さま"}, std::pair{"", "Y"}, std::pair{"a", "b"}));
    EXPECT_TRUE(LayerDebugJuvard::getSceneHistoryModel("").empty());

    // Clears the popup that the bench opened with, so that the one found below can only come from
    // testTouch2.
    for (Popup* popup : popups()) popup->removeFromParent();
    juvard->testTouch2(nullptr);
    const std::vector<Popup*> opened = popups();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(allText(opened.front()), testing::HasSubstr("プレゼントを開けました!"));
    EXPECT_FALSE(opened.front()->isEnableCloseButton());
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DebugToolsTest, TheStoryParticlesComeInTurnAndThePreviewShowsWhatTheFileServerHolds) {
    auto* story = show(LayerDebugStoryParticle::create());
    std::vector<int> types;
    // There are seven types, so the eighth tap has to come back to 1.
    for (int taps = 0; taps < 8; ++taps) {
        tap(story->getChildren().back().get());
        step(1);
        types.push_back(story->getParticleType());
    }
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6, 7, 1));
    scene()->removeAllChildren();

    const auto tags = [](const engine::Node* layer) {
        std::set<int> found;
        for (const int tag : {LayerDebugParticle::kParticleTag, LayerDebugParticle::kBackgroundTag,
                              LayerDebugParticle::kCharacterTag}) {
            if (layer->getChildByTag(tag)) found.insert(tag);
        }
        return found;
    };
    const std::string route = std::string("/debug/") + LayerDebugParticle::kArchivePath;
    // The archive is refused at first: the preview must then show none of its three parts, keep
    // its one remaining child and report no error.
    server().serve(route, "", 404);
    auto* preview = show(LayerDebugParticle::create());
    step(1);
    EXPECT_TRUE(tags(preview).empty());
    EXPECT_EQ(preview->getChildrenCount(), 1);
    EXPECT_THAT(takeErrors(), IsEmpty());

    // From here the route answers with the archive in the build folder, so the content has to be
    // built before this test can pass.
    server().serve(route, engine::FileUtils::getStringFromFile(
                              (test::buildFolder() / "content/server/debug/engine/particle/particle.zip").string()));
    preview->reload();
    step(1);
    EXPECT_EQ(tags(preview), (std::set<int>{0, 1, 2}));
    const engine::Node* first = preview->getChildByTag(LayerDebugParticle::kParticleTag);
    preview->reload();
    // Has to stand before the step: a reload takes the old parts away at once, and the new ones
    // arrive only as time moves on.
    EXPECT_TRUE(tags(preview).empty());
    step(1);
    EXPECT_EQ(tags(preview).size(), 3u);
    EXPECT_NE(preview->getChildByTag(LayerDebugParticle::kParticleTag), first);
}

}  // namespace

namespace {

/// The development server in this process, on a content folder of the test's own.
class LiveLayoutTest : public DebugToolsTest {
protected:
    LiveLayoutTest()
        : game_(server::Options{.data = data_.path() / "accounts", .content = content_.path()}, server::Rules()),
          front_(game_) {
        // Binding comes before the thread starts, so the address is already known when the game is
        // pointed at it.
        address_ = front_.bind(0).value();
        thread_ = std::thread([this] { front_.serve(); });
        ServerAddresses::moveTo(address_);
    }
    // The order matters: the game is turned away from this server first, then serving is stopped,
    // and only then can the join return. A std::thread destroyed while still joinable would end
    // the whole process.
    ~LiveLayoutTest() override {
        ServerAddresses::moveTo("");
        front_.stop();
        thread_.join();
    }

    /// What the content builder would write for the layout: one text.
    void build(const std::string& path, const std::string& text) {
        const std::filesystem::path file = content_.path() / "masters" / path;
        // An output stream does not create missing folders, and without them the write would fail
        // silently.
        std::filesystem::create_directories(file.parent_path());
        // The text goes into the JSON as it is, so it must hold no quotation marks or backslashes.
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the server is next asked for it.
        std::ofstream(file) << R"({"parts": [{"type": "label", "fontSize": 24, "text": ")" << text << R"("}]})";
    }

    // Members are built in the order of their declaration: the folders come before the game server
    // that is given their paths, and the server before the front that refers to it.
    test::TempFolder data_;
    test::TempFolder content_;
    server::GameServer game_;
    server::HttpFront front_;
    std::string address_;
    std::thread thread_;
};

TEST_F(LiveLayoutTest, ALayoutBuiltAgainShowsOnTheBenchWithinTheReloadInterval) {
    build("layout/debug/friend_top.json", "一");
    auto* bench = show(engine::make<LayerDebugBrasko>());
    bench->testFriendTop();
    // The text must still be missing at 0.5 and present at 1.5, so the bench fetches the layout on
    // its interval and not at once.
    step(0.5);
    EXPECT_EQ(allText(bench).find("一"), std::string::npos);
    step(1);
    EXPECT_NE(allText(bench).find("一"), std::string::npos);

    build("layout/debug/friend_top.json", "二");
    // Slightly more than one interval, enough for the rebuilt file to be fetched. The old text
    // must also be gone, so the layout is replaced and not drawn over.
    step(1.1);
    EXPECT_EQ(allText(bench).find("一"), std::string::npos);
    EXPECT_NE(allText(bench).find("二"), std::string::npos);

    // A popup's layout is found under its whole path.
    build("popups/debug/wrong_id.json", "三");
    bench->testFriendSearchByID();
    step(1.5);
    EXPECT_NE(shownText().find("三"), std::string::npos);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace

namespace {

TEST_F(DebugToolsTest, OnAShortScreenTheMenuClosesUpToKeepEveryEntryInView) {
    auto* director = engine::Director::getInstance();
    const Size usual = director->getVisibleSize();
    // Set before the scene is built, so that the menu is laid out for the short screen from the
    // start.
    director->setFrameSize({640, 960});
    enterDebug();
    // The first and the last entry of the menu stand for the whole column, as the others lie
    // between them.
    for (const char* entry : {"Main", "Advance"}) {
        const Rect box = labelWith(scene(), entry)->getWorldBoundingBox();
        EXPECT_GE(box.minY(), 0) << entry;
        EXPECT_LE(box.maxY(), 960) << entry;
    }
    // The director is shared with the tests that follow, so the size is put back. The checks above
    // do not end the test when they fail, and this line is still reached.
    director->setFrameSize(usual);
}

}  // namespace
