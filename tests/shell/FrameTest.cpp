/*
 * Checks what surrounds the game's screens: the loading overlay's progress, the status strip and
 * the marks on the navigation bar. Each test changes the overlay, the user or the models, has the
 * widget refresh itself and then reads the outcome from its tree of nodes. The helpers walk that
 * tree recursively and go by picture paths and label texts, so the tests depend on file names but
 * not on where in the tree a node hangs.
 */
#include "App/GlobalNavigation.h"
#include "App/LayerLoading.h"
#include "App/StatusArea.h"
#include "Models/Tutorial/TutorialProgressModel.h"
#include "engine/text/Label.h"
#include "tests/shell/ShellTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The nodes below `root`, itself included, whose picture's path ends in `ending`.
std::vector<engine::Node*> showing(engine::Node* root, const std::string& ending) {
    // Visibility is not asked, so hidden nodes are found too. A count taken with this tells
    // whether a node is in the tree at all, which visiblePictures cannot tell.
    engine::NodeDescription description;
    root->describe(description);
    std::vector<engine::Node*> found;
    if (description.image.ends_with(ending)) found.push_back(root);
    for (engine::Node* child : root->getChildren()) {
        const std::vector<engine::Node*> below = showing(child, ending);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The pictures of what is visible below `root`.
std::vector<std::string> visiblePictures(const engine::Node* root) {
    // A hidden node ends the walk for its whole subtree, because a child that is itself visible is
    // still not drawn under a hidden parent.
    if (!root->isVisible()) return {};
    engine::NodeDescription description;
    root->describe(description);
    std::vector<std::string> pictures;
    if (!description.image.empty()) pictures.push_back(description.image);
    for (const engine::Node* child : root->getChildren()) {
        const std::vector<std::string> below = visiblePictures(child);
        pictures.insert(pictures.end(), below.begin(), below.end());
    }
    return pictures;
}

// Depth first, the first label whose text ends in a percent sign, hidden or not; null if there is
// none, which the caller must check.
engine::Label* findPercentage(engine::Node* root) {
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString().ends_with('%')) return label;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Label* label = findPercentage(child)) return label;
    }
    return nullptr;
}

class Frame : public ShellTest {
protected:
    StatusArea* strip() { return shell()->getCommonLayer()->getStatusArea(); }
};

TEST_F(Frame, TheLoadingHeartFillsWithTheBytesAndEmptiesWhenItsProgressGoes) {
    const RefPtr<LayerLoading> overlay = LayerLoading::create({640, 960}, LoadingType::Character);
    overlay->showProgress(true);
    engine::Label* percentage = findPercentage(overlay);
    const std::vector<engine::Node*> covers = showing(overlay, "common_loading_normal_progress_heart.png");
    ASSERT_TRUE(percentage);
    // Exactly one, since everything below reads the cover through front().
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_TRUE(percentage->isVisible());
    EXPECT_EQ(covers.front()->getPosition().y, 0);

    struct Case {
        double done, total;
        const char* text;
        float coverY;
        bool isCoverShown;
    };
    // The cover's height is 190 times the share done: 50 of 200 gives 47.5 and 1 of 3 gives 63.3,
    // with the text cut to 33%. At the full share the cover is hidden, and 300 of 200 counts as
    // full instead of going on to 150% and 285.
    for (const Case& c : {Case{50, 200, "25%", 47.5f, true}, Case{1, 3, "33%", 190 / 3.0f, true},
                          Case{200, 200, "100%", 190, false}, Case{300, 200, "100%", 190, false}}) {
        SCOPED_TRACE(c.text);
        overlay->setProgress(c.done, c.total);
        EXPECT_EQ(percentage->getString(), c.text);
        EXPECT_FLOAT_EQ(covers.front()->getPosition().y, c.coverY);
        EXPECT_EQ(covers.front()->isVisible(), c.isCoverShown);
    }

    // The last case left the cover at 190 already. Half way moves it off that height first, so
    // that the 190 below has to come from hideProgress.
    overlay->setProgress(1, 2);
    overlay->hideProgress();
    EXPECT_FALSE(percentage->isVisible());
    EXPECT_EQ(covers.front()->getPosition().y, 190);
    EXPECT_TRUE(covers.front()->isVisible());
    overlay->hideWebView(false);
}

