/*
 * Checks how a layout's spots become positions, sizes, scales and insets of nodes that the test
 * has built itself. A test writes the layout to a file, adds the parts to a parent and gives
 * arrange the path with pairs of tag and node; the tag picks the spot. spotRect and partPicture
 * read the same kind of file without needing a node. Places depend on the parent's size, or on a
 * frame if one is given, so the size has to be set before arrange is called.
 */
#include "BaseClasses/Arrangement.h"

#include "BaseClasses/UIGenerator.h"
#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"
#include "tests/popups/PopupsTest.h"

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ArrangementTest = PopupsTest;

// As the builder writes a layout of spots with no size: places stay as written, for the game to work out.
constexpr char kRow[] = R"({"parts": [
    {"type": "node", "tag": 1, "x": 5, "y": 0.5, "ax": 0, "ay": 0.5},
    {"type": "node", "tag": 2, "x": -70, "y": -10, "ax": 1, "ay": 1},
    {"type": "node", "tag": 3, "x": 1, "y": 20, "ax": 0.5, "ay": 0.5, "width": 0.5, "height": -30},
    {"type": "node", "tag": 4, "x": 0.5, "y": 0.5, "dx": -150, "dy": 20, "ax": 0.5, "ay": 0.5},
    {"type": "node", "tag": 5, "x": 0.5, "y": 0.5, "ax": 0.5, "ay": 0.5, "width": 1, "height": 1, "dwidth": 40,
     "dheight": 150}
]})";

// Nothing is remembered between two calls: a part follows its parent's new size once arrange runs
// again.
TEST_F(ArrangementTest, PlacesEachPartByItsParentAsItIsNowAndAgainWhenItGrows) {
    const std::string path = writeFile("layout/row.json", kRow);
    const RefPtr row = Node::create();
    row->setContentSize({600, 100});
    Node* left = Node::create();
    Node* corner = Node::create();
    Node* plate = Node::create();
    for (Node* part : {left, corner, plate}) row->addChild(part);

    // Packs the corner's anchor and the plate's size into vectors too, so that one list comparison
    // covers everything that arrange sets here.
    const auto arranged = [&] {
        arrange(path, {{1, left}, {2, corner}, {3, plate}});
        return std::vector<Vec2>{left->getPosition(), corner->getPosition(), plate->getPosition(),
                                 corner->getAnchorPoint(),
                                 Vec2(plate->getContentSize().width, plate->getContentSize().height)};
    };
    // A fraction up to 1 is a share of the parent, a larger number is points, and a negative one
    // counts back from the far edge. In a row of 600 by 100, y 0.5 gives 50, x -70 gives 530, x 1
    // gives 600 and height -30 gives 70.
    EXPECT_THAT(arranged(), ElementsAre(Vec2(5, 50), Vec2(530, 90), Vec2(600, 20), Vec2(1, 1), Vec2(300, 70)));
    row->setContentSize({600, 240});
    // The height is now 240, so 0.5 gives 120, -10 gives 230 and the plate's -30 gives 210. The
    // plate's y of 20 is in points and stays.
    EXPECT_THAT(arranged(), ElementsAre(Vec2(5, 120), Vec2(530, 230), Vec2(600, 20), Vec2(1, 1), Vec2(300, 210)));
}

TEST_F(ArrangementTest, WithinAFramePlacesCountFromItsEdges) {
    const std::string path = writeFile("layout/framed.json", kRow);
    const RefPtr screen = Node::create();
    screen->setContentSize({640, 1136});
    Node* left = Node::create();
    Node* corner = Node::create();
    Node* plate = Node::create();
    for (Node* part : {left, corner, plate}) screen->addChild(part);
    Node* beside = Node::create();
    screen->addChild(beside);
    // The frame spans y from 100 to 1000, and the screen's own height of 1136 plays no part. The
    // middle is 100 + 450 = 550, and -10 from the top is 990. Tag 4 adds its distances afterwards:
    // 320 - 150 = 170 and 550 + 20 = 570.
    arrange(path, {{1, left}, {2, corner}, {3, plate}, {4, beside}}, Rect{0, 100, 640, 900});
    EXPECT_EQ(beside->getPosition(), Vec2(170, 570));
    EXPECT_EQ(left->getPosition(), Vec2(5, 550));
    EXPECT_EQ(corner->getPosition(), Vec2(570, 990));
    EXPECT_EQ(plate->getPosition(), Vec2(640, 120));
    EXPECT_EQ(plate->getContentSize(), Size(320, 870));
}

