/*
 * Builds node trees from small JSON layouts and compares the classes, places, sizes and texts that
 * come out with values worked out by hand. The fixture writes two pictures, and layout() wraps a
 * test's parts into a file whose path goes to create(), addByJSON() or picturesNamedIn(). The
 * tests then find the nodes by the tags they gave in the layout. ~PopupsTest fails on an error or
 * a missing file still on record, so a test that expects some has to take them before it ends.
 */
#include "BaseClasses/UIGenerator.h"

#include "BaseClasses/BaseLabel.h"
#include "BaseClasses/Buttons/ButtonToggle.h"
#include "BaseClasses/Buttons/ButtonWithData.h"
#include "BaseClasses/Buttons/KRTButton.h"
#include "BaseClasses/Buttons/NinePatchButtonToggle.h"
#include "BaseClasses/ExpandTouchableSprite.h"
#include "BaseClasses/ThumbnailSprite.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "tests/popups/PopupsTest.h"
#include "tests/support/LocalWebServer.h"

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class UIGeneratorTest : public PopupsTest {
protected:
    UIGeneratorTest() {
        writePicture("a.png", 60, 30);
        writePicture("b.png", 90, 45);
    }

    // `parts` is the inside of the array, without its brackets. `root` goes in before it as it
    // stands, so it has to end with its own comma. The file name is the same at each call: a new
    // layout replaces the last, so build from a path before asking for another.
    static std::string layout(const std::string& parts, const std::string& root = {}) {
        return writeFile("layout/test.json", "{" + root + R"("parts": [)" + parts + "]}");
    }
};

// True for a class derived from T as well, so is<Node> takes any node. A null node gives false, so
// a part that was not built fails its case.
template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node);
}

TEST_F(UIGeneratorTest, MakesEachTypeByNameOrNumber) {
    // A type is a name, a number or a number in quotes, and 2.7 counts as 2, a label. Case matters
    // in names: LABEL builds nothing, and since the test takes no errors, it must not log one
    // either.
    const std::pair<std::string, bool (*)(const Node*)> kCases[] = {
        {R"("node")", is<Node>},
        {R"("image")", is<BaseSprite>},
        {R"("label")", is<BaseLabel>},
        {R"("2")", is<BaseLabel>},
        {"2.7", is<BaseLabel>},
        {"3", is<KRTButton>},
        {"4", is<ButtonToggle>},
        {"5", is<engine::NinePatch>},
        {"6", is<NinePatchTouchableSprite>},
        {"7", is<KRTButton>},
        {"8", is<ASyncSprite>},
        {"9", is<NinePatchButtonToggle>},
        {R"("touchable_image")", is<TouchableSprite>},
        {R"("expand_touchable_sprite")", is<ExpandTouchableSprite>},
        {R"("thumbnail_image")", is<ThumbnailSprite>},
        {R"("item_thumbnail_image")", is<BaseSprite>},
        {R"("LABEL")", [](const Node* node) { return node == nullptr; }},
    };
    for (const auto& [type, isRight] : kCases) {
        // The part carries the keys that the different types read, so that the type alone decides
        // what is made.
        auto* ui =
            UIGenerator::create(layout(R"({"tag": 5, "imageName": "a.png", "imgNormal": "a.png", "imgOff": "a.png",
            "fontSize": 20, "size_width": 80, "size_height": 40, "data": {"id": 4}, "type": )" +
                                       type + "}"));
        EXPECT_TRUE(isRight(ui->getChildByTag(5))) << type;
        // Types 3 and 7 both make a KRTButton, but just 7 is listed with its data: the comparison
        // gives 1 for it and 0 for the others.
        ASSERT_EQ(ui->getButtonWithDataVector().size(), type == "7") << type;
        if (type == "7") {
            EXPECT_EQ(getInt(ui->getButtonWithDataVector()[0]->getButtonData(), "id"), 4);
        }
    }
}

