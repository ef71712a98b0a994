/*
 * Exercises the content tools from the outside. Expressions, sprite sheets and contact sheets are
 * called directly; the fixture's tests write a small content tree, run a build or a check over it,
 * and compare the faults and files that come out. The free helpers undo what a build does to its
 * output (cipher, archive, PNG, packed texture), so that a test can compare plain bytes and
 * pixels. A test's tree, output and cache all lie in the fixture's folder, so building twice
 * within one test shows what the second build keeps, rewrites or drops. Where a fault list is
 * matched with ElementsAre, an extra fault or another order fails the test.
 */
#include <cairo.h>
#include <gmock/gmock.h>
#include <minizip/unzip.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "tests/support/Paths.h"
#include "tools/content/Builder.h"
#include "tools/content/Checker.h"
#include "tools/content/Expression.h"
#include "tools/content/Raster.h"
#include "tools/content/SpriteSheet.h"

namespace content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Faults = std::vector<std::string>;

const unsigned char* bytesOf(const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
}

/// Empty unless `cipher` was made with the resource key.
std::string decipher(const std::string& cipher) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> aes(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Decrypting may write up to a block more than it was given, hence the spare room behind the
    // cipher's own size.
    std::vector<unsigned char> plain(cipher.size() + EVP_MAX_BLOCK_LENGTH);
    int length = 0, rest = 0;
    EVP_DecryptInit(aes.get(), EVP_aes_128_cbc(), bytesOf(settings::kResourceKey), bytesOf(settings::kResourceIv));
    EVP_DecryptUpdate(aes.get(), plain.data(), &length, bytesOf(cipher.data()), cipher.size());
    // The last step checks the padding, which a wrong key or a text that was never enciphered
    // normally fails. An enciphered empty text would come back empty too, so the tests compare
    // with texts that are not.
    if (!EVP_DecryptFinal(aes.get(), plain.data() + length, &rest)) return {};
    // The two lengths leave the padding out, so the result has the size of the original and not of
    // the buffer.
    return {plain.begin(), plain.begin() + length + rest};
}

/// One short member of an archive; empty when it is not there.
std::string memberOf(const fs::path& archive, const char* name) {
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(archive.c_str()), unzClose);
    // The 1 asks for a comparison that heeds upper and lower case, so a member whose name differs
    // only in case counts as absent.
    if (unzLocateFile(zip.get(), name, 1) != UNZ_OK || unzOpenCurrentFile(zip.get()) != UNZ_OK) return {};
    // Anything beyond 1024 bytes is cut off, so the members compared through this must stay
    // shorter.
    std::string bytes(1024, '\0');
    // The read returns the count of bytes, or a negative number on failure, which the clamp turns
    // into an empty string.
    bytes.resize(std::max(0, unzReadCurrentFile(zip.get(), bytes.data(), bytes.size())));
    return bytes;
}

/// As 0xAARRGGBB.
std::uint32_t pixelOf(const fs::path& png, int x, int y) {
    // For a file that cannot be read, cairo returns an error surface and not null. Its data is
    // null, which the last line turns into 0.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    // Indexing by width works because a row of 32-bit pixels has no padding in cairo. Colours are
    // stored multiplied by their alpha, so expected values are simplest when opaque. A 0 means
    // either a transparent pixel or an unreadable file; a test for transparency needs another
    // pixel of the same picture to prove that it was read.
    return pixels ? pixels[y * cairo_image_surface_get_width(image.get()) + x] : 0;
}

/// A sprite sheet's texture, unpacked from its container.
struct SheetPixels {
    std::uint32_t width = 0, height = 0;
    std::string bgra;
    std::uint32_t at(int x, int y) const {
        std::uint32_t pixel;
        // Copying avoids reading a 32-bit number at an unaligned address. With a width of 40, the
        // pixel at 3,2 starts at byte 4 * (2 * 40 + 3) = 332.
        std::memcpy(&pixel, bgra.data() + 4 * (std::size_t(y) * width + x), 4);
        return pixel;
    }
};

