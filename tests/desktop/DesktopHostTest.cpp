/*
 * Exercises the desktop host as a player and its game would: a test opens a dialog, field, page or
 * movie through the host, then taps, types or runs console lines and looks at what came of it.
 * Results are read from three sides: the nodes and pixels of the overlay, the state the host
 * describes, and the calls made on a strict mock listener, which fails on a call that was not
 * announced. An expectation therefore has to stand before the tap or step that sets it off. Time
 * moves only as a test steps it, except where another process is waited for. The process that
 * decodes movies is also tested alone, without the host, by killing its parent.
 */
#include "platform/desktop/DesktopHost.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/actions/Scheduler.h"
#include "engine/base/Json.h"
#include "engine/console/Console.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/GlyphAtlas.h"
#include "platform/desktop/Look.h"
#include "platform/desktop/MovieProcess.h"
#include "platform/desktop/PageLayout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/MockHostListener.h"
#include "tests/support/Paths.h"

using namespace engine;
using platform::DesktopHost;

namespace {

/// The processes that this one has started and not yet seen end.
std::vector<std::string> childProcesses() {
    std::vector<std::string> children;
    // Linux lists children under the thread that started them, so the main thread's list alone
    // could miss a process started from another thread.
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(thread.path() / "children");
        for (std::string id; file >> id;) children.push_back(id);
    }
    return children;
}

// Gives a test its own host and listener, with helpers that act through the overlay as a player
// does. Members are built in the order they are declared.
class DesktopHostTest : public EngineTest {
protected:
    static constexpr platform::ViewId kView = 1;
    // Takes the position first, as Rect does, while ViewFrame wants the size first. Swapping the
    // two here would still compile, since they are numbers alike.
    static platform::ViewFrame frame(int x, int y, int width, int height) { return {width, height, x, y, 640, 1136}; }
    // True when the console's reply carries no "error" entry, so a refused command reads as false.
    static bool console(const std::string& line) { return !has(Console::getInstance()->execute(line), "error"); }

    /// The last node of the overlay that shows `text`.
    static Node* find(const std::string& text, Node* node = Director::getInstance()->getOverlay()) {
        // The text must match whole, not in part. A later match replaces an earlier one, and
        // children come after their parent, so of two stacked dialogs with the same button the
        // newer is found. A hidden child is skipped with all that it holds; null means that no
        // visible node shows the text.
        NodeDescription description;
        node->describe(description);
        Node* found = description.text == text ? node : nullptr;
        for (const auto& child : node->getChildren()) {
            if (auto* inside = child->isVisible() ? find(text, child) : nullptr) found = inside;
        }
        return found;
    }
    // A failed ASSERT leaves this helper but not the test that called it: the tap is skipped and
    // the test runs on.
    void tapText(const std::string& text) {
        ASSERT_TRUE(find(text)) << text;
        tap(find(text));
    }
    // The id sets the height at which the field stands, so that two fields do not overlap: field 1
    // spans y 200 to 260 and field 2 spans 400 to 460.
    void openField(platform::ViewId id, bool isMultiline = false) {
        fields.show(id, {"入力してください", frame(100, 200 * id, 300, isMultiline ? 120 : 60), 16, 0xFFFF4580,
                         platform::TextFields::Alignment::Left, isMultiline});
    }

    DesktopHost host;
    // Bound from the host, so it has to be declared after it.
    platform::TextFields& fields = host.textFields();
    testing::StrictMock<test::MockHostListener> game;
};

TEST_F(DesktopHostTest, DialogIsModalAndReportsItsButtonOnce) {
    // Counts touches and keys that get through to the scene beneath the dialog; it must still be
    // zero at the end.
    int reachedGame = 0;
    auto* touches = TouchListener::create();
    touches->onBegan = [&](const Touch&) { return ++reachedGame; };
    auto* keys = KeyListener::create();
    keys->onReleased = [&](Key) { ++reachedGame; };
    scene()->getEventDispatcher()->addListener(touches, scene());
    scene()->getEventDispatcher()->addListener(keys, scene());

    host.dialogs().showRetryAndCancelDialog("題", "文", "いいえ", "はい");
    EXPECT_EQ(writeJson(host.describeDialog()), R"({"buttons":["いいえ","はい"],"message":"文"})");
    // Neither a tap outside the dialog nor the back key may answer it: no button call is expected
    // yet, so one made here would fail the strict mock.
    tap({20, 20});
    pressBack();
    // Buttons are numbered from zero in the order given, so "はい", the second, reports 1.
    EXPECT_CALL(game, onDialogButton(1));
    tapText("はい");
    EXPECT_EQ(reachedGame, 0);
    EXPECT_TRUE(host.describeDialog().isNull());

    host.dialogs().showRetryDialog("題", "文", "再試行");
    // With one button, 0 is the sole valid answer. One past the end, a negative number and a
    // missing number are refused and must leave the dialog open, or the "answer 0" below would
    // find nothing to close.
    for (const char* line : {"answer 1", "answer -1", "answer"}) EXPECT_FALSE(console(line)) << line;
    EXPECT_CALL(game, onDialogButton(0));
    EXPECT_TRUE(console("answer 0"));
    // The first answer closed the dialog, so the same line is now an error and the listener hears
    // nothing more.
    EXPECT_FALSE(console("answer 0"));
}