TEST_F(UIGeneratorTest, ResolvesPlaces) {
    // A positive x up to 1 is a fraction of the parent's width, or of the changeable 600 at the
    // top level: 0.5 gives 300 there and 150 in the parent 300 wide. Above 1 it is a plain
    // distance, so 1.5 stays 1.5. A negative x counts back from the changeable width even inside
    // the parent: 600 - 20 = 580 for both. dx is added last, as in 600 * 0.5 - 30 = 270.
    const struct {
        const char* x;
        int dx;
        float atTopLevel, inParent;
    } kCases[] = {{"0.5", 0, 300, 150},      {"-20", 0, 580, 580},   {"1", 0, 600, 300},  {"1.5", 0, 1.5, 1.5},
                  {"-0.5", 0, 599.5, 599.5}, {"0.5", -30, 270, 120}, {"-20", 5, 585, 585}};
    for (const auto& c : kCases) {
        auto* ui =
            UIGenerator::create(layout(engine::format(R"({"type": "node", "tag": 1, "width": 300, "x": %s, "dx": %d},
            {"type": "image", "imageName": "a.png", "tag": 2, "parent": 1, "x": %s, "dx": %d})",
                                                      c.x, c.dx, c.x, c.dx)),
                                withChangeableSize({600, 400}));
        EXPECT_EQ(findByTag(ui, 1)->getPositionX(), c.atTopLevel) << c.x;
        EXPECT_EQ(findByTag(ui, 2)->getPositionX(), c.inParent) << c.x;
        EXPECT_EQ(findByTag(ui, 2)->getAnchorPoint(), anchor::kBottomLeft);
    }
}

TEST_F(UIGeneratorTest, PopupLayoutHangsOnItsBackgroundUnlessBuiltIntoATarget) {
    const std::string path = layout(R"({"type": 1, "imageName": "b.png", "tag": 1000},
        {"type": 5, "imageName": "a.png", "tag": 1, "size_width": 1, "size_height": 0.2, "y": -5})",
                                    R"("isPopup": 1,)");
    // The part is measured by the background, b.png at 90x45: it is 90 wide and 45 * 0.2 = 9 high,
    // and its y is 45 - 5 = 40.
    auto* ui = UIGenerator::create(path);
    EXPECT_EQ(findByTag(ui, 1)->getParent()->getTag(), 1000);
    EXPECT_EQ(findByTag(ui, 1)->getBoundingBox(), Rect(0, 40, 90, 9));

    Node* target = Node::create();
    target->setContentSize({200, 100});
    // Now the target's 200x100 counts, not the changeable 100x50: the part is 100 * 0.2 = 20 high
    // at 100 - 5 = 95, and hangs directly on the target.
    UIGenerator::addByJSON(target, path, withChangeableSize({100, 50}));
    EXPECT_EQ(target->getChildByTag(1)->getBoundingBox(), Rect(0, 95, 200, 20));
}

TEST_F(UIGeneratorTest, SizesANinePatchByFractionsOrShortOfTheChangeableSize) {
    // Against a target of 600x400, sizes up to 1 are fractions (600 * 0.5 = 300), larger ones are
    // taken as they are, even 620 that reaches past the target, and negative ones are what is left
    // over: 400 - 16 = 384.
    const struct {
        const char* size;
        Size made;
    } kCases[] = {{"\"size_width\": 0.5, \"size_height\": 1", {300, 400}},
                  {"\"size_width\": 620, \"size_height\": -16", {620, 384}},
                  {"\"size_width\": -100, \"size_height\": 30", {500, 30}}};
    for (const auto& c : kCases) {
        Node* target = Node::create();
        target->setContentSize({600, 400});
        UIGenerator::addByJSON(target,
                               layout(std::string(R"({"type": 5, "imageName": "a.png", "tag": 1, )") + c.size + "}"));
        EXPECT_EQ(target->getChildByTag(1)->getContentSize(), c.made) << c.size;
    }
}

TEST_F(UIGeneratorTest, FillsPlaceholdersInOrder) {
    auto* ui =
        UIGenerator::create(layout(R"({"type": 2, "tag": 1, "fontSize": 20, "text": "%PLACEHOLDER0%-%PLACEHOLDER2%"},
        {"type": 3, "tag": 2, "imgNormal": "a.png", "lblSize": 20, "lblText": "%PLACEHOLDER1%"})"),
                            withPlaceholders({"x%PLACEHOLDER1%", 300}));
    // Placeholder 0 goes in first and brings the text %PLACEHOLDER1% with it, which the next value
    // then fills: x300. There is no third value, so %PLACEHOLDER2% stays as written.
    EXPECT_EQ(textOf(ui, 1), "x300-%PLACEHOLDER2%");
    EXPECT_EQ(textOf(findByTag(ui, 2), UIGenerator::kCaptionTag), "300");
}