// Expects 16 bytes of container header followed by a zlib stream, which unpacks to a 52-byte
// header and then the pixels. Nothing is checked here, so it is only for containers that the
// sprite sheet itself has just made.
SheetPixels unpack(const std::string& container) {
    constexpr std::size_t kPacked = 16, kHeader = 52, kHeight = 24;
    uLongf length = 0;
    // Bytes 12 to 15 hold the unpacked length, highest byte first: 00 00 10 34 gives 0x1034, or
    // 4148 bytes. The buffer must have this size before unpacking starts.
    for (std::size_t i = 12; i < kPacked; ++i) length = length << 8 | static_cast<unsigned char>(container[i]);
    std::string pvr(length, '\0');
    uncompress(reinterpret_cast<Bytef*>(pvr.data()), &length,
               reinterpret_cast<const Bytef*>(container.data() + kPacked), container.size() - kPacked);
    SheetPixels sheet;
    // The height stands before the width in this header, the reverse of the usual order.
    std::memcpy(&sheet.height, pvr.data() + kHeight, 4);
    std::memcpy(&sheet.width, pvr.data() + kHeight + 4, 4);
    sheet.bgra = pvr.substr(kHeader);
    return sheet;
}

// Gives each test its own content tree, since the framework constructs a new fixture for each one.
// Sources go below content/demo and builds go to output, both within the same folder.
class ContentTest : public testing::Test {
protected:
    // The cache must be moved before anything is built, or a picture cached by another test or by
    // the developer's own builds could be reused. The 1 replaces a value that is already set.
    void SetUp() override { setenv("XDG_CACHE_HOME", (folder_.path() / "cache").c_str(), 1); }

    fs::path source(const std::string& name) const { return folder_.path() / "content/demo" / name; }
    fs::path output(const std::string& name) const { return folder_.path() / "output" / name; }
    void write(const std::string& name, const std::string& text) const { writeFile(source(name), text); }

    // Reads the tree afresh on each call, so edits made between two builds are seen. The returned
    // faults include those from reading as well as those that the build adds to the catalogue.
    Faults buildAll() const {
        Catalogue catalogue = Catalogue::read(folder_.path() / "content");
        build(catalogue, folder_.path() / "output");
        return catalogue.faults;
    }

    // Works on the sources alone; no output folder is involved.
    Faults checkAll() const {
        Catalogue catalogue = Catalogue::read(folder_.path() / "content");
        check(catalogue);
        return catalogue.faults;
    }

private:
    test::TempFolder folder_;
};

TEST(ExpressionTest, ComputesValuesAndRefusesFaultyOnes) {
    const Variables variables{{"w", "40"}, {"text", "上|下"}};
    const std::pair<const char*, const char*> cases[] = {{"x={2+w*3-10/4}!", "x=119.5!"},
                                                         {"{w-10-5} {-(w-50)%4}", "25 2"},
                                                         {"{if(w>50,'wide','slim')}", "slim"},
                                                         {"{mix(#000000,#ff8040,0.5)}", "#804020"},
                                                         {"{line(text,1)}{line(text,2)}", "下"}};
    for (const auto& [text, value] : cases) EXPECT_EQ(substitute(text, variables), value);
    // Among these are a name that is not in the variables, a missing brace, a missing operand, a
    // text used in arithmetic and a quote left open.
    for (const char* text : {"{h}", "{w", "{w+}", "{text*2}", "{min(1)}", "{root(4)}", "{light('red',1)}", "{'a}"}) {
        EXPECT_THROW(substitute(text, variables), std::runtime_error) << text;
    }
}