TEST_F(DesktopHostTest, ARetryDialogMadeReadyShowsNothingUntilAskedThenShowsAsOftenAsAsked) {
    host.dialogs().prepareRetryDialog("接続できません", "少し待ってどうぞ", "やめる", "もう一度");
    EXPECT_TRUE(host.describeDialog().isNull());

    const auto show = [&] {
        host.dialogs().showRetryAndCancelDialog("接続できません", "少し待ってどうぞ", "やめる", "もう一度");
    };
    // Holds a reference across the rounds. Were the node freed, a new one could take its address,
    // and the comparisons below would prove nothing.
    RefPtr<Node> shown;
    for (int time = 0; time < 2; ++time) {
        show();
        // The one made ready, each time.
        if (!shown) shown = find("少し待ってどうぞ");
        EXPECT_EQ(find("少し待ってどうぞ"), shown);
        EXPECT_EQ(writeJson(host.describeDialog()),
                  R"({"buttons":["やめる","もう一度"],"message":"少し待ってどうぞ"})");
        EXPECT_CALL(game, onDialogButton(1));
        tapText("もう一度");
        EXPECT_TRUE(host.describeDialog().isNull());
    }
    // Asked for again while it shows, the same dialog is built anew over it.
    show();
    // The dialog made ready is already up from the call before, so this one cannot reuse it.
    show();
    EXPECT_NE(find("少し待ってどうぞ"), shown);
    // Two dialogs are stacked, and closing one must not close the other. The first tap finds the
    // upper "やめる", the second the one uncovered beneath, and each reports button 0.
    EXPECT_CALL(game, onDialogButton(0)).Times(2);
    tapText("やめる");
    tapText("やめる");
    EXPECT_TRUE(host.describeDialog().isNull());
}

TEST_F(DesktopHostTest, FieldEditsWholeCharactersAtItsCaret) {
    openField(kView);
    tapText("入力してください");
    auto* keyboard = Keyboard::getFocused();
    ASSERT_TRUE(keyboard);
    const Rect emptyCaret = Keyboard::getFocusedRect();
    EXPECT_TRUE(Rect(100, 200, 300, 60).contains(emptyCaret.center()));
    // The line break is dropped, as the field has a single line, which leaves 薔薇🌹園. Left puts the
    // caret before 園, and Backspace takes the whole of 🌹, four bytes in UTF-8, not its last byte.
    keyboard->onTextInput("薔薇🌹\n園");
    keyboard->onEditKey(EditKey::Left);
    keyboard->onEditKey(EditKey::Backspace);
    keyboard->onComposition("の");
    // Text still being composed is drawn at the caret but is not part of the field's value until
    // onTextInput commits it.
    EXPECT_EQ(fields.getText(kView), "薔薇園");
    EXPECT_TRUE(find("薔薇の園"));
    // The input method's candidates wait under the caret, where the composition starts, however long it grows.
    const Rect caret = Keyboard::getFocusedRect();
    // 薔薇 stands before the caret, two full-width characters at size 16, so the caret has moved
    // more than 32 units to the right. Its height is unchanged, as the line is the same.
    EXPECT_GT(caret.minX(), emptyCaret.minX() + 2 * 16);
    EXPECT_EQ(caret.minY(), emptyCaret.minY());
    keyboard->onComposition("のの");
    EXPECT_EQ(Keyboard::getFocusedRect(), caret);
    keyboard->onTextInput("の");

    // Lands just after the first character of 薔薇の園. Delete works forwards from there and removes
    // 薇, where Backspace would have removed 薔.
    tap({100 + 10 + 30, 230});
    keyboard->onEditKey(EditKey::Delete);
    EXPECT_EQ(fields.getText(kView), "薔の園");
    // A tap outside the field takes the focus away.
    tap({600, 900});
    EXPECT_FALSE(Keyboard::getFocused());
}

TEST_F(DesktopHostTest, MultilineFieldFoldsAndFollowsItsCaret) {
    openField(kView, true);
    tapText("入力してください");
    Keyboard::getFocused()->onTextInput(std::string(100, 'a') + "おわり");
    // A hundred letters do not fit across 300 units, so the text has to fold. find matches whole
    // texts, so the ending must have become a piece of its own, and its centre lies inside the
    // frame only if the field has scrolled to the caret.
    const auto* last = find("おわり");
    ASSERT_TRUE(last);
    EXPECT_TRUE(Rect(100, 200, 300, 120).contains(last->getWorldBoundingBox().center()));
}

