/*
 * Runs the code checker over a small made-up project and compares the faults that it reports, in
 * their order. Each test starts from the same content, adds source files as text and calls
 * `check`, which reads the content into a catalogue, lets the checker add to its faults and
 * returns them. The line numbers in the expected faults count from the first line of each raw
 * string, so a line added to a sample moves those below it.
 */
#include <gmock/gmock.h>

#include "tests/support/Paths.h"
#include "tools/content/CodeChecker.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CodeCheckerTest : public testing::Test {
protected:
    CodeCheckerTest() {
        // The files are empty, as these tests turn on which paths exist and not on what is in
        // them.
        for (const char* path : {"icon/here.png", "icon/star_1.png", "sound/se/chime.wav"}) content(path, "");
        // Neither gone.wav nor song.wav has a file. They differ in type, which shows whether a
        // filter on `sound_type` is kept to.
        content("sound/json/sound.json", R"([{"sound_id": 1, "file_name": "chime.wav", "sound_type": "SE"},
            {"sound_id": 2, "file_name": "gone.wav", "sound_type": "SE"},
            {"sound_id": 3, "file_name": "song.wav", "sound_type": "BGM"}])");
        // Part 20 sits inside part 10, so looking it up passes only if nested parts count.
        content("layout/demo.json", R"({"parts": [{"tag": 10, "parts": [{"tag": 20}]}]})");
    }

    void content(const std::string& path, const std::string& text) const {
        writeFile(folder_.path() / "content/demo/data" / path, text);
    }
    void code(const std::string& file, const std::string& text) const {
        writeFile(folder_.path() / "code" / file, text);
    }

    std::vector<std::string> check(const std::vector<ComposedPath>& composed,
                                   const std::vector<CatalogueIds>& ids = {}) {
        // Read anew at each call, so the faults of an earlier check do not carry over, and files
        // have to be written before the call.
        Catalogue catalogue = Catalogue::read(folder_.path() / "content");
        checkCode(catalogue, folder_.path() / "code", composed, ids);
        return catalogue.faults;
    }

private:
    test::TempFolder folder_;
};

TEST_F(CodeCheckerTest, FollowsWholePathsAndThoseThatTheTableSaysHowTheCodeComposes) {
    code("Demo.cpp", R"(#include "icon/not_a_path.png"
constexpr char kIcons[] = "icon/";
// "icon/in_a_comment.png"
void show(int n, const std::string& name) {
    load("icon/here.png");
    load("icon/"
         "lost.png");
    load(std::string(kIcons) + "here.png");
    load(engine::format("icon/star_%d.png", n));
    load("icon/" + name + ".png");
    load("icon/moon_" + std::to_string(n) + ".png");
    load("here.png");
    fetch("http://%s/a.json", host);
}
void open(const std::string& name) { load("layout/" + name + ".json"); }
void choose(bool isNew) { open(isNew ? "demo" : "gone"); })");
    // `kSounds` has no slash at its end, yet the path is expected as sound/se/%s, so `pathFrom`
    // counts as joining the two with one.
    code("Sound.cpp", R"(constexpr char kSounds[] = "sound/se";
void Sound::setDataFromMap(const VariantMap& entry) { setPath(pathFrom(entry, "file_name", kSounds)); })");
    // The third field says what fills the gap. 1..2 gives star_1 and star_2, of which only the
    // first exists; the JSON source gives the file names of the SE entries; and open#1 gives the
    // first argument at each call of `open`, here both "demo" and "gone".
    const std::vector<ComposedPath> composed = {
        {"icon/star_%d.png", "Demo.cpp", {"1..2"}},
        {"icon/%s.png", "Demo.cpp", {"*"}},
        {"sound/se/%s", "Sound.cpp", {"sound/json/sound.json:file_name?sound_type=SE"}},
        {"icon/sun_%d.png", "Demo.cpp", {"*"}, "drawn by the player"},
        {"layout/%s.json", "Demo.cpp", {"open#1"}},
    };
    // song.wav is missing too but is no SE, so it is not listed. The last fault is about the table
    // itself: a row whose path the code does not compose is reported.
    EXPECT_THAT(check(composed),
                ElementsAre(HasSubstr("Demo.cpp:6: names icon/lost.png, which nothing makes."),
                            HasSubstr("Demo.cpp:9: composes icon/star_%d.png, and nothing makes icon/star_2.png."),
                            HasSubstr("Demo.cpp:11: composes icon/moon_%s.png, which the table of composed paths does"),
                            HasSubstr("Demo.cpp:12: names here.png without its folder"),
                            HasSubstr("Demo.cpp:15: composes layout/%s.json, and nothing makes layout/gone.json (given "
                                      "at Demo.cpp:16)."),
                            HasSubstr("Sound.cpp:2: composes sound/se/%s, and nothing makes sound/se/gone.wav."),
                            HasSubstr("ComposedPaths.cpp: icon/sun_%d.png is listed for Demo.cpp, which does not")));
}

