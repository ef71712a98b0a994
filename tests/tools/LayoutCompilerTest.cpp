/*
 * Checks the layout compiler by feeding it short layout sources and comparing the JSON, the names
 * and the faults it returns. Most expectations are worked out from the size in the layout's
 * header, since places and sizes written as fractions or as negative numbers depend on it. A
 * compile returns files, faults and names together; the last two tests pass such results on to the
 * writers of C++ headers and compare the generated text exactly.
 */
#include "tools/content/LayoutCompiler.h"
#include "tools/content/LayoutNames.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

using content::compileLayouts;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// For sources that should compile: a fault fails the test with its sentence but does not stop it.
// Only the first file is returned, and `at` throws if there is none, which ends the test.
json compiled(const std::string& source) {
    const auto result = compileLayouts(source);
    for (const auto& fault : result.faults) ADD_FAILURE() << fault.sentence;
    return json::parse(result.files.at(0).json);
}

TEST(LayoutCompiler, SpellsOutTheLastPart) {
    // The layout is 600x200, so x 0.5 is 300. Negative places count back from the far edge, so y
    // -20 is 180, and a negative size is what remains: -140 high leaves 60. Within the 100x80
    // panel, 0.5,-10 is 50,70. For a spot the points after a fraction are kept apart, so 0.5-150
    // gives x 300 and dx -150. A part placed below another keeps its -20 as written.
    const struct {
        const char* parts;
        // Just the members that matter to the case; others in the compiled part are not compared.
        // A null is met by a member that is null or absent.
        const char* members;
    } kCases[] = {
        {R"(text note:7 0.5,-20 "{0}様\n\"#{x}\"" align=left # note)",
         R"({"type": "label", "tag": 7, "x": 300, "y": 180, "ax": 0, "text": "%PLACEHOLDER0%様\n\"#{x}\""})"},
        {R"(text 0.5,0.5 "" width=425 height=100)", R"({"labelWidth": 425, "labelHeight": 100, "height": null})"},
        {"image {12} scale=0.5 anchor=top-right",
         R"({"imageName": "%PLACEHOLDER12%", "scale": 0.5, "ax": 1, "ay": 1})"},
        {"button a.png", R"({"type": "button", "imgNormal": "a.png", "imgClicked": "a.png", "imgDisabled": ""})"},
        {R"(button 0.5x-140 "決定" color=1,2,3,4)",
         R"({"type": "button_9patch", "size_width": 300, "size_height": 60, "lblText": "決定", "fontColor": "1,2,3,4"})"},
        {"panel box:5 100x80\n  node 0.5,-10 1x20", R"({"parent": 5, "x": 50, "y": 70, "width": 100, "height": 20})"},
        {"panel box:5 100x80\n  node 9x9\nnode 0.5,0 9x9", R"({"parent": null, "x": 300})"},
        {"spot a:1 5,0.5 anchor=left",
         R"({"type": "node", "x": 5, "y": 100, "ax": 0, "width": null, "imageName": null})"},
        // What the code makes at a spot may show a picture, which the layout names.
        {"spot a:1 9,9 40x9 a.png", R"({"type": "node", "width": 40, "imageName": "a.png"})"},
        {"spot a:1 -70,-10 0.5x40", R"({"type": "node", "x": 530, "y": 190, "width": 300, "height": 40})"},
        {"pages a:1 0.5,0.5 500x150 page=480x125",
         R"({"type": "node", "width": 500, "height": 150, "page_width": 480, "page_height": 125})"},
        {"pages a:1 0.5x100", R"({"width": 300, "page_width": 300, "page_height": 100})"},
        {"spot a:1 9,9\nspot b:2 0,-20 below=a after=a", R"({"below": 1, "after": 1, "y": -20})"},
        {"spot a:1 0.5-150,0+20", R"({"x": 300, "y": 0, "dx": -150, "dy": 20})"},
        {"image b:2 a.png\n  spot a:1 0.5-150,40", R"({"x": 0.5, "y": 40, "dx": -150, "dy": 0})"},
        {"image b:2 a.png\n  spot a:1 488x1+20", R"({"width": 488, "height": 1, "dwidth": 0, "dheight": 20})"},
        {"spot a:1 1+40x0.5-10", R"({"width": 600, "height": 100, "dwidth": 40, "dheight": -10})"},
        {"image 0.5,0.5-30 a.png", R"({"type": "image", "x": 300, "y": 100, "dx": 0, "dy": -30})"},
        // The game works a fraction out once it knows the picture's size.
        {"image box:5 a.png\n  image 0.25,0 b.png", R"({"parent": 5, "x": 0.25})"},
    };
    for (const auto& c : kCases) {
        // This is deliberately not const: looking up an absent key then yields null, whereas on a
        // const object it would be undefined. Only the last part is looked at, so a case can
        // declare parents or neighbours before it.
        json part = compiled(std::string("layout a.json 600x200\n") + c.parts)["parts"].back();
        const json members = json::parse(c.members);
        for (const auto& [key, value] : members.items()) EXPECT_EQ(part[key], value) << key << " of " << c.parts;
    }
}