TEST_F(DesktopHostTest, TypeFillsTheFocusedOrOnlyField) {
    // There is no field to type into yet, and with two open and neither focused the command will
    // not choose between them. Both are errors.
    EXPECT_FALSE(console("type a"));
    openField(1);
    openField(2);
    EXPECT_FALSE(console("type a"));

    // Field 2 is hidden by itself and then everything is hidden together, so no field is left to
    // take the text. The two kinds of hiding are kept apart: lifting the second brings back field
    // 1 but leaves field 2 hidden, which makes field 1 the only candidate.
    fields.setHidden(2, true);
    fields.hideAll(true);
    EXPECT_FALSE(console("type a"));
    fields.hideAll(false);
    fields.setText(1, "old");
    // The typed text replaces "old" and does not add to it. What follows "type " is taken whole,
    // inner space included.
    EXPECT_TRUE(console("type ア リス"));
    EXPECT_EQ(fields.getText(1), "ア リス");

    fields.setHidden(2, false);
    // Both fields show again, so the focus has to decide. The point lies in field 2, which spans y
    // 400 to 460.
    tap({200, 430});
    EXPECT_TRUE(console("type b"));
    EXPECT_EQ(fields.getText(2), "b");
}

TEST_F(DesktopHostTest, PageShowsItsFilesScrollsAndHandsLinksToTheGame) {
    test::LocalWebServer site;
    const auto png = Image(40, 40, color::kRed).encodePng();
    site.serve("/help/red.png", {png.begin(), png.end()});
    // Without margins the picture sits in the page's top left corner, where a pixel can be
    // checked. The tall block, 900 against a view of 600, pushes the last link out of sight so
    // that there is something to scroll.
    site.serve("/site.css", "body { margin: 0 } img { display: block } .tall { height: 900px }");
    site.serve("/help/index.html", R"(<link rel="stylesheet" href="../site.css"><img src="red.png">
        <p><a href="application://?func=top">タイトルへ</a> <a href="#end">最後へ</a></p><div class="tall"></div>
        <p id="end"><a href="missing.html">次へ</a></p>)");
    const Rect area(0, 100, 640, 600);
    const auto isInView = [&](const char* text) { return area.contains(find(text)->getWorldBoundingBox().center()); };

    EXPECT_CALL(game, didFinishLoad);
    host.webViews().show(kView, site.url("/help/index.html"), frame(0, 100, 640, 600), true);
    stepFrames(4);
    // The frame runs from y 100 up to 700, so this point is 20 below its top edge and inside the
    // picture, 40 high. It is red only if the page, its style sheet and its picture have come.
    EXPECT_EQ(pixelAt({20, 680}), color::kRed);
    EXPECT_CALL(game, shouldStartLoadURL("application://?func=top"));
    tapText("タイトルへ");

    EXPECT_FALSE(isInView("次へ"));
    // A link within the page scrolls it without asking the game; no call is expected here, so one
    // would fail the strict mock.
    tapText("最後へ");
    EXPECT_TRUE(isInView("次へ"));
    // The scroll bar, at the right edge, shows only while the page moves and a moment after.
    const auto barShows = [&] {
        // Samples a column 3 units in from the right edge, every 10 units. A point that is not the
        // page's own colour is taken for the bar.
        const Color3B page(platform::look::kCream.r, platform::look::kCream.g, platform::look::kCream.b);
        for (float y = area.minY(); y < area.maxY(); y += 10) {
            if (pixelAt({area.maxX() - 3, y}) != page) return true;
        }
        return false;
    };
    EXPECT_FALSE(barShows());
    // Starts 400 units above the last link and drags down by 300, which pulls earlier parts of the
    // page into view.
    const Vec2 from = find("次へ")->getWorldBoundingBox().center() + Vec2(0, 400);
    touchDown(from);
    touchMove(from + Vec2(0, -300));
    stepFrames(2);
    EXPECT_TRUE(barShows());
    // The finger leaves while the page is still moving fast, which is what sends it gliding back
    // to its top.
    touchMove({50, 110});
    touchUp({50, 110});
    // The page glides on, and then the bar goes.
    step(4);
    EXPECT_FALSE(barShows());
    EXPECT_TRUE(isInView("タイトルへ"));

    tapText("最後へ");
    // The relative link is resolved against the page's address, so the game is asked about
    // /help/missing.html in full. The server has no such file, so the failure is reported and a
    // notice takes the page's place.
    EXPECT_CALL(game, shouldStartLoadURL(site.url("/help/missing.html")));
    EXPECT_CALL(game, didFailLoadWithError);
    tapText("次へ");
    stepFrames(2);
    EXPECT_TRUE(find("ページを読み込めませんでした"));

    // A page hidden before it has come says nothing.
    host.webViews().show(kView, site.url("/help/index.html"), frame(0, 100, 640, 600), true);
    // Hidden before a single frame has run, so neither didFinishLoad nor didFailLoadWithError may
    // follow, and the overlay must end up empty.
    host.webViews().hide(kView, true);
    stepFrames(3);
    EXPECT_EQ(Director::getInstance()->getOverlay()->getChildrenCount(), 0);
}