TEST(SpriteSheetTest, AtTwiceTheDensityEveryPictureLiesWhereItLiesAtOneScaledAlike) {
    // The rectangles have whole-numbered edges, so no pixel is blended at either density and
    // colours can be compared exactly.
    const auto square = [](const char* name, const char* box, const char* colour) {
        return Pictures::Picture{name, "test", 40, 40,
                                 std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)") +
                                     "<rect " + box + " fill=\"" + colour + "\"/></svg>"};
    };
    SpriteSheet sheet;
    sheet.add({square("red.png", R"(x="10" y="10" width="20" height="20")", "#ff0000")});
    sheet.add({square("blue.png", R"(x="4" y="6" width="30" height="9")", "#0000ff")});
    const SheetPixels usual = unpack(sheet.texture()), dense = unpack(sheet.texture(2));
    // The loop below indexes the dense texture by the usual one's size, so a mismatch has to end
    // the test before it reads outside the pixels.
    ASSERT_EQ(dense.width, 2 * usual.width);
    ASSERT_EQ(dense.height, 2 * usual.height);
    int astray = 0, inked = 0;
    for (int y = 0; y < int(usual.height); ++y) {
        for (int x = 0; x < int(usual.width); ++x) {
            inked += usual.at(x, y) != 0;
            // Each usual pixel stands for a block of four dense ones. For 5,3 the corners 0 to 3
            // are 10,6 then 11,6 then 10,7 then 11,7.
            for (const int corner : {0, 1, 2, 3})
                astray += dense.at(2 * x + corner % 2, 2 * y + corner / 2) != usual.at(x, y);
        }
    }
    // The inked area, 400 + 270 = 670, shows that both rectangles are there in full. Without it,
    // two blank textures would agree as well.
    EXPECT_EQ(inked, 20 * 20 + 30 * 9);
    EXPECT_EQ(astray, 0);
}

TEST(ContactSheetTest, ASheetTallerThanAPictureMayBeIsRefusedRatherThanWrittenEmpty) {
    const std::string dot = Raster(1, 1).png();
    // The two lists differ only in their length, so the refusal below can only come from the size
    // of the sheet.
    const std::vector<std::pair<std::string, std::string>> few(8, {"dot", dot}), many(1000, {"dot", dot});
    EXPECT_FALSE(contactSheet(few, 200, 355).empty());
    EXPECT_THROW(contactSheet(many, 200, 355), std::runtime_error);
}

TEST_F(ContentTest, RecipesLoopLayerAndPlaceTheirParts) {
    write("demo.parts", "part box color=$red\n<rect width=\"{w}\" height=\"{h}\" fill=\"{color}\"/>\n");
    // On a 40x20 picture, size=0.5x1 makes the first box 20x20, and its centre at 10,0.5 puts it
    // over columns 0 to 19. A negative place counts from the far edge, so -5,-5 centres the
    // 4-pixel box on 35,15. The loop sets n and tint in pairs, giving one picture for each pair.
    write("demo.pictures",
          "set red=#ff0000\n"
          "for n:tint=1:#00ff00,2:#0000ff  box_{n}.png 40x20 box size=0.5x1 at=10,0.5\n"
          "  + box color={tint} size=4 at=-5,-5\n");
    ASSERT_THAT(buildAll(), IsEmpty());
    EXPECT_EQ(pixelOf(output("assets/box_1.png"), 19, 0), 0xffff0000);
    EXPECT_EQ(pixelOf(output("assets/box_1.png"), 20, 0), 0u);
    EXPECT_EQ(pixelOf(output("assets/box_1.png"), 35, 15), 0xff00ff00);
    EXPECT_EQ(pixelOf(output("assets/box_2.png"), 35, 15), 0xff0000ff);

    // The cache must not hand back a picture whose part has been redrawn.
    write("demo.parts", "part box color=$red\n<rect width=\"{w}\" height=\"{h}\" fill=\"#000000\"/>\n");
    ASSERT_THAT(buildAll(), IsEmpty());
    // Opaque black is 0xff000000 and so differs from the 0 of a missing picture.
    EXPECT_EQ(pixelOf(output("assets/box_1.png"), 19, 0), 0xff000000);
}