TEST_F(UIGeneratorTest, NamesThePicturesThatItsPartsShowThemselves) {
    const std::string path = layout(R"({"type": "image", "imageName": "a.png"},
        {"type": 3, "imgNormal": "b.png", "imgClicked": "b.png"}, {"type": "image", "imageName": "%PLACEHOLDER0%"},
        {"type": "item", "imageName": "a.png", "frameImage": "b.png"}, {"type": 2, "text": "a.png"})");
    // ElementsAre checks order and count: b.png, named for both states of the button, comes once,
    // and an unfilled placeholder is no picture.
    EXPECT_THAT(UIGenerator::picturesNamedIn(path), ElementsAre("a.png", "b.png"));
}

TEST_F(UIGeneratorTest, AContainerLaysItsPartsOutOnceTheyAreBuilt) {
    // a.png is 60x30 and b.png 90x45; parts are anchored at their bottom left unless they say otherwise.
    const struct {
        // The keys that make the container, put into its JSON as they stand.
        const char* container;
        Rect box;
        // `third` stays empty where the container gets two parts.
        Rect first, second, third;
    } kCases[] = {
        // Hung from the top; across, each keeps its place, a negative one from the column's own edge.
        {R"("type": "column", "width": 200, "height": 0, "ay": 1, "y": 300, "gap": 10)",
         {0, 205, 200, 95},
         {100, 65, 60, 30},
         {100, 0, 90, 45},
         {}},
        {R"("type": "column", "width": 200, "height": 200, "gap": 10)",
         {0, 0, 200, 200},
         {100, 170, 60, 30},
         {100, 105, 90, 45},
         {}},
        {R"("type": "row", "width": 0, "height": 100, "gap": 10)",
         {0, 0, 170, 100},
         {0, 5, 60, 30},
         {80, 5, 90, 45},
         {}},
        // Cells as large as the largest part, filled row by row, each part in the middle of its cell.
        {R"("type": "grid", "columns": 2, "gap_x": 10, "gap_y": 20)",
         {0, 0, 190, 110},
         {15, 72.5, 60, 30},
         {100, 65, 90, 45},
         {15, 7.5, 60, 30}},
    };
    // In the first column the second part's own gap of 20 replaces the column's 10, so the height
    // comes to 30 + 20 + 45 = 95, and hung by its top from 300 it starts at 205. Both parts land
    // at x 100: 200 * 0.5 and 200 - 100. Their y of 5 has no effect there, as their x has none in
    // the row, where the second starts at 60 + 20 = 80.
    for (const auto& c : kCases) {
        const bool isGrid = c.third.size.width > 0;
        auto* ui = UIGenerator::create(
            layout(std::string(R"({"type": 1, "imageName": "b.png", "tag": 1000}, {"tag": 1, )") + c.container +
                       R"(, "parts": [{"type": "image", "imageName": "a.png", "tag": 2, "x": 0.5, "y": 5},
                       {"type": "image", "imageName": "b.png", "tag": 3, "x": -100, "y": 5, "gap": 20})" +
                       (isGrid ? R"(, {"type": "image", "imageName": "a.png", "tag": 4})" : "") + "]}",
                   R"("isPopup": 1,)"),
            withChangeableSize({600, 400}));
        SCOPED_TRACE(c.container);
        Node* container = findByTag(ui, 1);
        // The lines below use the pointer, so a container that was not built has to end the test
        // here.
        ASSERT_TRUE(container);
        EXPECT_EQ(container->getParent()->getTag(), 1000);
        EXPECT_EQ(container->getBoundingBox(), c.box);
        EXPECT_EQ(findByTag(ui, 2)->getParent(), container);
        EXPECT_EQ(findByTag(ui, 2)->getBoundingBox(), c.first);
        EXPECT_EQ(findByTag(ui, 3)->getBoundingBox(), c.second);
        // Cells are 90x45, as b.png is. The upper row starts at 45 + 20 = 65, and a.png sits (90 -
        // 60) / 2 = 15 and (45 - 30) / 2 = 7.5 inside its cell, at 72.5 above and 7.5 below. The
        // parts' x, y and gap play no role.
        if (isGrid) {
            EXPECT_EQ(findByTag(ui, 4)->getBoundingBox(), c.third);
        }
    }
}