TEST_F(DesktopHostTest, APageTooLargeOrTooDeepIsRefusedBeforeItIsLaidOut) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // Names of letters and digits, all different.
    const auto attributes = [](int count, const std::string& name = "p", const std::string& last = "") {
        // Each name is "a" followed by i + 1 written in base 36, lowest digit first: i = 0 gives
        // "ab", and i = 35 gives 36, whose digits 0 and 1 read "aab". The names have to differ
        // because an HTML parser drops an attribute that repeats a name in the same tag.
        std::string tag = "<" + name;
        for (int i = 0; i < count; ++i) {
            tag += " a";
            for (int rest = i + 1; rest > 0; rest /= 36) tag += "abcdefghijklmnopqrstuvwxyz0123456789"[rest % 36];
        }
        return tag + last + ">x";
    };
    // The parser holds every bold element left open, and compares each new one's attributes with theirs.
    const auto boldWithAttributes = [&](int times, int count) {
        // The closing attribute, z0, z1 and so on, makes each tag unlike the others. HTML keeps at
        // most three identical formatting elements open, so equal tags would not pile up.
        std::string text;
        for (int i = 0; i < times; ++i) text += attributes(count, "b", " z" + std::to_string(i));
        return text;
    };
    const auto classes = [](int rules, int count) {
        // Makes rules .c0, .c1 and so on, and one paragraph bearing as many classes as asked. With
        // no rules the style element is empty, which shows that the classes alone are not what
        // gets a page refused.
        std::string text = "<style>";
        for (int i = 0; i < rules; ++i) text += ".c" + std::to_string(i) + " { color: red }";
        text += "</style><p class=\"";
        for (int i = 0; i < count; ++i) text += "c" + std::to_string(i) + " ";
        return text + "\">x</p>";
    };
    // The parser opens again, inside each new paragraph, every bold element left open, which nests them ever deeper.
    const auto reopened = [](int times) {
        // The classes differ so that none is dropped as a repeat. The first paragraph holds one
        // bold element, the second two, and so on: 150 short pieces grow to 150 × 151 / 2 = 11,325
        // elements.
        std::string text;
        for (int i = 0; i < times; ++i) text += "<p><b class=a" + std::to_string(i) + "></p>";
        return text + "x";
    };
    // Several cases stand on either side of a limit, so that moving it shows up here: tables eight
    // deep pass and nine fail, however they come to be tables; 990 attributes in a tag pass and
    // 1,010 fail; 7,900 line breaks pass and 8,001 spans fail. Others are small on their own but
    // costly when combined, such as many rules tried against many elements.
    const struct {
        const char* name;
        std::string html;
        // Whether the page is laid out or replaced by the failure notice. A part that cannot be
        // shown does not condemn the rest: a page with an oversized picture still finishes, and so
        // does one with some text pushed out of view, but not one with all its text pushed out.
        bool isShown;
    } cases[] = {
        {"nested blocks", repeat("<div>", 20000), false},
        {"nested bold", repeat("<b>", 20000) + "x", false},
        {"nested table cells", repeat("<table><tr><td>", 20000), false},
        {"blocks behind stray end tags", repeat("<div></span>", 20000), false},
        {"nested ruby bases", repeat("<rb>", 20000), false},
        {"ruby bases at fifteen thousand", repeat("<rb>", 15000) + "x", false},
        {"ruby bases two hundred deep", repeat("<rb>", 200) + "x", false},
        {"ruby texts two hundred deep", repeat("<rt>", 200) + "x", false},
        {"ruby parentheses two hundred deep", repeat("<rp>", 200) + "x", false},
        {"option groups two hundred deep", repeat("<optgroup>", 200) + "x", false},
        {"blocks inside spans that end too soon", repeat("<span><div></span>", 100) + "x", false},
        {"bold of every kind opened again in each paragraph", reopened(150), false},
        {"bold opened again beyond the parser's memory", reopened(2000), false},
        {"a megabyte of paragraphs", repeat("<p>x</p>", 130000), false},
        {"tables nine deep", repeat("<table><tr><td>", 9), false},
        {"tables by style nine deep", repeat("<div style=\"display: table\">", 9), false},
        {"tables by a style sheet nine deep", "<link rel=stylesheet href=a.css>" + repeat("<div>", 9), false},
        {"tables by a style element nine deep", "<style>div { display: TABLE }</style>" + repeat("<div>", 9), false},
        {"tables eight deep", repeat("<table><tr><td>", 8) + "深い", true},
        {"blocks at the deepest", repeat("<div>", 128) + "深い", true},
        {"paragraphs left open and closed lists", repeat("<p>a<ul><li>b</ul>", 2000), true},
        {"more elements than a page may have", repeat("<span>x</span>", 8001), false},
        {"rows of a table eight deep", repeat("<table><tr><td>", 8) + repeat("<tr><td>x", 2000), false},
        {"words in bold a hundred deep", repeat("<b>", 100) + repeat("ab ", 20000), false},
        {"a style rule for every element",
         repeat("<style>div * { color: red }</style>", 3000) + repeat("<div><span>x</span></div>", 1000), false},
        {"ruby that closes its own parts", "<ruby>" + repeat("<rb>漢<rt>かん", 3000) + "</ruby>", true},
        {"markup in scripts and comments", repeat("<script><div></script><!-- <div> -->", 2000), true},
        {"a tag of 45,000 attributes", attributes(45000), false},
        {"a tag of the most attributes", attributes(990), true},
        {"a tag of a thousand attributes and more", attributes(1010), false},
        {"tags of the most attributes in all", repeat(attributes(900), 4), true},
        {"bold tags of many attributes", boldWithAttributes(100, 160), false},
        {"a thousand rules for a paragraph of 30,000 classes", classes(1000, 30000), false},
        {"a paragraph of 30,000 classes", classes(0, 30000), true},
        {"a rule tried along every way up a deep page",
         "<style>x div div div { color: red }</style>" + repeat("<div>", 120) + "深い", false},
        {"a rule of three parts on a deep page",
         "<style>x div /* a comment */ div { color: red }</style>" + repeat("<div>", 120) + "深い", true},
        {"a rule tried along every elder sibling", "<style>x ~ p ~ p ~ p { color: red }</style>" + repeat("<p>x", 3000),
         false},
        {"empty cells", "<table><tr>" + repeat("<td></td>", 7900) + "</table>", true},
        {"line breaks", repeat("<br>", 7900) + "x", true},
        {"text pushed aside by nested margins",
         repeat("<div style=\"margin-left: 300px\">", 100) + "見えない" + repeat("</div>", 100) + "見える", true},
        {"all text pushed aside by nested margins", repeat("<div style=\"margin-left: 300px\">", 100) + "見えない",
         false},
        {"all text pushed above the page", "<p style=\"margin-top: -5000px\">見えない</p>", false},
        {"a picture too large to be shown", "<img src=\"huge.png\"><p>x</p>", true},
        {"style blocks nested deep", "<link rel=stylesheet href=deep.css><p>x</p>", false},
        {"a selector of brackets nested deep",
         "<style>p" + repeat(":not(", 2000) + "a" + repeat(")", 2000) + " { color: red }</style>x", false},
    };
    for (const auto& [name, html, isShown] : cases) {
        SCOPED_TRACE(name);
        test::LocalWebServer site;
        site.serve("/page.html", html);
        // Makes tables of plain blocks from outside the page, so the depth of tables cannot be
        // judged from the page's own markup.
        site.serve("/a.css", "div { display: table-cell }");
        site.serve("/deep.css", repeat("@media screen { ", 3000) + "p { color: red }" + repeat("}", 3000));
        // A picture's header that declares 20,000 by 20,000 pixels.
        site.serve("/huge.png",
                   std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x02\0\0\0", 29));
        // Announces just one of the two outcomes. The strict mock fails on the other, so a page
        // cannot both finish and fail.
        isShown ? EXPECT_CALL(game, didFinishLoad) : EXPECT_CALL(game, didFailLoadWithError);
        host.webViews().show(kView, site.url("/page.html"), frame(0, 100, 640, 600), true);
        stepFrames(4);
        EXPECT_EQ(find("ページを読み込めませんでした") != nullptr, !isShown);
        // Takes the page away before the next one uses the same view, so that a notice left over
        // from this case is not found in the next.
        host.webViews().hide(kView, true);
        stepFrames(1);
        // Checks this case's expectation while its name is still in the trace, and clears it so
        // that it does not carry over to the next case.
        testing::Mock::VerifyAndClearExpectations(&game);
    }

    // The limits must not shut out the game's own pages, so the HTML pages in the built content
    // are held against them too.
    for (const auto& page : std::filesystem::recursive_directory_iterator(test::buildFolder() / "content/server/web")) {
        if (page.path().extension() != ".html") continue;
        std::ifstream file(page.path());
        const std::string html{std::istreambuf_iterator(file), {}};
        EXPECT_TRUE(platform::PageLayout::isWithinLimits(html)) << page.path();
    }
}