TEST_F(ContentTest, AFaultyRecipeIsReportedByItsLineEveryTimeAndTheRestIsBuilt) {
    // Only dot can be drawn: loop includes itself, and torn is not well-formed.
    write("demo.parts", "part dot\n<circle r=\"4\"/>\npart loop\n[[loop]]\npart torn\n<rect\n");
    // The next to last recipe claims the output of the good one, and the last names two loop
    // variables but gives a single value.
    for (const char* recipe : {"a.png 8 nothing", "a.png 8", "a.png big dot", "a.png 8 dot color=$unset",
                               "a.png 8 torn", "a.png 8 loop", "good.png 8 dot", "for a:b=1 a.png 8 dot"}) {
        SCOPED_TRACE(recipe);
        write("demo.pictures", std::string("good.png 8 dot\n") + recipe);
        // Without this, a picture left by an earlier round would hide that the good recipe was no
        // longer built.
        fs::remove(output("assets/good.png"));
        EXPECT_THAT(buildAll(), ElementsAre(HasSubstr("content/demo/demo.pictures:2: ")));
        // The second build finds everything as the first left it, yet must report the fault again.
        EXPECT_THAT(buildAll(), testing::SizeIs(1));
        EXPECT_TRUE(fs::exists(output("assets/good.png")));
    }
}

TEST_F(ContentTest, EnciphersExactlyWhatTheGameDeciphers) {
    // A folder called thumbnail does not decide it alone: those of chara, event_chara and still
    // are enciphered, even deeper down, but those of gacha and the story tutorial are not. Music
    // is enciphered, sound effects are not.
    const auto enciphered = {"chara/thumbnail/list/a.png", "event_chara/thumbnail/a.png", "still/thumbnail/a.png",
                             "sound/bgm/a.wav"};
    const auto plain = {"gacha/thumbnail/a.png", "story/tutorial/thumbnail/a.png", "sound/se/a.wav", "chara/a.json"};
    for (const auto& paths : {enciphered, plain}) {
        // Each file holds its own path, so a mix-up between two files would show as well as a
        // wrong cipher.
        for (const std::string path : paths) write("data/" + path, path);
    }
    ASSERT_THAT(buildAll(), IsEmpty());
    for (const std::string path : enciphered) EXPECT_EQ(decipher(readFile(output("assets/" + path))), path);
    for (const std::string path : plain) EXPECT_EQ(readFile(output("assets/" + path)), path);
}