TEST_F(CodeCheckerTest, FollowsTheIdsThatTheCodeNamesAndThePartsThatAFunctionLooksUpInItsLayout) {
    // The sound list has the ids 1 to 3. `kLost` is outside it, and so is `Next`, which has no
    // value of its own and follows `Chime` as 4. `kNone` is -1 and raises no fault.
    code("Ids.h", R"(namespace sound {
inline constexpr int kNone = -1;
inline constexpr int kChime = 1;
inline constexpr int kLost = 4;
}
enum class Effect { Chime = 3, Next };)");
    // `kLost` is 21 here, one after `kInner`, whatever the constant of that name in Ids.h is.
    // `refresh` looks it up as well but creates no layout, so there is nothing to hold it against.
    code("Screen.cpp", R"(enum Tag { kTitle = 10, kInner = 20, kLost, kGone = 30 };
void Screen::build() {
    Node* root = UIGenerator::create("layout/demo.json");
    setText(root, kTitle, "a");
    findByTag<BaseLabel>(root, kInner)->setVisible(false);
    onTap(root, kLost, [this] { setText(other_, kGone, "b"); });
}
void Screen::refresh() { setText(this, kLost, "c"); })");
    EXPECT_THAT(check({}, {{"Ids.h", "sound/json/sound.json", "sound_id"}}),
                ElementsAre(HasSubstr("Ids.h:6: Next is 4, which"),
                            HasSubstr("Ids.h:4: kLost is 4, which sound/json/sound.json does not have."),
                            HasSubstr("Screen.cpp:6: looks up part 21, which layout/demo.json does not have."),
                            HasSubstr("Screen.cpp:6: looks up part 30, which layout/demo.json does not have.")));
    // A listed file that does not exist is a fault of its own and does not stop the check of the
    // layouts. Ids.h is not listed this time, so its ids go unchecked.
    EXPECT_THAT(
        check({}, {{"Missing.h", "sound/json/sound.json", "sound_id"}}),
        ElementsAre(HasSubstr("Missing.h should name ids"), HasSubstr("Screen.cpp:6:"), HasSubstr("Screen.cpp:6:")));
}

// A part named only by its number cannot be followed from the layout's header, nor found again when the layout changes.
TEST_F(CodeCheckerTest, RefusesAPartLookedUpByABareNumberWhereverItIs) {
    code("Screen.cpp", R"(enum Tag { kTitle = 10 };
void Screen::build() {
    Node* root = UIGenerator::create("layout/demo.json");
    setText(root, kTitle, "a");
    setShown(root, 20, false);
}
void Screen::refresh(Node* row) {
    row->getChildByTag(3)->setVisible(true);
    setText(row, layout::demo::Row::kName, "b");
    setText(row, kTitle, "c");
})");
    EXPECT_THAT(check({}), ElementsAre(HasSubstr("Screen.cpp:5: looks up part 20 by its number"),
                                       HasSubstr("Screen.cpp:8: looks up part 3 by its number")));
}

}  // namespace
}  // namespace content