TEST_F(DesktopHostTest, APageWaitingForItsFilesAsksForThemAllButIsLaidOutOnlyOnceTheyHaveCome) {
    using testing::Pair;
    const std::string page = R"(<link rel="stylesheet" href="a.css"><p class="note">本文</p><img src="b.png">)";
    const auto textsOf = [](const platform::PagePlan& plan) {
        std::vector<std::string> texts;
        for (const auto& stroke : plan.strokes) {
            if (const auto* text = std::get_if<platform::PagePlan::Text>(&stroke)) texts.push_back(text->text);
        }
        return texts;
    };
    platform::PageFiles files;
    const auto early = platform::PagePlan::make(page, {640, 600}, files);
    // The flag beside a name is true for a picture and false for a style sheet. Both files are
    // asked for in the first pass, so neither has to wait for the other.
    EXPECT_THAT(early.wanted, testing::UnorderedElementsAre(Pair("a.css", false), Pair("b.png", true)));
    EXPECT_THAT(early.strokes, testing::IsEmpty());

    // A picture that only the style sheet names is found once the sheet has come.
    files = {{"a.css", {".note { background: url(c.png) }"}}, {"b.png", {"", {40, 40}}}};
    // A sheet is handed over as its text and a picture as its size, with no pixels: the size is
    // enough to lay the page out. Files already supplied are not asked for again, so c.png is the
    // only one wanted.
    const auto again = platform::PagePlan::make(page, {640, 600}, files);
    EXPECT_THAT(again.wanted, testing::ElementsAre(Pair("c.png", true)));
    EXPECT_THAT(again.strokes, testing::IsEmpty());

    files.emplace("c.png", platform::PageFile{"", {8, 8}});
    const auto whole = platform::PagePlan::make(page, {640, 600}, files);
    EXPECT_THAT(whole.wanted, testing::IsEmpty());
    EXPECT_THAT(textsOf(whole), testing::ElementsAre("本文"));
    // One stroke for b.png, the picture in the page, and one for c.png, the paragraph's
    // background.
    const auto tiles = std::ranges::count_if(
        whole.strokes, [](const auto& stroke) { return std::holds_alternative<platform::PagePlan::Tiles>(stroke); });
    EXPECT_EQ(tiles, 2);
}