TEST_F(ContentTest, ChaptersAndListedFoldersAreDownloadedRatherThanShipped) {
    // Only the gacha folder needs listing; the numbered folder below story becomes a chapter by
    // its place.
    write("demo.archives", "gacha/json/");
    write("data/gacha/json/a.json", "[1]");
    write("data/story/101/thumbnail/a.png", "picture");
    ASSERT_THAT(buildAll(), IsEmpty());
    EXPECT_FALSE(fs::exists(output("assets/gacha")) || fs::exists(output("assets/story")));
    EXPECT_EQ(readFile(output("server/masters/gacha/json/a.json")), "[1]");

    const fs::path resources = output("server/resources");
    auto list = nlohmann::json::parse(readFile(resources / "archives.json"));
    const fs::path gacha = resources / list["gacha"][0]["zip_url"].get<std::string>();
    // Names within an archive start below the kind's folder, so gacha/json/a.json is stored as
    // json/a.json.
    EXPECT_EQ(memberOf(gacha, "json/a.json"), "[1]");
    EXPECT_EQ(list["gacha"][0]["zip_size"], fs::file_size(gacha));
    // The game checks the archive it fetched against this: the SHA-256 of its bytes.
    const std::string zip = readFile(gacha);
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(zip.data(), zip.size(), hash, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Each byte gives two digits, the high half first: 0xa7 becomes "a7". The 32 bytes of the hash
    // make 64 digits.
    for (unsigned int i = 0; i < length; ++i)
        hex += "0123456789abcdef"[hash[i] >> 4], hex += "0123456789abcdef"[hash[i] & 15];
    EXPECT_EQ(list["gacha"][0]["zip_hash"], hex);
    EXPECT_GT(list["gacha"][0]["zip_created_at"], 0);
    // The chapter is listed under both kinds, and its thumbnail is enciphered inside the archive
    // too.
    for (const char* kind : {"story", "otherstory"}) {
        EXPECT_EQ(list[kind][0]["chapter_id"], 101);
        const std::string url = list[kind][0]["chapter_list"][0]["zip_url"];
        EXPECT_EQ(decipher(memberOf(resources / url, "thumbnail/a.png")), "picture");
    }
}

TEST_F(ContentTest, ASecondBuildWritesOnlyWhatChangedAndDropsWhatIsGone) {
    for (const std::string name : {"same", "changed", "gone", "story/1/same"}) write("data/" + name, "old");
    ASSERT_THAT(buildAll(), IsEmpty());
    const auto untouched = {output("assets/same"), output("server/resources/story/1.zip")};
    // A time of 10:37 becomes 10:00 and then 09:00. A whole hour survives file systems that store
    // coarse times, so it can be compared exactly later, and it is older than anything the second
    // build writes.
    const auto past =
        std::chrono::floor<std::chrono::hours>(fs::last_write_time(output("assets/same"))) - std::chrono::hours(1);
    for (const fs::path& file : untouched) fs::last_write_time(file, past);

    // The new text is as long as the old one, so a comparison of sizes would miss the change.
    write("data/changed", "new");
    fs::remove(source("data/gone"));
    ASSERT_THAT(buildAll(), IsEmpty());
    for (const fs::path& file : untouched) EXPECT_TRUE(fs::last_write_time(file) == past) << file;
    EXPECT_EQ(readFile(output("assets/changed")), "new");
    EXPECT_FALSE(fs::exists(output("assets/gone")));
}

TEST_F(ContentTest, TheCheckerFindsBrokenPathsAndBrokenJson) {
    write("data/icon/here.png", "");
    // Only entry 1 is at fault. Entry 0 exists, entry 2 has a gap for a number and entry 3 is a
    // web address, neither of which can be looked up as a file. The fault gives the place as a
    // path into the JSON, counted from 0.
    write("data/a.json", R"([{"i": "icon/here.png"}, {"i": "icon/lost.png"}, "icon/%d.png", "http://x/a.png"])");
    write("data/b.json", "[1,");
    EXPECT_THAT(checkAll(), ElementsAre(AllOf(HasSubstr("demo/data/a.json"), HasSubstr("/1/i names icon/lost.png")),
                                        HasSubstr("demo/data/b.json")));
}

TEST_F(ContentTest, TheCheckerFollowsAMastersIdsAndPictures) {
    write("data/item/thumbnail/tea.png", "");
    // The cake exists, but in another kind's folder, so the item that names it is still at fault.
    write("data/gacha/thumbnail/cake.png", "");
    write("data/item/json/item.json", R"([{"item_id": 1, "image": "tea.png"}, {"item_id": 2, "image": "cake.png"}])");
    write("data/avatar/json/avatar_item.json", R"([{"item_id": 10101}])");
    // An id may come from either the items or the avatar items, and -1 passes as no item. That
    // leaves 3, at index 3.
    write("data/present/json/present.json", R"([{"item_id": 2}, {"item_id": 10101}, {"item_id": -1}, {"item_id": 3}])");
    EXPECT_THAT(checkAll(), ElementsAre(HasSubstr("item.json: /1/image names cake.png"),
                                        HasSubstr("present.json: /3/item_id is 3")));
}

TEST_F(ContentTest, TheCheckerFollowsAScriptsScenesAndPictures) {
    write("data/story/7/thumbnail/hall.png", "");
    // Pictures are looked up in the chapter's own thumbnail folder, where "hall" stands for
    // hall.png. An empty name and a next scene of -1 are no faults. The doubled scene is reported
    // first, then the faults of the scenes in turn.
    write("data/story/7/json/701.json", R"({"tickets": {"scenes": [
        {"scene_id": 1, "background_img_hash": "hall", "answers": [{"next_scene_id": 2}, {"next_scene_id": 9}]},
        {"scene_id": 2, "next_scene_id": -1, "characters": [{"main_chara_img": "leon.png", "sub_chara_img": ""}]},
        {"scene_id": 2, "next_scene_id": 1}]}})");
    EXPECT_THAT(checkAll(), ElementsAre(HasSubstr("two scenes 2"), HasSubstr("Scene 1 leads to scene 9"),
                                        HasSubstr("Scene 2 names story/7/thumbnail/leon.png")));
}