TEST(LayoutCompiler, APopupStartsWithItsFrameAndTitle) {
    // One part is written but four come out: the compiler puts three before the button, with the
    // frame first and the title's text third.
    const json popup = compiled("popup a.json 632x400 \"確認\"\n  button ok:9999 ok");
    EXPECT_EQ(popup["isPopup"], 1);
    // Ends the test before the indexing below could go past the list.
    ASSERT_EQ(popup["parts"].size(), 4u);
    EXPECT_EQ(popup["parts"][0]["tag"], 1000);
    EXPECT_EQ(popup["parts"][0]["size_height"], 400);
    EXPECT_EQ(popup["parts"][2]["text"], "確認");
}

TEST(LayoutCompiler, ARowMayStartAtItsParentsEdge) {
    // The header gives no size, so the half in y cannot be worked out and stays a fraction. In x,
    // 0 counts as points and can be stepped: the third copy is at 0 + 2 * 160 = 320, with tag 9 +
    // 2 = 11.
    const json parts = compiled("layout a.json\n  spot  edge:9  0,0.5-20  repeat=3x1 step=160,0\n")["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]["x"], 0);
    EXPECT_EQ(parts[2]["x"], 320);
    EXPECT_EQ(parts[2]["tag"], 11);
    // Each copy keeps the distance of its place from the fraction.
    EXPECT_EQ(parts[2]["y"], 0.5);
    EXPECT_EQ(parts[2]["dy"], -20);
}

TEST(LayoutCompiler, ARepeatedPartIsCopiedRowByRowWithTheTagsThatFollow) {
    const auto result = compileLayouts(
        "layout a.json 500x420\n"
        "  node  still:1  66,-135  9x9  repeat=3x2 step=123,-181\n"
        "  image frame:2  0.5,0.5  a.png  repeat=1x2 step=0,-20\n");
    // The streamed sentence is evaluated only when the assertion fails, so an empty list of faults
    // is never indexed.
    ASSERT_TRUE(result.faults.empty()) << result.faults[0].sentence;
    const json parts = json::parse(result.files.at(0).json)["parts"];
    ASSERT_EQ(parts.size(), 8u);
    // Tag, x and y. The first row lies at 420 - 135 = 285 and the second at 285 - 181 = 104, while
    // x grows by 123 from 66. Copies run along a row before the next one starts, so tag 6 is the
    // third copy of the second row.
    const int kPlaces[][3] = {{1, 66, 285}, {2, 189, 285}, {3, 312, 285}, {4, 66, 104}, {6, 312, 104}};
    for (const auto& [tag, x, y] : kPlaces) {
        // Works because the six copies come first in the list, with tags 1 to 6 in order.
        const json& part = parts[tag - 1];
        EXPECT_EQ(part["tag"], tag);
        EXPECT_EQ(part["x"], x) << tag;
        EXPECT_EQ(part["y"], y) << tag;
        // Repeat and step are used up by the compiler and must not reach the JSON.
        EXPECT_FALSE(part.contains("repeat") || part.contains("step"));
    }
    // The frame's copies take tags 2 and 3, which copies of the first part have as well: a tag
    // need not be unique in a layout, though a name must be.
    EXPECT_EQ(parts[6]["tag"], 2);
    EXPECT_EQ(parts[7]["tag"], 3);
    // Half of 420 is 210, and the step of -20 takes the second copy to 190.
    EXPECT_EQ(parts[7]["y"], 190);
    // The header has constants only for the first tag of a repeated part and for its count, with
    // the counts after the tags.
    EXPECT_THAT(
        content::layoutNamesHeader(result, "a.layouts"),
        HasSubstr("kStill = 1;\n    static constexpr int kFrame = 2;\n    static constexpr int kStillCount = 6;\n"
                  "    static constexpr int kFrameCount = 2;\n"));
}

TEST(LayoutCompiler, AContainerHoldsItsPartsInItsOwnListEvenInAPopup) {
    // Inside a container a repeat is a single count, and parts may leave out their place. The
    // popup has no title, so only its frame is added before the written parts.
    const auto result = compileLayouts(
        "popup a.json 632x400\n"
        "  column  list:5  0.5,-20  572x0  anchor=top  gap=12\n"
        "    text    note:6  0,0  \"{0}\"  align=left\n"
        "    image   icon:7  0.5,0  a.png  gap=30\n"
        "    spot    cell:10  100x100  repeat=3\n"
        "  grid  cards:20  columns=3  gap=8,10\n"
        "    image  card:21  b.png\n"
        "  button  ok:9999  ok\n");
    ASSERT_TRUE(result.faults.empty()) << result.faults[0].sentence;
    const json parts = json::parse(result.files.at(0).json)["parts"];
    ASSERT_EQ(parts.size(), 4u);  // the frame, the column, the grid and the button
    const json& column = parts[1];
    EXPECT_EQ(column["type"], "column");
    EXPECT_EQ(column["gap"], 12);
    EXPECT_EQ(column["width"], 572);
    EXPECT_EQ(column["height"], 0);
    // The note, the icon and three copies of the cell.
    ASSERT_EQ(column["parts"].size(), 5u);
    EXPECT_EQ(column["parts"][0]["text"], "%PLACEHOLDER0%");
    EXPECT_EQ(column["parts"][1]["gap"], 30);
    // Belonging to the container's list replaces the parent tag that a panel's children carry.
    EXPECT_FALSE(column["parts"][1].contains("parent"));
    // The copies are tagged one after another, and the container places them.
    EXPECT_EQ(column["parts"][4]["tag"], 12);
    EXPECT_EQ(parts[2]["columns"], 3);
    // A grid's two gaps are written as separate members, across and then down; the column above
    // has a single one.
    EXPECT_EQ(parts[2]["gap_x"], 8);
    EXPECT_EQ(parts[2]["gap_y"], 10);
    EXPECT_EQ(parts[3]["tag"], 9999);

    const auto& names = result.names.at(0);
    // Names, counts and pictures are gathered from inside containers as well. The count is matched
    // as the only one, since no other part is repeated.
    EXPECT_THAT(names.tags, testing::Contains(std::pair<std::string, int>("card", 21)));
    EXPECT_THAT(names.counts, testing::ElementsAre(std::pair<std::string, int>("cellCount", 3)));
    EXPECT_THAT(names.pictures, testing::IsSupersetOf({"a.png", "b.png"}));
}

TEST(LayoutCompiler, WritesAFileForEachPathOfEachHeader) {
    // The first header names two paths, so its layout is written twice. The blank line and the
    // comment are skipped, and the last header ends in a carriage return, which must not spoil it.
    const auto files = compileLayouts("layout a.json b.json\n  node 9x9\n\n# Empty.\nlayout c.json\r\n").files;
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[1].path, "b.json");
    EXPECT_EQ(files[0].json, files[1].json);
    EXPECT_TRUE(json::parse(files[2].json)["parts"].empty());
}