TEST_F(DesktopHostTest, TheGlyphsRasterisedWithAPageAreThoseItsTextDraws) {
    auto plan = platform::PagePlan::make("<h1>見出し</h1><p>本文 and <b>太字</b></p>", {640, 600}, {});
    plan.rasteriseGlyphs(Director::getInstance()->getPixelScale());
    // Guards against an empty success: with no glyphs brought along, the counts below could be
    // zero for the wrong reason.
    EXPECT_GE(plan.glyphs.size(), 10u);
    // Nothing is left on the pages but what the page brings.
    GlyphAtlas::getInstance().forgetUndrawn();
    // Nothing is drawn between the two calls, so glyphs that the first still kept for having been
    // drawn earlier go with the second.
    GlyphAtlas::getInstance().forgetUndrawn();
    // The page names no pictures, so the lookup for them may return null.
    const auto layout = platform::PageLayout::build(plan, [](const std::string&) { return nullptr; });
    layout.content->setPositionY(1000);
    Director::getInstance()->getOverlay()->addChild(layout.content);
    // Drawn twice, so that the glyphs that the text does not draw show as such.
    pixelAt({0, 0});
    GlyphAtlas::getInstance().forgetUndrawn();
    pixelAt({0, 0});
    // Nothing was left to forget, so the page brought no glyph that its text does not use.
    EXPECT_EQ(GlyphAtlas::getInstance().forgetUndrawn(), 0u);
    // Each was drawn from what the page brought, none rasterised again.
    EXPECT_EQ(GlyphAtlas::getInstance().countWaiting(), 0u);
}

TEST_F(DesktopHostTest, TheFilesThatAPageNamesAreFoundBeforeItIsRead) {
    using Files = std::vector<std::pair<std::string, bool>>;
    // Names are expected as the page writes them, not resolved against an address. Tags and
    // attributes count in either case, with or without quotes, and a ">" inside a quoted value
    // does not end the tag. Icons, commented-out pictures, a picture without an address, an
    // address holding an entity, an empty one and a tag cut short give nothing.
    const std::pair<const char*, Files> pages[] = {
        {R"(<link rel="stylesheet" href="a.css"><p>本文</p><img src="b.png">)", {{"a.css", false}, {"b.png", true}}},
        {R"(<LINK REL='Stylesheet' HREF='/s.css'/><IMG class=x SRC=/p.png alt="a > b">)",
         {{"/s.css", false}, {"/p.png", true}}},
        {R"(<link rel="icon" href="i.png"><!-- <img src="c.png"> --><img alt="なし">)", {}},
        {R"(<img src="q.png?a=1&amp;b=2"><img src=""><img)", {}},
    };
    for (const auto& [page, files] : pages) EXPECT_EQ(platform::PageLayout::linkedFiles(page), files) << page;
}

TEST_F(DesktopHostTest, MoviePlaysToItsEndOrIsSkipped) {
    // Half a second each of white and black, uncompressed.
    const auto picture = [](char luma) { return "FRAME\n" + std::string(256, luma) + std::string(128, '\x80'); };
    const auto movie = writeFile("movie.y4m", "YUV4MPEG2 W16 H16 F2:1 C420jpeg\n" + picture('\xEB') + picture('\x10'));
    // A movie has to play on while the game itself stands still.
    Director::getInstance()->pause();
    // The player is readied as the splash screen does, ahead of its first movie.
    host.video().prepare();
    ASSERT_TRUE(host.video().play(movie));
    step(0.25);
    EXPECT_GT(pixelAt({320, 568}).g, 250);
    // Away, it waits where it was.
    runtime().enterBackground();
    // Twice the movie's whole length. Had it gone on in the background, it would be over and the
    // white picture gone.
    step(2);
    runtime().enterForeground();
    EXPECT_GT(pixelAt({320, 568}).g, 250);
    // Brings the movie to 0.75 seconds, in the middle of the black picture, which lasts from 0.5
    // to 1.
    step(0.5);
    EXPECT_LT(pixelAt({320, 568}).g, 5);
    EXPECT_CALL(game, videoFinished("success"));
    step(0.5);
    // The process that decoded it ends with it, however it ends.
    EXPECT_THAT(childProcesses(), testing::IsEmpty());

    ASSERT_TRUE(host.video().play(movie));
    // Shows that a playing movie does have a process, so the empty lists before and after mean
    // that it has ended.
    EXPECT_THAT(childProcesses(), testing::SizeIs(1));
    EXPECT_CALL(game, videoFinished("skipped"));
    tapText("スキップ");
    // Runs well past the movie's natural end: after "skipped" no "success" may follow.
    step(2);
    EXPECT_THAT(childProcesses(), testing::IsEmpty());

    // A file that is no movie and one that does not exist are both refused by play itself. The
    // listener hears nothing, and no process is left behind.
    EXPECT_FALSE(host.video().play(writeFile("broken.mp4", "not a movie")));
    EXPECT_FALSE(host.video().play("absent.mp4"));
    EXPECT_THAT(childProcesses(), testing::IsEmpty());
    FileUtils::clearMissingFiles();
}

