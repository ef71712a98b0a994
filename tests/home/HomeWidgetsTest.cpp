/*
 * Checks the home screen's widgets by driving them through stepped or frozen time and reading the
 * resulting node tree: the stamina gauge, the newcomer countdown, the looping banner strip and My
 * Page as a whole. The banner tests build a strip from numbered pictures, so the order of its
 * pages can be read back from the image names. The My Page tests put the layer into the shell and
 * find its nodes by picture or by type. User flags and prepared answers that bear on the arrival
 * have to be set before arrive() runs.
 */
#include "BaseClasses/Buttons/KRTButton.h"
#include "Layers/Banner/Banner.h"
#include "Layers/Banner/PageControl.h"
#include "Layers/MiniGame/StaminaBar.h"
#include "Layers/MyPage/LayerMyPage.h"
#include "Layers/MyPage/TabViewAvatar.h"
#include "Layers/Newcomer/LayerNewcomerTop.h"
#include "Models/Newcomer/NewcomerModelManager.h"
#include "UtilClasses/ShownManager.h"
#include "engine/base/Clock.h"
#include "tests/popups/PopupsTest.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/ModelWorld.h"

namespace {

using testing::ElementsAre;

class HomeWidgets : public PopupsTest {
protected:
    // The test framework builds a new fixture for each test, so each one starts with its own
    // world.
    test::ModelWorld world;
};

// What the gauge shows at one moment: the visibility of its three parts and the width of the
// stretched middle one.
struct Gauge {
    bool left;
    bool middle;
    float width;
    bool right;
};

// Reads the parts by position, so it depends on the bar's first three children being left, middle
// and right in that order. A child inserted before them would shift every reading.
Gauge gaugeOf(const StaminaBar& bar) {
    const auto& parts = bar.getChildren();
    return {parts[0]->isVisible(), parts[1]->isVisible(), parts[1]->getContentSize().width, parts[2]->isVisible()};
}

TEST_F(HomeWidgets, TheStaminaGaugeFollowsEveryValueUpAndDown) {
    // The end pieces take one point each and the middle spreads the other 98 over 166 units, so
    // its width is (value - 2) * 166 / 98. At 50 that is 48 * 166 / 98, about 81.3. The right end
    // is expected at exactly 100; at 120 the middle grows to about 199.9 and the right end is
    // hidden.
    const std::pair<int, Gauge> steps[] = {
        {0, {false, false, 0, false}},
        {1, {true, false, 0, false}},
        {50, {true, true, 48 * 166.f / 98, false}},
        {100, {true, true, 166, true}},
        {80, {true, true, 78 * 166.f / 98, false}},
        {120, {true, true, 118 * 166.f / 98, false}},
        {0, {false, false, 0, false}},
    };
    // One bar goes through all the steps, so the later ones also prove that parts are hidden
    // again: 100 to 80 drops the right end, and the closing 0 clears everything.
    RefPtr<StaminaBar> bar = StaminaBar::create(0);
    for (const auto& [value, expected] : steps) {
        bar->updateLayout(value);
        const Gauge shown = gaugeOf(*bar);
        EXPECT_EQ(shown.left, expected.left) << value;
        EXPECT_EQ(shown.middle, expected.middle) << value;
        // A hidden middle part may keep any width, so the zeros in the table are not compared.
        if (expected.middle) {
            EXPECT_FLOAT_EQ(shown.width, expected.width) << value;
        }
        EXPECT_EQ(shown.right, expected.right) << value;
    }
}

TEST_F(HomeWidgets, TheNewcomerPeriodShowsItsEndUntilTheLastTwoDays) {
    constexpr long kStart = 1'000'000, kTwoWeeks = 14 * 24 * 3600;
    // Elapsed seconds since the start, with the expected text. With 172,801 seconds left the end
    // date is shown, and with exactly 172,800 the countdown takes over at 48 hours. 3,661 seconds
    // left read as 1 hour 1 minute, the odd second being dropped, and a period that ended 5,000
    // seconds ago stays at zero instead of going negative.
    const std::pair<long, std::string> cases[] = {
        {kTwoWeeks - 172'800 - 1, "%d月%d日 %02d:%02dまで"},
        {kTwoWeeks - 172'800, "残りあと48時間0分"},
        {kTwoWeeks - 3'661, "残りあと1時間1分"},
        {kTwoWeeks + 5'000, "残りあと0時間0分"},
    };
    for (const auto& [elapsed, expected] : cases) {
        engine::Clock::freezeAt(kStart + elapsed);
        const std::string text = LayerNewcomerTop::getTimeLimitText(kStart);
        // A leading percent sign marks the case whose text is a date. Only its ending is compared,
        // which keeps the test independent of how the start time falls in the calendar.
        if (expected.starts_with("%")) {
            EXPECT_TRUE(text.ends_with("まで")) << text;
        } else {
            EXPECT_EQ(text, expected);
        }
    }
}

class BannerLoop : public HomeWidgets {
protected:
    /// A strip of banners that differ by their pictures, which are the first ones of the sample world.
    RefPtr<Banner> strip(int count) {
        // Numbers start at 1 because bannerOf() uses 0 for "no banner". The models are appended to
        // the fixture's list, so a second call in the same test would add to the first strip's
        // banners.
        for (int id = 1; id <= count; ++id) {
            auto* model = engine::make<BannerModel>();
            model->setBannerID(id);
            model->setImage(engine::format("banner_%d.png", id));
            models_.emplace_back(model);
        }
        return Banner::createWithBannerList(models_, 1);
    }
    // Looks at direct children only and gives null when none of them is a page view.
    static BannerPageView* viewOf(Banner* strip) {
        for (engine::Node* child : strip->getChildren()) {
            if (auto* view = dynamic_cast<BannerPageView*>(child)) return view;
        }
        return nullptr;
    }
    /// The banner of each page, by the number in its picture.
    static std::vector<int> pages(BannerPageView* view) {
        std::vector<int> banners;
        for (int page = 0; page < view->getPageCount(); ++page) banners.push_back(bannerOf(view->getPage(page)));
        return banners;
    }

private:
    // Searches depth first and returns the number in the first banner picture found, or 0 if there
    // is none. For "banner_2.png" the text after the seven characters of the prefix is "2.png",
    // and stoi stops at the dot and yields 2.
    static int bannerOf(const engine::Node* node) {
        engine::NodeDescription description;
        node->describe(description);
        if (const auto at = description.image.find("banner_"); at != std::string::npos) {
            return std::stoi(description.image.substr(at + 7));
        }
        for (const engine::Node* child : node->getChildren()) {
            if (const int banner = bannerOf(child)) return banner;
        }
        return 0;
    }

    RefList<BannerModel> models_;
};

// The view holds five pages and rests on the middle one, index 2. After a turn settles, the pages
// are dealt out anew around the current banner, so there are two neighbours on either side again.
TEST_F(BannerLoop, FivePagesKeepTheCurrentBannerInTheMiddleWhicheverWayItTurns) {
    const RefPtr<Banner> banners = strip(3);
    scene()->addChild(banners);
    BannerPageView* view = viewOf(banners);
    ASSERT_TRUE(view);
    // Banner 1 is in the middle at first. Its neighbours wrap around the three banners, which is
    // why 2 and 3 appear twice.
    EXPECT_THAT(pages(view), ElementsAre(2, 3, 1, 2, 3));

    // The second of stepping lets the scroll finish, because the pages are rearranged only after
    // the turn.
    const auto turnTo = [&](int page) {
        view->scrollToPage(page);
        step(1);
    };
    // Page 1 holds banner 3, whose layer index is 2 since layers count from zero. The page index
    // is back at 2 afterwards, as banner 3 has moved to the middle.
    turnTo(1);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_THAT(pages(view), ElementsAre(1, 2, 3, 1, 2));
    // Two turns forward go from banner 3 past the end to 1 and then to 2, so the layer index ends
    // at 1.
    turnTo(3);
    turnTo(3);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 1);
    EXPECT_THAT(pages(view), ElementsAre(3, 1, 2, 3, 1));
}

TEST_F(BannerLoop, ItTurnsByItselfOnlyWhileNoFingerRestsOnIt) {
    const RefPtr<Banner> banners = strip(2);
    scene()->addChild(banners);
    BannerPageView* view = viewOf(banners);
    // Long enough for one automatic turn but too short for two.
    step(6.5);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 1);

    const engine::Vec2 finger = view->getWorldBoundingBox().center();
    touchDown(finger);
    step(10);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 1);
    touchUp(finger);
    // The wait starts afresh when the finger lifts: 5 seconds after release nothing has moved, and
    // the turn has come by 6.5 seconds. With two banners it wraps back to index 0.
    step(5);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 1);
    step(1.5);
    EXPECT_EQ(view->getCurrentBannerLayerIndex(), 0);
}

TEST_F(BannerLoop, ASingleBannerNeitherTurnsNorShowsDots) {
    const RefPtr<Banner> banners = strip(1);
    scene()->addChild(banners);
    BannerPageView* view = viewOf(banners);
    EXPECT_THAT(pages(view), ElementsAre(1));
    // Longer than the 6.5 seconds in which a strip of two has already turned.
    step(7);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    for (const engine::Node* child : view->getChildren()) EXPECT_FALSE(dynamic_cast<const KRTButton*>(child));
    for (const engine::Node* child : banners->getChildren()) {
        if (dynamic_cast<const PageControl*>(child)) {
            EXPECT_EQ(child->getChildrenCount(), 0);
        }
    }
}

class MyPage : public ShellTest {
protected:
    /// The first node that shows this picture.
    static engine::Node* showing(engine::Node* root, const std::string& picture) {
        engine::NodeDescription description;
        root->describe(description);
        if (description.image.ends_with(picture)) return root;
        for (engine::Node* child : root->getChildren()) {
            if (engine::Node* inside = showing(child, picture)) return inside;
        }
        return nullptr;
    }
    // Also null when the first node with the picture is not itself a button.
    static KRTButton* button(engine::Node* root, const std::string& picture) {
        return dynamic_cast<KRTButton*>(showing(root, picture));
    }
    template <class T>
    static T* find(engine::Node* root) {
        if (auto* found = dynamic_cast<T*>(root)) return found;
        for (engine::Node* child : root->getChildren()) {
            if (T* inside = find<T>(child)) return inside;
        }
        return nullptr;
    }
    /// Replaces the stack with My Page and waits until it is shown.
    LayerMyPage* arrive(const VariantMap& arguments = {}) {
        shell()->replaceLayerAsRootLayer(LayerType::MyPage, arguments);
        for (int frames = 0; frames < 100; ++frames) {
            if (!shell()->isChanging() && shell()->getCurrentMainLayer()->getLayerType() == LayerType::MyPage) break;
            step(0.05);
        }
        auto* home = dynamic_cast<LayerMyPage*>(shell()->getCurrentMainLayer());
        EXPECT_TRUE(home) << "My Page never arrived";
        return home;
    }
};

TEST_F(MyPage, OnTheWayHomeDuringTheTutorialTheButtonsOpenHalfASecondLater) {
    user()->setIsTutorialFinished(false);
    // The server's flags are crossed: the gacha's opens the mini game.
    user()->setGachaButtonFlg(true);
    user()->setMinigameButtonFlg(false);
    ASSERT_TRUE(arrive({{"tutorialStatus", 2}}));
    KRTButton* miniGame = button(shell(), "mypage_button_minigame_center.png");
    KRTButton* gacha = button(shell(), "mypage_button_gacha_center.png");
    ASSERT_TRUE(miniGame && gacha);
    EXPECT_FALSE(miniGame->isTouchEnable());
    EXPECT_FALSE(gacha->isTouchEnable());

    // Both buttons refuse touches on arrival. After the delay each follows the other's flag: the
    // gacha flag is true, so the mini game opens, while the false mini game flag leaves the gacha
    // button grey.
    step(0.6);
    EXPECT_TRUE(miniGame->isTouchEnable());
    EXPECT_EQ(miniGame->getColor(), engine::color::kWhite);
    EXPECT_FALSE(gacha->isTouchEnable());
    EXPECT_EQ(gacha->getColor(), engine::color::kGray);
}

TEST_F(MyPage, TheAvatarTabTogglesTheIconsAndARefreshForgetsAnOldRankIn) {
    user()->setRankInFlg(true);
    // With this and the news marked as seen, no popup covers the page, which the taps below depend
    // on.
    user()->setIsNewcomer(false);
    // Today's news have been seen.
    UserConfig::getInstance()->setNewsViewLatestTime(user()->getServerTime());
    LayerMyPage* home = arrive();
    ASSERT_THAT(popups(), testing::IsEmpty());
    ASSERT_TRUE(home);
    auto* box = find<Presentbox>(home);
    // The notice is the button that holds its label.
    engine::Node* label = showing(home, "mypage_icon_rank_in.png");
    ASSERT_TRUE(box && label);
    engine::Node* rankIn = label->getParent();
    // The notice is given time to appear before its visibility is checked; the same wait follows
    // the second tap.
    step(1.5);
    EXPECT_TRUE(rankIn->isVisible());

    const engine::Vec2 avatar = find<TabViewAvatar>(home)->getWorldBoundingBox().center();
    tap(avatar);
    step(0.5);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(rankIn->isVisible());
    tap(avatar);
    step(1.5);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(rankIn->isVisible());

    // Records the rank-in as shown and then withdraws the flag. didUseItem() triggers the refresh,
    // which has to hide the notice and drop the record as well, so the flag must change before
    // that call.
    ShownManager::getInstance()->add(ShownManager::ShownType::RankIn, 1);
    user()->setRankInFlg(false);
    home->didUseItem(ItemLv::Other, ItemLv2::Any);
    EXPECT_FALSE(rankIn->isVisible());
    EXPECT_FALSE(ShownManager::getInstance()->isShown(ShownManager::ShownType::RankIn, 1));
}

TEST_F(MyPage, CampaignPresentsThatTheMastersLackLetTheGreetingsGoOn) {
    UserConfig::getInstance()->setNewsViewLatestTime(user()->getServerTime());
    // The answers are prepared before arrival, because the greetings send their requests on the
    // way in. Present 999999 has no entry in the masters, and the chain must get past it.
    test::ModelWorld::answer("roundCampaignStatus", R"({"cpn_id": 1, "today_get_present_flg": 0})");
    test::ModelWorld::answer("friendRequest", R"({"newcomer_mission_list": [{"newcomer_mission_id": 3}]})");
    serve(R"({"campaignLogin": {"cpn_id": 1, "present_list": [{"present_mst_id": 999999}]},
              "roundCampaignStatus": {"cpn_id": 1, "today_get_present_flg": 1}})");
    ASSERT_TRUE(arrive());
    EXPECT_THAT(sent(), testing::Contains(testing::HasSubstr("campaignLogin")));
    // The last greeting, the newcomer achievements, has been reached.
    const NewcomerCheckModel* check = ModelManager::getInstance()->getNewcomerModelManager()->getNewcomerCheckModel();
    EXPECT_THAT(check->getAchievedNewcomerIdList(), testing::IsEmpty());
}

}  // namespace