TEST_F(ContentTest, AScreenplayBranchesAndMeetsAgainWithItsStageKept) {
    write("a.parts",
          "part scene-hall time=day\n<g/>\npart stage-figure id=0 face=normal\n<g/>\n"
          "part stage-face id=0 face=normal\n<g/>");
    // The three answers lead to a branch with one line, to an empty branch and to a branch with
    // one line; "=" is where they meet. That makes four scenes, numbered from 70101 in ticket 701,
    // which belongs to chapter 7.
    write("a.story",
          "actor L レオン 1\nticket 701\n@ scene=hall\nL ＠？\n"
          "? 5 0 はい\nL:smile よし\n? 0 5 いいえ\n? 0 0 さあ\n沈黙。\n=\nおわり");
    ASSERT_THAT(buildAll(), IsEmpty());
    const auto scenes =
        nlohmann::json::parse(readFile(output("server/masters/story/7/json/701.json"))).at("tickets").at("scenes");
    std::vector<int> links;
    for (const auto& answer : scenes[0]["answers"]) links.push_back(answer["next_scene_id"]);
    for (std::size_t i = 1; i < scenes.size(); ++i) links.push_back(scenes[i]["next_scene_id"]);
    // The first three are the answers' links: the empty second branch goes straight to the meeting
    // scene 70104. Then come the links of the other scenes: both branches lead to 70104, which
    // ends the script with -1.
    EXPECT_THAT(links, ElementsAre(70102, 70104, 70103, 70104, 70104, -1));
    EXPECT_EQ(scenes[0]["story_text"], "%NAME%？");
    EXPECT_EQ(scenes[1]["characters"][0]["sub_chara_img"], "figure-face_1_smile.png");
    // Nobody speaks in the third scene, yet the figure still stands there. It has no face picture
    // because the smile belongs to the first branch and must not leak into another.
    EXPECT_FALSE(scenes[2]["characters"][0].contains("sub_chara_img"));
    // The recipe gives no time, so the part's default, day, goes into the picture's name.
    EXPECT_NE(memberOf(output("server/resources/story/7.zip"), "thumbnail/hall_day.png"), "");
}

TEST_F(ContentTest, AScreenplaysBrokenReferencesAreReportedByLine) {
    write("a.story", "ticket 701\n@ scene=moon\nX だれ？\n@ music=99\n@ wobble\n" + std::string(55, '.') + "\nはい");
    EXPECT_THAT(checkAll(),
                ElementsAre(HasSubstr("story:3: There is no actor"), HasSubstr("story:4: There is no music"),
                            HasSubstr("story:5: There is no direction"), HasSubstr("story:6: The text is"),
                            AllOf(HasSubstr("story:2:"), HasSubstr("scene-moon")), HasSubstr("moon_day.png")));
}

}  // namespace
}  // namespace content