TEST_F(DesktopHostTest, AMovieDrawnLateShowsThePictureDueThenNotTheOneAfterTheLastDrawn) {
    // White, black and grey, half a second each; pictures are read ahead, one at a time, while the last one shows.
    const auto picture = [](char luma) { return "FRAME\n" + std::string(256, luma) + std::string(128, '\x80'); };
    const auto movie = writeFile(
        "three.y4m", "YUV4MPEG2 W16 H16 F2:1 C420jpeg\n" + picture('\xEB') + picture('\x10') + picture('\x80'));
    Director::getInstance()->pause();
    host.video().prepare();
    ASSERT_TRUE(host.video().play(movie));
    step(0.25);
    EXPECT_GT(pixelAt({320, 568}).g, 250);
    // Nothing is drawn meanwhile, so the picture read ahead is the black one, which is past by now.
    step(1);
    // The clock stands at 1.25 seconds, inside the grey picture's 1 to 1.5. Brightness 0x80 in
    // video range comes out at (128 − 16) × 255 / 219, about 130, within the 10 allowed.
    EXPECT_NEAR(pixelAt({320, 568}).g, 128, 10);
    EXPECT_CALL(game, videoFinished("skipped"));
    tapText("スキップ");
    step(0.1);
}

TEST(MovieProcess, EndsWhenTheGameIsKilled) {
    // This test adopts its children's orphans, so that it can wait for the movie's process once the game has gone.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t killedGame = fork();
    if (killedGame == 0) {
        std::string error;
        const auto movie = platform::MovieProcess::start(error);
        // Zero tells the parent that the process did not start, and its check for a positive id
        // then fails.
        const pid_t id = movie ? movie->getProcessId() : 0;
        (void)!write(ends[1], &id, sizeof id);
        // Gone at once, ending nothing, as a killed game would.
        _exit(0);
    }
    pid_t movie = 0;
    ASSERT_EQ(read(ends[0], &movie, sizeof movie), ssize_t(sizeof movie));
    close(ends[0]);
    close(ends[1]);
    // Once the game is gone, its orphaned movie process passes to this one, which can then wait
    // for it below.
    waitpid(killedGame, nullptr, 0);
    ASSERT_GT(movie, 0);
    // Readable once the movie's process has ended, which it has ten seconds to do once its game has gone.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, movie, 0));
    ASSERT_GE(process, 0);
    pollfd ended{process, POLLIN, 0};
    // poll returns 1 when the process has ended and 0 when the ten seconds run out.
    const bool hasEnded = poll(&ended, 1, 10'000) == 1;
    close(process);
    // Without this, a process that lives on would keep the wait below from ever returning.
    if (!hasEnded) kill(movie, SIGKILL);
    waitpid(movie, nullptr, 0);
    // The setting holds for the whole test process, so it is put back. The result is checked last,
    // after the clean-up, so that a failure leaves neither the process nor the setting behind.
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_TRUE(hasEnded);
}

TEST_F(DesktopHostTest, KeepsAPrivateDeviceIdAndCountsWidths) {
    namespace fs = std::filesystem;
    const std::string id = host.getUUID();
    EXPECT_EQ(id.size(), 36u);
    // A new host stands for a new launch and must read back the stored id, not make another.
    EXPECT_EQ(DesktopHost().getUUID(), id);
    for (const char* file : {"device-id", "device-id.copy"}) {
        EXPECT_EQ(fs::status(FileUtils::getDataPath() + file).permissions() & fs::perms::others_all, fs::perms::none);
    }
    // Half-width characters count 1 and full-width ones 2, whatever their length in bytes: a and ｱ
    // give 2, あ and 🌹 give 4.
    EXPECT_EQ(host.getLength("aｱあ🌹"), 6);
}

TEST_F(DesktopHostTest, ADamagedDeviceIdFallsBackOnItsCopyAndNeverOnANewId) {
    const std::string path = FileUtils::getDataPath() + "device-id", copy = path + ".copy";
    const std::string id = host.getUUID();
    // Empty, cut short, too long or doubled, and also of the right length but wrong inside: 36
    // bytes that are not text, and an id whose last digit is no hexadecimal one.
    const std::string damages[] = {"",
                                   "\n",
                                   id.substr(0, 20),
                                   id + "-and-more",
                                   "not-an-id",
                                   std::string(36, '\xff'),
                                   id.substr(0, 35) + "g",
                                   id + " " + id};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(testing::PrintToString(damage));
        FileUtils::writeFile(path, damage);
        // With the copy intact, the id comes from there and the damaged file is written anew,
        // ending in a line break.
        EXPECT_EQ(DesktopHost().getUUID(), id);
        EXPECT_EQ(FileUtils::getStringFromFile(path), id + "\n");

        clearLoggedErrors();
        FileUtils::writeFile(path, damage);
        FileUtils::writeFile(copy, damage);
        // With both damaged, the answer is an empty id and one logged error. A new id would pass
        // for another device.
        EXPECT_EQ(DesktopHost().getUUID(), "");
        EXPECT_EQ(loggedErrors().size(), 1u);
        // Written without the line break, and the next round still has to accept it, so the break
        // is not required when reading.
        FileUtils::writeFile(copy, id);
    }

    // One digit changed, in either file: neither can be told for the right one, so both stay as they are.
    std::string changed = id;
    // Still a well-formed id, unlike the damages above, so nothing but the disagreement between
    // the files gives it away.
    changed[0] = changed[0] == '0' ? '1' : '0';
    for (const auto& [first, second] : {std::pair(path, copy), std::pair(copy, path)}) {
        SCOPED_TRACE(first);
        FileUtils::writeFile(first, changed + "\n");
        FileUtils::writeFile(second, id + "\n");
        clearLoggedErrors();
        EXPECT_EQ(DesktopHost().getUUID(), "");
        // Asked twice, as the first failure must not settle the matter by rewriting either file.
        EXPECT_EQ(DesktopHost().getUUID(), "");
        EXPECT_EQ(loggedErrors().size(), 2u);
        EXPECT_EQ(FileUtils::getStringFromFile(first), changed + "\n");
        EXPECT_EQ(FileUtils::getStringFromFile(second), id + "\n");
    }
    FileUtils::writeFile(copy, id + "\n");
    clearLoggedErrors();

    std::filesystem::remove(path);
    EXPECT_EQ(DesktopHost().getUUID(), id) << "the copy alone";
    std::filesystem::remove(path);
    std::filesystem::remove(copy);
    const std::string fresh = DesktopHost().getUUID();
    EXPECT_NE(fresh, id) << "a first launch";
    EXPECT_EQ(fresh.size(), 36u);

    std::filesystem::remove(path);
    std::filesystem::remove(copy);
    // A folder in the copy's place keeps the copy from being written. An id that cannot be stored
    // in both places is not handed out, and the second request shows that the first left none
    // behind to be picked up.
    std::filesystem::create_directory(copy);
    clearLoggedErrors();
    EXPECT_EQ(DesktopHost().getUUID(), "") << "an id that cannot be saved";
    EXPECT_EQ(DesktopHost().getUUID(), "");
    EXPECT_EQ(loggedErrors().size(), 2u);
    clearLoggedErrors();
}