TEST(LayoutCompiler, ReportsAFaultyLineAndCarriesOn) {
    // Some cases fail for a reason that is not obvious. A repeated "a" also claims the name
    // "aCount" for its count. A step of -30 from 20 would put the second copy at -10, which would
    // be read as counted from the far edge. In 150-20 the first number is in points, and an offset
    // may only follow a fraction. A name may not be used twice even if one part is the other's
    // child, and below= finds only parts that stand earlier.
    const struct {
        const char* source;
        // Counted from 1 within the source, header included.
        int line;
        // A piece of the expected sentence, so the rest of the wording may change freely.
        const char* sentence;
    } kCases[] = {
        {"node 9x9", 1, "must follow"},
        {"layout 9x9", 1, "no .json file"},
        {"layout a.json\n slider", 2, "no kind of part"},
        {"layout a.json\n panel", 2, "needs a size"},
        {"layout a.json\n image", 2, "lacks a picture"},
        {"layout a.json\n button okay", 2, "no picture called"},
        {"layout a.json\n text color=mauve", 2, "no colour called"},
        {"layout a.json\n text \"open\\", 2, "no closing quote"},
        {"layout a.json\n text 1,2 3,4", 2, "more than one place"},
        {"layout a.json\n node 9x9\n  text", 3, "needs a tag"},
        {"layout a.json\n node a:1 9x9\n  node b:2 9x9\n   text", 4, "one level deep"},
        {"popup a.json\n node a:1 9x9\n  text", 3, "cannot have children"},
        {"layout a.json\n node 7 9x9", 2, "needs a name for the code, as in history:7"},
        {"layout a.json\n node Big:7 9x9", 2, "must start with a small letter"},
        {"layout a.json\n node big:7.5 9x9", 2, "a whole number"},
        {"layout a.json\n node size:7 9x9", 2, "kept for the layout's own size"},
        {"layout a.json\n node a:1 9x9\n node a:2 9x9", 3, "already called \"a\""},
        {"layout a.json\n node a:1 9x9\n  node a:2 9x9", 3, "already called \"a\""},
        {"layout a.json\n node a:1 20,20 9x9 repeat=2x1 step=9,0\n node aCount:2 9x9", 3, "already called"},
        {"layout a.json\n node 9x9 repeat=2x1 step=9,0", 2, "needs a tag"},
        {"layout a.json\n node a:1 9x9 repeat=2 step=9,0", 2, "no repeat"},
        {"layout a.json\n node a:1 9x9 repeat=0x2 step=9,0", 2, "no repeat"},
        {"layout a.json\n node a:1 9x9 repeat=2x1", 2, "step in points"},
        {"layout a.json\n node a:1 9x9 step=9,0", 2, "needs a repeat"},
        {"layout a.json\n node a:1 0.5,50 9x9 repeat=2x1 step=9,0", 2, "places in points"},
        {"layout a.json 100x100\n node a:1 20,50 9x9 repeat=2x1 step=-30,0", 2, "places in points"},
        {"layout a.json\n node a:1 20,20 9x9 repeat=2x1 step=9,0\n  text", 3, "cannot be a parent"},
        {"layout a.json\n spot b:2 below=a\n spot a:1", 2, "No part above this one is called \"a\""},
        {"layout a.json\n node a:1 9,9 1+40x9", 2, "Only a spot"},
        {"layout a.json\n spot a:1 9,9 40+1x9", 2, "must follow a fraction"},
        {"layout a.json\n spot a:1 150-20,9", 2, "must follow a fraction"},
        {"layout a.json screen=MyPage,myPage", 1, "\"myPage\" is no screen type's name"},
        {"layout a.json\n grid 9x9", 2, "needs its count of columns"},
        {"layout a.json\n pages a:1 90x90 page=wide", 2, "A page's size is in points"},
        {"layout a.json\n pages a:1 0.5x0.5", 2, "A page's size is in points"},
        {"layout a.json 572x0\n text \"x\"", 2, "from its bottom, in points"},
        {"layout a.json\n column columns=2", 2, "Only a grid"},
        {"layout a.json\n row gap=wide", 2, "one number of points"},
        {"layout a.json\n grid columns=2 gap=5,far", 2, "across and down"},
        {"layout a.json\n column a:1 repeat=2x1 step=9,0", 2, "cannot repeat"},
        {"layout a.json\n column\n  row", 3, "cannot hold another"},
        {"layout a.json\n node a:1 9x9\n column\n  node b:2 9x9 below=a", 4, "not below="},
        {"layout a.json\n row\n  node b:2 9x9 repeat=2x1 step=9,0", 3, "by a count alone"},
        {"layout a.json\n row\n  node b:2 9x9\n   text", 4, "one level deep"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        // A sound layout is appended after the source, which leaves the line numbers as they are
        // and shows whether compiling went on past the fault.
        const auto result = compileLayouts(std::string(c.source) + "\nlayout last.json");
        // Exactly one: a faulty line must not bring further faults on the lines that depend on it.
        ASSERT_EQ(result.faults.size(), 1u);
        EXPECT_EQ(result.faults[0].line, c.line);
        EXPECT_THAT(result.faults[0].sentence, HasSubstr(c.sentence));
        EXPECT_EQ(result.files.back().path, "last.json");
    }
}

TEST(LayoutNames, NameEachLayoutAfterItsPathAndEachPartAfterItsTag) {
    // Covers a path with folders and a size, a nested part, a folder named like a C++ keyword, and
    // a path without a folder.
    const auto layouts = compileLayouts(
        "layout layout/present_box/did_use_2.json 572x224.5\n"
        "  button  ok:9999  0.5,42  ok\n"
        "  panel   box:5    9x9\n"
        "    text  receivedDate:20\n"
        "layout popups/friend/new.json b.json\n");
    ASSERT_TRUE(layouts.faults.empty()) << layouts.faults[0].sentence;
    // Folders become namespaces and the file name a struct, so did_use_2 turns into DidUse2.
    // "friend" gets an underscore because it is a keyword, and b.json, which has no folder, goes
    // into `layouts`. kSize is written only for the layout that gives a size. The text is compared
    // whole, blank lines included.
    EXPECT_EQ(
        content::layoutNamesHeader(layouts, "content/a/a.layouts"),
        R"(// Written by the content builder from content/a/a.layouts: each layout's path and size, and the tags of its parts.
#pragma once

#include "engine/base/Geometry.h"

namespace layout::present_box {

struct DidUse2 {
    static constexpr const char* kPath = "layout/present_box/did_use_2.json";
    static constexpr engine::Size kSize{572, 224.5};
    static constexpr int kOk = 9999;
    static constexpr int kBox = 5;
    static constexpr int kReceivedDate = 20;
};

}  // namespace layout::present_box

namespace popups::friend_ {

struct New {
    static constexpr const char* kPath = "popups/friend/new.json";
};

}  // namespace popups::friend_

namespace layouts {

struct B {
    static constexpr const char* kPath = "b.json";
};

}  // namespace layouts
)");
}

TEST(LayoutNames, GiveEachScreenThePicturesThatItsLayoutsDraw) {
    // The second layout is shown by two screens; the third by none. A placeholder and an icon on its frame are
    // pictures that only the code knows; what the code makes at a spot shows the spot's picture.
    const auto layouts = compileLayouts(
        "layout a.json 9x9 screen=Shop\n"
        "  image  a.png\n"
        "  button b.png c.png\n"
        "layout b.json screen=Shop,MyPage\n"
        "  image  {0}\n"
        "  item   icon.png frame.png\n"
        "  button 0.5x-140 d.png\n"
        "  image  a.png\n"
        "  spot   9,9 s.png\n"
        "layout c.json\n"
        "  image  e.png\n");
    ASSERT_TRUE(layouts.faults.empty()) << layouts.faults[0].sentence;
    // The screen is for the generated header only and stays out of the JSON. Counting the key
    // looks for it without adding it.
    EXPECT_EQ(json::parse(layouts.files[1].json).count("screen"), 0u);
    // The button's second picture, c.png, is left out, as it does not show at first. Shop gathers
    // from both of its layouts in their order and lists a.png once, though both draw it. MyPage
    // comes before Shop, although Shop is named first in the source. No screen names the third
    // layout, so e.png appears nowhere.
    EXPECT_EQ(
        content::screenPicturesHeader(layouts.names),
        R"(// Written by the content builder from the layouts that name a screen (`screen=`): the pictures that each screen's
// layouts show as soon as it is built, decoded while its answers are on their way.
#pragma once

#include <string>
#include <vector>

#include "ScreenKit/LayerType.h"

namespace layout {

inline std::vector<std::string> picturesOfScreen(LayerType type) {
    switch (type) {
        case LayerType::MyPage:
            return {
                "d.png",
                "a.png",
                "s.png",
            };
        case LayerType::Shop:
            return {
                "a.png",
                "b.png",
                "d.png",
                "s.png",
            };
        default: return {};
    }
}

}  // namespace layout
)");
}

}  // namespace