TEST_F(Frame, TheStatusStripShowsThePartnerAndChapterOrElseTheTutorialsProgress) {
    struct Case {
        int partner, chapter;
        const char* icon;
        const char* chapterIcon;
        const char* gold;
    };
    shell()->showStatusArea(false);
    // Partner 15 is expected under icon 0 and chapter 14 under the secret icon, while partner 4
    // and chapter 13 have icons of their own number. The gold differs in each case, so its text
    // tells whether the strip has changed yet.
    for (const Case& c : {Case{15, 13, "caracter_common_icon_0.png", "common_icon_story_13.png", "12000"},
                          Case{4, 14, "caracter_common_icon_4.png", "common_icon_story_secret.png", "13000"}}) {
        SCOPED_TRACE(c.partner);
        user()->setCharaId(c.partner);
        user()->setChapterSimple(c.chapter);
        user()->setPoint(-5);
        user()->setGold(std::stoi(c.gold));
        strip()->update(false);
        // A chapter or partner just reached is decoded first, and then the whole strip changes at once.
        EXPECT_THAT(allText(strip()), Not(HasSubstr(c.gold)));
        step(1);
        EXPECT_THAT(visiblePictures(strip()), Contains(HasSubstr(c.icon)));
        EXPECT_THAT(visiblePictures(strip()), Contains(HasSubstr(c.chapterIcon)));
        EXPECT_THAT(allText(strip()), HasSubstr("-5"));
        EXPECT_THAT(allText(strip()), HasSubstr(c.gold));
    }
    // Partner and chapter stay as the last case left them, so no picture has to be decoded and no
    // step is needed before the new gold shows.
    user()->setGold(14000);
    strip()->update(false);
    EXPECT_THAT(allText(strip()), HasSubstr("14000")) << "what is decoded shows at once";

    user()->setIsTutorialFinished(false);
    // Two steps of the tutorial in a row, to see that the second takes the place of the first. If
    // each update laid another plate over the strip, there would be three plates below and picture
    // 4 would still be found.
    ModelManager::getInstance()->getTutorialProgressModel()->setTutorialProgress(4);
    strip()->update(false);
    ModelManager::getInstance()->getTutorialProgressModel()->setTutorialProgress(5);
    strip()->update(false);
    EXPECT_EQ(showing(strip(), "common_status_plate.png").size(), 2u) << "the strip's own plate and one over it";
    EXPECT_EQ(showing(strip(), "tutorial_progress_5.png").size(), 1u);
    EXPECT_TRUE(showing(strip(), "tutorial_progress_4.png").empty());

    user()->setIsTutorialFinished(true);
    strip()->update(false);
    EXPECT_THAT(visiblePictures(strip()), Not(Contains(HasSubstr("tutorial_progress"))));
    // As showing also finds hidden nodes, a count of one means that the tutorial's plate has left
    // the tree and is not merely invisible.
    EXPECT_EQ(showing(strip(), "common_status_plate.png").size(), 1u);
}

TEST_F(Frame, TheEventAndSaleMarksGoWithTheirButtons) {
    GlobalNavigation* navigation = shell()->getCommonLayer()->getGlobalNavigation();
    // Reads the bar afresh at each call. A mark under a hidden parent is left out, as
    // visiblePictures does not go below one.
    const auto marks = [&] {
        std::vector<std::string> shown;
        for (const std::string& picture : visiblePictures(navigation)) {
            if (picture.find("_icon_") != std::string::npos) shown.push_back(picture);
        }
        return shown;
    };
    using enum GlobalNavigationButtonType;
    navigation->showGlobalNavigationButtonEnable(Event, false);
    navigation->showGlobalNavigationButtonEnable(Shop, true);
    EXPECT_THAT(marks(), Not(Contains(HasSubstr("icon_session"))));
    EXPECT_THAT(marks(), Not(Contains(HasSubstr("icon_sale")))) << "no set sale is on";

    test::ModelWorld::answer("combinedsaleList", R"({"combinedsale_list": [{"combinedsale_id": 2,
        "combinedsale_item_list": [{"item_id": 72, "status": 2}]}]})");
    // Shop was on already, but is set again after the answer: the test relies on this call, not on
    // the answer alone, to bring the bar up to date.
    navigation->showGlobalNavigationButtonEnable(Event, true);
    navigation->showGlobalNavigationButtonEnable(Shop, true);
    EXPECT_THAT(marks(), Contains(HasSubstr("icon_session")));
    EXPECT_THAT(marks(), Contains(HasSubstr("icon_sale")));
    // The sale is still on here, so the mark can go only because its button does.
    navigation->showGlobalNavigationButtonEnable(Shop, false);
    EXPECT_THAT(marks(), Not(Contains(HasSubstr("icon_sale"))));
}

}  // namespace