TEST_F(DesktopHostTest, HandsOnlyWebAndMailLinksToTheOpener) {
    const test::TempFolder folder;
    const std::string opener = folder.path() / "open", pipe = folder.path() / "pipe";
    // A pipe makes the test wait for the opener without a timer: reading blocks until the script
    // opens the pipe to write, and ends when it closes it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(opener) << "#!/bin/sh\nprintf %s \"$1\" > " << pipe;
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const auto opened = [&] { return (std::ostringstream() << std::ifstream(pipe).rdbuf()).str(); };

    DesktopHost desktop(opener);
    // A local file, something that reads as a command-line option and an app's own scheme are
    // refused before the opener is run.
    for (const char* link : {"file:///etc/passwd", "--help", "line://msg"}) EXPECT_FALSE(desktop.openURL(link, ""));
    // The script writes down its first argument, so the link must arrive as one piece and
    // unchanged: no shell may expand the $(x) or split at the semicolon or the space.
    desktop.openSystemBrowser("http://h/$(x);y z");
    EXPECT_EQ(opened(), "http://h/$(x);y z");
    // "to" becomes the address and the other fields the query, while "func" is dropped. %20 is not
    // escaped a second time, and 薔 becomes its three UTF-8 bytes.
    desktop.sendMail("application://?func=mailto&to=a@h&subject=x%20y&body=薔");
    EXPECT_EQ(opened(), "mailto:a@h?subject=x%20y&body=%E8%96%94");

    // A program that cannot be started is known at once: the call returns false and the given
    // notice shows, with an OK button.
    EXPECT_FALSE(DesktopHost("/no/such/program").openURL("http://h/", "開けません"));
    tapText("OK");
}

TEST_F(DesktopHostTest, AnOpenerThatFindsNoBrowserGetsTheNoticeAndPrintsNothing) {
    const test::TempFolder folder;
    const std::string opener = folder.path() / "open";
    // Starts properly but fails later, so the failure shows only in its exit status, after
    // openSystemBrowser has returned.
    std::ofstream(opener) << "#!/bin/sh\necho no browser\necho none either >&2\nexit 3\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    DesktopHost desktop(opener);
    // Captured at the level of file descriptors, so what a child process prints would be caught as
    // well.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    desktop.openSystemBrowser("http://h/");
    // The notice is posted to the main thread once the opener has ended.
    while (!find("ブラウザを開けませんでした")) {
        // Bounds the loop: if nothing is posted within 30 seconds, the test fails and does not
        // hang.
        ASSERT_TRUE(Director::getInstance()->getScheduler()->waitForPosted(std::chrono::seconds(30)));
        step();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
    tapText("OK");
    EXPECT_FALSE(find("ブラウザを開けませんでした"));
}

}  // namespace