// A spot with width 100 and height 0 fixes the label's width and lets the height follow the text.
// A spot with a wrap instead limits the lines, and the label ends up as wide as the longest of
// them.
TEST_F(ArrangementTest, ATextWrapsInItsSpotsSizeOrAtItsWrap) {
    const std::string path = writeFile("layout/text.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 10, "y": 0.5, "ax": 0, "ay": 0.5, "width": 100, "height": 0},
        {"type": "node", "tag": 2, "x": 10, "y": 0.5, "ax": 0, "ay": 0.5, "wrap": 110}
    ]})");
    const RefPtr row = Node::create();
    row->setContentSize({600, 100});
    const auto text = [&] {
        auto* label = engine::Label::createWithTTF(FontUtils::getConfig(20, FontUtils::FontType::Bold),
                                                   "ごきげんよう、お元気ですか。今日もいい天気ですね。");
        row->addChild(label);
        return label;
    };
    engine::Label* boxed = text();
    engine::Label* wrapped = text();
    arrange(path, {{1, boxed}, {2, wrapped}});
    EXPECT_EQ(boxed->getContentSize().width, 100);
    EXPECT_GT(boxed->getContentSize().height, 40) << "wrapped onto several lines";
    EXPECT_EQ(boxed->getPosition(), Vec2(10, 50));
    // As wide as its longest line, short of the wrap.
    EXPECT_LT(wrapped->getContentSize().width, 110);
    EXPECT_GT(wrapped->getContentSize().height, 40);
}

TEST_F(ArrangementTest, ANinePatchStretchesAtItsSpotsInsets) {
    const std::string path = writeFile("layout/patch.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 0, "y": 0, "ax": 0, "ay": 0, "width": 300, "height": 90,
         "capinsets_x": 74, "capinsets_y": 50, "capinsets_width": 5, "capinsets_height": 5},
        {"type": "node", "tag": 2, "x": 0, "y": 0, "ax": 0, "ay": 0}
    ]})");
    const RefPtr row = Node::create();
    auto* balloon = engine::make<engine::NinePatch>();
    auto* plain = engine::make<engine::NinePatch>();
    // Insets set beforehand show whether a spot without them overwrites the part's own values.
    plain->setCapInsets({1, 2, 3, 4});
    row->addChild(balloon);
    row->addChild(plain);
    arrange(path, {{1, balloon}, {2, plain}});
    EXPECT_EQ(balloon->getCapInsets(), Rect(74, 50, 5, 5));
    EXPECT_EQ(balloon->getContentSize(), Size(300, 90));
    EXPECT_EQ(plain->getCapInsets(), Rect(1, 2, 3, 4)) << "a spot without insets leaves them";
}

TEST_F(ArrangementTest, APartTakesItsSpotsScaleAndKeepsItsOwnWhereTheSpotGivesNone) {
    const std::string path = writeFile("layout/marks.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 6, "y": 100, "ax": 0, "ay": 0.5, "scale": 0.65},
        {"type": "node", "tag": 2, "x": 20, "y": -5, "ax": 0.5, "ay": 0.5}
    ]})");
    const RefPtr row = Node::create();
    row->setContentSize({560, 120});
    Node* scaled = Node::create();
    Node* kept = Node::create();
    for (Node* part : {scaled, kept}) row->addChild(part);
    kept->setScale(0.7f);
    arrange(path, {{1, scaled}, {2, kept}});
    EXPECT_FLOAT_EQ(scaled->getScale(), 0.65f);
    EXPECT_FLOAT_EQ(kept->getScale(), 0.7f);
    // A negative place counts from the parent's top: 120 - 5 = 115. Keeping its own scale does not
    // stop the part from being placed.
    EXPECT_EQ(kept->getPosition(), Vec2(20, 115));
}

// The gauge is 50 high and drawn at twice that, with its top at 400, so its drawn bottom edge lies
// at 300. The note's y of -10 counts from that edge and gives 290. Measuring the unscaled height
// would put the note at 340, over the gauge.
TEST_F(ArrangementTest, APartTakesItsSpotsScaleAndASiblingHangsFromItsScaledEdge) {
    const std::string path = writeFile("layout/scaled.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 0, "y": 1, "ax": 0, "ay": 1, "scale_x": 0.5, "scale_y": 2},
        {"type": "node", "tag": 2, "x": 0, "y": -10, "ax": 0, "ay": 1, "below": 1},
        {"type": "node", "tag": 3, "x": 0, "y": 0, "ax": 0, "ay": 0, "scale": 3}
    ]})");
    const RefPtr page = Node::create();
    page->setContentSize({600, 400});
    Node* gauge = Node::create();
    Node* note = Node::create();
    Node* mark = Node::create();
    for (Node* part : {gauge, note, mark}) page->addChild(part);
    gauge->setContentSize({100, 50});
    note->setScale(0.7f);
    arrange(path, {{1, gauge}, {2, note}, {3, mark}});
    EXPECT_EQ(Vec2(gauge->getScaleX(), gauge->getScaleY()), Vec2(0.5f, 2));
    EXPECT_EQ(note->getPosition(), Vec2(0, 400 - 100 - 10)) << "under the gauge as tall as it is drawn";
    EXPECT_EQ(note->getScaleX(), 0.7f) << "a spot without a scale leaves the part's own";
    EXPECT_EQ(mark->getScaleY(), 3);
}