TEST_F(UIGeneratorTest, NamesThePicturesOfAContainersParts) {
    const std::string path = layout(R"({"type": "column", "parts": [{"type": "image", "imageName": "a.png"}]},
        {"type": "image", "imageName": "b.png"})");
    // The names come in the order of the layout, with a container's parts at the container's
    // place.
    EXPECT_THAT(UIGenerator::picturesNamedIn(path), ElementsAre("a.png", "b.png"));
}

TEST_F(UIGeneratorTest, LogsWhatIsBrokenAndBuildsTheRest) {
    auto* ui =
        UIGenerator::create(layout(R"(7, {"type": 5, "imageName": "gone.png"}, {"type": 6, "imageName": "gone.png"},
        {"type": "node", "parent": 44}, {"type": "node", "tag": 1, "x": 0.5})"));
    // One child is left of five parts. The last one still logs an error: its x is a fraction, and
    // create() was given no changeable size to take it of.
    EXPECT_EQ(ui->getChildrenCount(), 1);
    EXPECT_THAT(takeErrors(), testing::IsSupersetOf({HasSubstr("image_9patch"), HasSubstr("button_9patch"),
                                                     HasSubstr("ParentID"), HasSubstr("可変横幅")}));

    // A file cut short or absent gives an empty node rather than null, so callers can use the
    // result.
    EXPECT_EQ(UIGenerator::create(writeFile("layout/cut.json", R"({"parts": [{)"))->getChildrenCount(), 0);
    EXPECT_EQ(UIGenerator::create("layout/gone.json")->getChildrenCount(), 0);
    takeErrors();
}

TEST_F(UIGeneratorTest, LiveReloadFetchesFromTheLayoutServerWhileItsNodeLives) {
    test::LocalWebServer server;
    server.serve("/engine/json/live.json", R"({"parts": [{"type": "label", "fontSize": 20, "text": "新"}]})");
    ServerAddresses::moveTo(server.url());
    auto* ui = show(UIGenerator::create("layout/live.json", {}, true));
    step(2.5);
    EXPECT_EQ(allText(ui), "新");

    // Drops the requests of the first fetch, so that the count below covers just what follows.
    server.takeRequests();
    ui->requestLayout();
    // The node goes while its request is under way. The answer must do no harm, and no second
    // request may follow. `ui` must not be used after this.
    ui->removeFromParent();
    step(3);
    EXPECT_EQ(server.takeRequests().size(), 1u);
    // The address is kept outside the test, while the server ends with it.
    ServerAddresses::moveTo("");
}

TEST_F(UIGeneratorTest, TagHelpersReachEveryKindOfButtonAndSurviveAbsentTags) {
    auto* ui =
        show(UIGenerator::create(layout(R"({"type": 3, "tag": 1, "imgNormal": "a.png", "lblText": "", "lblSize": 20},
        {"type": 6, "tag": 2, "imageName": "a.png", "size_width": 80, "size_height": 40, "x": 200},
        {"type": "node", "tag": 3})")));
    std::vector<int> taps;
    for (const int tag : {1, 2}) {
        onTap(ui, tag, [&taps, tag] { taps.push_back(tag); });
        // The first tap is recorded. The second comes after touch is turned off and must add
        // nothing, so each tag appears once.
        tapTag(ui, tag);
        setTouchable(ui, tag, false);
        tapTag(ui, tag);
    }
    EXPECT_THAT(taps, ElementsAre(1, 2));
    setText(ui, 1, "送る");
    setPicture(ui, 1, "b.png");
    EXPECT_EQ(allText(ui), "送る");
    EXPECT_EQ(findByTag(ui, 1)->getContentSize(), Size(90, 45));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    // A node that is neither button nor label, a tag that no node has, and no root at all: each of
    // the five helpers logs one error and returns.
    for (const auto& [root, tag] : {std::pair<Node*, int>{ui, 3}, {ui, 4}, {nullptr, 1}}) {
        onTap(root, tag, [] {});
        setText(root, tag, "");
        setPicture(root, tag, "a.png");
        setTouchable(root, tag, true);
        setToggled(root, tag, true);
        EXPECT_EQ(takeErrors().size(), 5u) << tag;
    }
}

}  // namespace