TEST_F(ArrangementTest, ASpotsRectIsWhereItsPartWouldLie) {
    const std::string path = writeFile("layout/holes.json", kRow);
    const Rect content{0, 100, 640, 900};
    EXPECT_EQ(spotRect(path, 2, content), Rect(570, 990, 0, 0));
    // The anchor is taken off the place to get the lower left corner. The size is 320 by 870 and
    // the anchor point lies at (640, 120), so the corner is at 640 - 160 = 480 and 120 - 435 =
    // -315.
    EXPECT_EQ(spotRect(path, 3, content), Rect(480, -315, 320, 870));
    EXPECT_EQ(spotRect(path, 4, content).origin, Vec2(170, 570));
    // A frame round the content and a distance more.
    EXPECT_EQ(spotRect(path, 5, content), Rect(-20, 25, 680, 1050));
}

// A sibling's edge replaces the parent's as the origin, so the order of the pairs matters: a part
// comes after the one it refers to. The title's top is at 390 and its bottom at 360, so the name's
// top is at 360 - 20 = 340. The mark starts 5 after the name's right edge at 150, and its bottom
// stands on the name's top.
TEST_F(ArrangementTest, PlacesAPartByTheEdgeOfASiblingArrangedBeforeIt) {
    const std::string path = writeFile("layout/stack.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 100, "y": -10, "ax": 0, "ay": 1},
        {"type": "node", "tag": 2, "x": 100, "y": -20, "ax": 0, "ay": 1, "below": 1},
        {"type": "node", "tag": 3, "x": 5, "y": 0, "ax": 0, "ay": 0, "after": 2, "above": 2}
    ]})");
    const RefPtr page = Node::create();
    page->setContentSize({600, 400});
    Node* title = Node::create();
    Node* name = Node::create();
    Node* mark = Node::create();
    for (Node* part : {title, name, mark}) page->addChild(part);
    title->setContentSize({80, 30});
    name->setContentSize({50, 40});
    arrange(path, {{1, title}, {2, name}, {3, mark}});
    EXPECT_EQ(name->getPosition(), Vec2(100, 340));
    EXPECT_EQ(mark->getPosition(), Vec2(155, 340));
    // Tag 2 is not among the pairs this time. The mark refers to it twice, by "after" and by
    // "above", and each reference logs its own error.
    arrange(path, {{1, title}, {3, mark}});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("by tag 2"), HasSubstr("by tag 2")));
}

// Either half of a pair may be missing: tag 9 has no spot in the layout, tag 1 has a spot but no
// node. Both are logged in the order given, and the part without a spot stays where it was.
TEST_F(ArrangementTest, SkipsAndLogsAPartWithoutASpotOrWithoutANode) {
    const std::string path = writeFile("layout/row2.json", kRow);
    const RefPtr row = Node::create();
    Node* part = Node::create();
    row->addChild(part);
    part->setPosition(7, 7);
    arrange(path, {{9, part}, {1, nullptr}});
    EXPECT_EQ(part->getPosition(), Vec2(7, 7));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("tag 9"), HasSubstr("tag 1")));
}

TEST_F(ArrangementTest, APartsPictureComesFromItsSpotAndANamelessSpotIsLogged) {
    const std::string path = writeFile("layout/pictures.json", R"({"parts": [
        {"type": "node", "tag": 1, "x": 5, "y": 5, "imageName": "a/dot.png"},
        {"type": "node", "tag": 2, "x": 5, "y": 5}
    ]})");
    // The witness has to exist before the pictures are asked for, since it records what is taken
    // while it lives.
    const UIGenerator::Witness witness;
    EXPECT_EQ(partPicture(path, 1), "a/dot.png");
    // Tag 2 has a spot without a picture name and tag 3 has no spot at all. Both give an empty
    // name and one error.
    EXPECT_EQ(partPicture(path, 2), "");
    EXPECT_EQ(partPicture(path, 3), "");
    // What a screen being built took is held against what it decoded ahead; a picture that is not there, is not.
    EXPECT_THAT(witness.pictures(), ElementsAre("a/dot.png"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("by tag 2"), HasSubstr("by tag 3")));
}

}  // namespace
