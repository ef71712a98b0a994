/*
 * Tests how an avatar is dressed, drawn and made into a thumbnail, and when the pictures of its
 * pieces are loaded, kept and let go. The base fixture writes a small catalogue and caches plain
 * squares as pieces, so that the colour of a pixel tells which piece lies on top. The fixtures
 * built on it write a catalogue of their own over that one and put their pieces in sheet files,
 * which load in the background. The tests then step frames and read pixels and isLoaded in
 * between, so the number of frames stepped before an expectation is part of what is tested.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <set>

#include "Layers/Avatar/AvatarLayer.h"
#include "Layers/Avatar/AvatarSpriteSheets.h"
#include "Layers/Avatar/AvatarThumbnail.h"
#include "Models/Avatar/AvatarAPIModel.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "Models/User/UserModel.h"
#include "UtilClasses/UserConfig.h"
#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTarget.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ModelWorld.h"

namespace {

using namespace testing;
using Side = AvatarLayer::AvatarLayerType;

// The values are the item ids of the catalogue below, so the order here must follow it.
enum Item { kPlainDress = 1, kSet, kHat, kCloak, kShoes, kPartnerA, kPartnerB };

/// Every piece is a square of 20 points whose red is ten times its id. The dress lies at x 0, the hat over it at 10,
/// the hat's veil behind both at 15, the shoes at 60 and a partner at 100. The cloak is worn like a hat, and hides the
/// dress.
class AvatarLayerTest : public EngineTest {
protected:
    /// The items and their pieces, with the database made from them and from the other lists written before.
    static void writeCatalogue(const char* items, const char* materials) {
        // The tables are made from the files as they are at this moment, so any other list must be
        // written first. Derived fixtures and one test call this again to replace the catalogue.
        writeFile("avatar/json/avatar_item.json", items);
        writeFile("avatar/json/avatar_material.json", materials);
        AvatarItemDBHelper::createAllTables();
    }

    AvatarLayerTest() {
        // Material 4, the hat, brings material 5, the veil. Item 4, the cloak, hides drawing
        // category 7, where the dresses are. Partner 1 is item 6, and partner 4 is item 7.
        writeFile("avatar/json/back_layer.json", R"([{"material_id": 4, "back_layer_material_id": 5}])");
        writeFile("avatar/json/null_layer.json", R"([{"item_id": 4, "category_drawing_id": 7}])");
        writeFile("avatar/json/prince.json", R"([{"commons": [], "princes": {"1": [6], "4": [7]}}])");
        // The set is one item with two pieces, a dress and shoes in drawing category 6, which is
        // also where item 5's shoes go; that is why the two cannot be worn together. The veil has
        // item id -1, as it belongs to no item and is reached only through the hat.
        writeCatalogue(R"([
            {"item_id": 1, "category_selection_id": 5}, {"item_id": 2, "category_selection_id": 5},
            {"item_id": 3, "category_selection_id": 7}, {"item_id": 4, "category_selection_id": 7, "has_null_layer": 1},
            {"item_id": 5, "category_selection_id": 6}, {"item_id": 6, "category_selection_id": 15},
            {"item_id": 7, "category_selection_id": 15}])",
                       R"([
            {"material_id": 1, "item_id": 1, "avatar_image": "1", "category_drawing_id": 7},
            {"material_id": 2, "item_id": 2, "avatar_image": "2", "category_drawing_id": 7},
            {"material_id": 3, "item_id": 2, "avatar_image": "3", "category_drawing_id": 6, "x": 60},
            {"material_id": 4, "item_id": 3, "avatar_image": "4", "category_drawing_id": 9, "x": 10, "has_back_layer": 1},
            {"material_id": 5, "item_id": -1, "avatar_image": "5", "category_drawing_id": 2, "x": 15},
            {"material_id": 6, "item_id": 4, "avatar_image": "6", "category_drawing_id": 9, "x": 10},
            {"material_id": 7, "item_id": 5, "avatar_image": "7", "category_drawing_id": 6, "x": 60},
            {"material_id": 8, "item_id": 6, "avatar_image": "8", "category_drawing_id": 31, "x": 100},
            {"material_id": 9, "item_id": 7, "avatar_image": "9", "category_drawing_id": 31, "x": 100}])");
        // The room, type 0, starts in the set and the garden, type 1, in the plain dress, so a
        // test can tell which outfit was used.
        world_.answer("avatar", R"({"selected_chara": -1, "have_avatar_list": [
            {"item_mst_id": 2, "item_date": 1, "equip_flg": 1, "avatar_type": 0},
            {"item_mst_id": 1, "item_date": 2, "equip_flg": 1, "avatar_type": 1}]})");
        // The frames are cached under the names that the catalogue gives as avatar_image, so these
        // pieces are drawn without any sheet.
        for (int piece = 1; piece <= 9; ++piece) {
            const std::string name = std::to_string(piece);
            auto* texture = engine::TextureCache::getInstance()->addImage(
                engine::Image(20, 20, Color4B(piece * 10, 0, 0, 255)), name);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::Sprite::createWithTexture(texture)->getSpriteFrame(), name);
        }
    }
    ~AvatarLayerTest() override {
        // Sheets still loading in the background, one after another, arrive in this test's engine.
        stepFrames(3);
        EXPECT_THAT(world_.takeErrors(), IsEmpty());
    }

    // Takes everything else off the scene and puts the avatar's corner at the origin, so that an
    // item's x is also the x that pixelAt reads.
    AvatarLayer* shown(AvatarLayer* avatar) {
        scene()->removeAllChildren();
        avatar->setAnchorPoint(anchor::kBottomLeft);
        return show(avatar);
    }

    /// The pieces seen at the dress, the hat, the veil, the shoes and the partner; 0 for none.
    std::vector<int> pieces() {
        std::vector<int> seen;
        // At 5 there is only the dress. At 17 the hat lies over both dress and veil, and 32 is
        // past the hat's end at 30 but still within the veil, which ends at 35.
        for (const int x : {5, 17, 32, 70, 110}) {
            // Pieces hang from the top, so 10 below it is the middle of a square. They have no
            // green, so a colour with green in it is something else and counts as 0; red 40 is
            // piece 4.
            const Color3B color = pixelAt({x, AvatarLayer::kHeight - 10});
            seen.push_back(color.g == 0 ? color.r / 10 : 0);
        }
        return seen;
    }

    test::ModelWorld world_;
};

TEST_F(AvatarLayerTest, ItemsReplaceWhatTheyOverlapAndDefaultsFillWhatMustNotBeEmpty) {
    // Each tap continues from the outfit that the tap before left. The shoes push out the set, and
    // the plain dress fills the gap; tapping that dress again cannot take it off. The cloak
    // replaces the hat and the hidden dress leaves the list too, until a second tap removes the
    // cloak and brings the dress back. The set replaces both dress and shoes, and tapping it again
    // leaves the plain dress alone.
    const struct {
        Item tapped;
        std::vector<int> worn;
        std::vector<int> pieces;
    } steps[] = {
        {kHat, {kSet, kHat}, {2, 4, 5, 3, 0}},
        {kShoes, {kPlainDress, kHat, kShoes}, {1, 4, 5, 7, 0}},
        {kPlainDress, {kPlainDress, kHat, kShoes}, {1, 4, 5, 7, 0}},
        {kCloak, {kCloak, kShoes}, {0, 6, 0, 7, 0}},
        {kCloak, {kPlainDress, kShoes}, {1, 1, 0, 7, 0}},
        {kSet, {kSet}, {2, 2, 0, 3, 0}},
        {kSet, {kPlainDress}, {1, 1, 0, 0, 0}},
    };
    AvatarLayer* avatar = shown(AvatarLayer::createWithType(Side::Room, true));
    for (const auto& step : steps) {
        // The trace gives the index of the step, as the same item is tapped more than once.
        SCOPED_TRACE(&step - steps);
        avatar->avatarItemClicked(step.tapped);
        EXPECT_THAT(UserConfig::getInstance()->getTempWearingAvtarItems(UserConfig::WearingAvatarType::Room),
                    UnorderedElementsAreArray(step.worn));
        EXPECT_EQ(pieces(), step.pieces);
    }
}

TEST_F(AvatarLayerTest, ATryOnPictureGoesByWhatItShowsAndChangesNoOutfit) {
    // The garden is never put on the scene: its list shows that the outfit is unchanged, while the
    // pixels are those of the try-on picture.
    AvatarLayer* garden = AvatarLayer::createWithType(Side::Garden, true);
    shown(AvatarLayer::createAfterPuttingOn(kPlainDress));
    EXPECT_THAT(garden->getAvatarItemsInUse(), ElementsAre(kPlainDress));
    EXPECT_THAT(pieces(), ElementsAre(1, 1, 0, 0, 0));
}

TEST_F(AvatarLayerTest, OnePartnerChangeRunsAtATimeAndARedrawEndsIt) {
    AvatarLayer* garden = shown(AvatarLayer::createWithType(Side::Garden, true));
    // The first change is still running when the second is asked for, so the second is refused and
    // not queued. Partner 1 is item 6, drawn by piece 8.
    EXPECT_TRUE(garden->changePrinceTo(1));
    EXPECT_FALSE(garden->changePrinceTo(4));
    step(0.7);
    EXPECT_EQ(pieces().back(), 8);

    EXPECT_TRUE(garden->changePrinceTo(4));
    // The list names the new partner as soon as the change begins, while the picture is checked
    // only after the change has had time to end.
    EXPECT_THAT(garden->getAvatarItemsInUse(), ElementsAre(kPlainDress, kPartnerB));
    step(1.2);
    EXPECT_EQ(pieces().back(), 9);

    // Drawing the outfit in the middle of a change must cancel it: no partner turns up later, and
    // the next change is accepted at once.
    EXPECT_TRUE(garden->changePrinceTo(1));
    garden->drawAvatarItems({kPlainDress});
    step(1.2);
    EXPECT_EQ(pieces().back(), 0);
    EXPECT_TRUE(garden->changePrinceTo(4));
}

TEST_F(AvatarLayerTest, AThumbnailIsAPngThatIsGoneOnceEncoded) {
    // The path is returned at once, but the file is read only after a frame has been stepped, when
    // the picture has been written.
    const std::string path = AvatarLayer::createWithType(Side::Room, true)->createThumbnail();
    step();
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 210);
    EXPECT_THAT(AvatarLayer::getThumbnailBase64Code(path), StartsWith("iVBORw0KGgo"));
    // Encoding removes the file, so asking again for the same path gives an empty text.
    EXPECT_EQ(AvatarLayer::getThumbnailBase64Code(path), "");
}

/// The doll is cut from sheet 0 and the rose from sheet 1, each a picture of one colour. The doll stands where a
/// thumbnail sees it.
class AvatarSheetTest : public AvatarLayerTest {
protected:
    static constexpr Color4B kDollColour{0, 200, 0, 255}, kRoseColour{0, 0, 200, 255};
    static constexpr Color3B kRoseSeen{0, 0, 200};

    AvatarSheetTest() {
        // Items 1 and 2 now mean the doll and the rose, and the names in Item no longer fit. The
        // doll has the category of the plain dress and the rose that of the shoes.
        writeCatalogue(R"([{"item_id": 1, "category_selection_id": 5},
            {"item_id": 2, "category_selection_id": 6}])",
                       R"([
            {"material_id": 1, "item_id": 1, "avatar_image": "doll.png", "category_drawing_id": 7, "x": 300, "y": 100},
            {"material_id": 2, "item_id": 2, "avatar_image": "rose.png", "category_drawing_id": 6, "x": 60}])");
        writeSheet(0, "doll.png", kDollColour);
        writeSheet(1, "rose.png", kRoseColour);
        // As after the story: no sheet is kept from the test before.
        AvatarSpriteSheets::releaseOnceUnused();
    }

    // Writes a sheet as a pair of files: a picture of one colour, and a plist whose single frame
    // covers all of it.
    static void writeSheet(int number, const std::string& frame, Color4B colour) {
        const std::string name = "avatar/texture/texture" + std::to_string(number);
        writePicture(name + ".pvr.ccz", 20, 20, colour);
        writeFile(name + ".plist", "<plist><dict><key>frames</key><dict><key>" + frame +
                                       "</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict></dict>"
                                       "</dict></plist>");
    }

    static constexpr char kDoll[] = "doll.png", kRose[] = "rose.png";

    static bool isLoaded(const std::string& piece) { return AvatarSpriteSheets::isLoaded(piece); }

    // The rose covers x 60 to 80 at the top of the avatar, so this point is inside it.
    Color3B roseSeen() { return pixelAt({65, AvatarLayer::kHeight - 10}); }

    // The step matters as much as the removal: pieces that nobody uses are let go as frames pass,
    // not when the avatar is taken off.
    void leave() {
        scene()->removeAllChildren();
        step();
    }
};

TEST_F(AvatarSheetTest, AnAvatarShowsOnceTheSheetsOfItsPiecesAreLoadedInTheBackground) {
    shown(AvatarLayer::createWithAvatarList({2}));
    // No frame has passed, so the sheet cannot have arrived and the place must still be empty.
    EXPECT_EQ(roseSeen(), Color3B()) << "no grey box, nor some pieces without the others";
    stepFrames(2);
    EXPECT_EQ(roseSeen(), kRoseSeen);
    EXPECT_TRUE(isLoaded(kRose));
    // The doll is on the other sheet, which no piece of this avatar asks for.
    EXPECT_FALSE(isLoaded(kDoll));
}

TEST_F(AvatarSheetTest, ADamagedSheetIsReportedAndTriedAgainOnceItMayHaveCome) {
    std::mutex mutex;
    std::vector<std::string> damaged;
    // The mutex is there because sheets are read in the background, so the handler may run on
    // another thread. It refers to locals of this test and must be taken off before they go.
    engine::FileUtils::setDamagedFileHandler([&](const std::string& path) {
        const std::lock_guard lock(mutex);
        damaged.push_back(path);
    });
    writeFile("avatar/texture/texture1.pvr.ccz", "damaged");
    // The first round meets the damaged sheet, and both its looks must fail, although a good file
    // is written between them. tryBrokenSheetsAgain at the end of that round is what lets the
    // second one succeed.
    for (const bool isReadAgain : {false, true}) {
        shown(AvatarLayer::createWithAvatarList({2}));
        stepFrames(2);
        EXPECT_EQ(roseSeen() == kRoseSeen, isReadAgain);
        leave();
        // The sheet comes anew, but is not tried again until it is said to have come.
        writeSheet(1, "rose.png", kRoseColour);
        shown(AvatarLayer::createWithAvatarList({2}));
        stepFrames(2);
        EXPECT_EQ(roseSeen() == kRoseSeen, isReadAgain);
        leave();
        AvatarSpriteSheets::tryBrokenSheetsAgain();
    }
    engine::FileUtils::setDamagedFileHandler(nullptr);
    // The damaged sheet has logged errors, which would otherwise fail the check in the fixture's
    // destructor.
    engine::clearLoggedErrors();
    // Two avatars asked for the damaged sheet in the first round, yet it is reported once.
    EXPECT_THAT(damaged, ElementsAre(EndsWith("avatar/texture/texture1.pvr.ccz")));
}

TEST_F(AvatarSheetTest, ALongListOfAvatarsWaitingForTheirSheetsDressesAShareAFrame) {
    scene()->removeAllChildren();
    std::vector<AvatarLayer*> avatars;
    for (int index = 0; index < 60; ++index) avatars.push_back(show(AvatarLayer::createWithAvatarList({2})));
    // An avatar still waiting may already have children, so it counts as dressed only when it has
    // more than it has now.
    const std::size_t undressed = avatars.front()->getChildren().size();
    const auto dressed = [&] {
        return std::ranges::count_if(
            avatars, [&](const AvatarLayer* avatar) { return avatar->getChildren().size() > undressed; });
    };

    // The leading 0 makes the first frame's growth count as well, and gives the loop a last value
    // to test before any frame has run.
    std::vector<long> dressedByFrame{0};
    for (int frame = 0; frame < 12 && dressedByFrame.back() < 60; ++frame) {
        step();
        dressedByFrame.push_back(dressed());
    }
    EXPECT_EQ(dressedByFrame.back(), 60);
    // With at most 24 avatars dressed in a frame, 60 need three frames or more, such as 24, 24 and
    // 12. The loop above gives up after 12.
    for (std::size_t frame = 1; frame < dressedByFrame.size(); ++frame)
        EXPECT_LE(dressedByFrame[frame] - dressedByFrame[frame - 1], 24) << testing::PrintToString(dressedByFrame);
}

/// The rose's sheet also holds a lily beside it, on a field of another colour.
class AvatarPiecesTest : public AvatarSheetTest {
protected:
    static constexpr Color4B kLilyColour{200, 0, 0, 255}, kField{0, 120, 120, 255};
    static constexpr char kLily[] = "lily.png";
    static constexpr int kLilyItem = 3;

    AvatarPiecesTest() {
        writeCatalogue(R"([{"item_id": 1, "category_selection_id": 5},
            {"item_id": 2, "category_selection_id": 6}, {"item_id": 3, "category_selection_id": 9}])",
                       R"([
            {"material_id": 1, "item_id": 1, "avatar_image": "doll.png", "category_drawing_id": 7, "x": 300, "y": 100},
            {"material_id": 2, "item_id": 2, "avatar_image": "rose.png", "category_drawing_id": 6, "x": 60},
            {"material_id": 3, "item_id": 3, "avatar_image": "lily.png", "category_drawing_id": 8, "x": 200}])");
        // The rose fills x 0 to 19 and y 0 to 19, the lily x 30 to 49 and y 5 to 24. The field
        // lies all around the lily, so a cut that is off by a pixel shows its colour.
        engine::Image sheet(60, 30, kField);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                sheet.at(x, y) = kRoseColour;
                sheet.at(x + 30, y + 5) = kLilyColour;
            }
        }
        sheet.saveToFile("avatar/texture/texture1.pvr.ccz");
        writeFile("avatar/texture/texture1.plist",
                  "<plist><dict><key>frames</key><dict>"
                  "<key>rose.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string></dict>"
                  "<key>lily.png</key><dict><key>frame</key><string>{{30,5},{20,20}}</string></dict>"
                  "</dict></dict></plist>");
    }

    /// What is seen across the lily's place and a pixel beyond each side.
    std::vector<Color3B> lilySeen() {
        std::vector<Color3B> seen;
        // The lily is drawn at x 200 to 219, so the outer two points are the first pixels that it
        // must not touch.
        for (const int x : {199, 200, 219, 220}) seen.push_back(pixelAt({float(x), AvatarLayer::kHeight - 10}));
        return seen;
    }
};

TEST_F(AvatarPiecesTest, OnlyThePiecesDrawnAreCutFromTheirSheetAndOneTriedOnLaterIsCutFromItAgain) {
    AvatarLayer* avatar = shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    EXPECT_EQ(roseSeen(), kRoseSeen);
    // The lily is on the same sheet as the rose, so being loaded is a matter of the piece and not
    // of the sheet.
    EXPECT_FALSE(isLoaded(kLily)) << "no avatar draws it";

    // The sheet has been read already, but only the rose was kept from it, so the lily needs
    // frames of its own to arrive.
    avatar->putOnAvatarItem(kLilyItem);
    stepFrames(2);
    const Color3B grey(166, 166, 166), lily(200, 0, 0);
    EXPECT_THAT(lilySeen(), ElementsAre(grey, lily, lily, grey)) << "its own pixels, and nothing of the field";
    EXPECT_EQ(roseSeen(), kRoseSeen);
}

TEST_F(AvatarPiecesTest, PiecesFetchedAheadAreDrawnAtOnceAndGoWhenOthersAreAskedFor) {
    AvatarLayer* avatar = shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    avatar->prefetchItems({kLilyItem});
    stepFrames(2);
    EXPECT_TRUE(isLoaded(kLily));
    // Each call replaces the list of the call before, so an empty list gives up the lily, which no
    // avatar wears.
    avatar->prefetchItems({});
    step();
    EXPECT_FALSE(isLoaded(kLily)) << "another page of items is on show";

    avatar->prefetchItems({kLilyItem});
    stepFrames(2);
    // No frame is stepped between putting the lily on and looking, so it can only come from what
    // was fetched ahead.
    avatar->putOnAvatarItem(kLilyItem);
    EXPECT_EQ(lilySeen()[1], Color3B(200, 0, 0)) << "drawn without waiting";
    // This time the lily is worn, and the empty list must not take it away, neither now nor after
    // the avatar has left.
    avatar->prefetchItems({});
    leave();
    step();
    EXPECT_TRUE(isLoaded(kLily)) << "worn as the avatar went, so kept for the next screen";
}

TEST_F(AvatarPiecesTest, WhileThePiecesOfWhatIsPutOnAreCutTheAvatarStaysAsItWasThenChangesWhole) {
    // Item 4 uses the lily's picture but has the rose's category and place, so putting it on must
    // take the rose off. At that one point the colour then tells which of them is drawn.
    writeCatalogue(R"([{"item_id": 1, "category_selection_id": 5},
        {"item_id": 2, "category_selection_id": 6}, {"item_id": 3, "category_selection_id": 9},
        {"item_id": 4, "category_selection_id": 6}])",
                   R"([
        {"material_id": 1, "item_id": 1, "avatar_image": "doll.png", "category_drawing_id": 7, "x": 300, "y": 100},
        {"material_id": 2, "item_id": 2, "avatar_image": "rose.png", "category_drawing_id": 6, "x": 60},
        {"material_id": 3, "item_id": 3, "avatar_image": "lily.png", "category_drawing_id": 8, "x": 200},
        {"material_id": 4, "item_id": 4, "avatar_image": "lily.png", "category_drawing_id": 6, "x": 60}])");
    constexpr int kLilyInTheRosesPlace = 4;
    const Color3B lily(200, 0, 0);
    AvatarLayer* avatar = shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    avatar->putOnAvatarItem(kLilyInTheRosesPlace);
    // The outfit changes at once and only the picture lags behind, so the two disagree until the
    // new piece has been cut.
    EXPECT_FALSE(avatar->isInUse(2));
    EXPECT_EQ(roseSeen(), kRoseSeen) << "what it replaces stays until it can be drawn";
    stepFrames(2);
    EXPECT_EQ(roseSeen(), lily);
    avatar->putOnAvatarItem(2);
    EXPECT_EQ(roseSeen(), kRoseSeen) << "a piece already cut is drawn at once";
}

/// The rose's sheet holds two large pieces side by side: a lily beside a peony, each of 280 points a side. The lily
/// moves, by frames of its own.
class AvatarLargePiecesTest : public AvatarSheetTest {
protected:
    static constexpr Color4B kLilyColour{200, 0, 0, 255}, kPeonyColour{0, 0, 150, 255};
    static constexpr int kLilyItem = 3, kPeonyItem = 4, kSide = 280;

    AvatarLargePiecesTest() {
        // This list must be written before the catalogue, because the tables are made when the
        // catalogue is written.
        writeFile("avatar/json/animation.json",
                  R"([{"material_id": 3, "animation_type": 1, "info": "0,0.02,lily.png"}])");
        writeCatalogue(R"([{"item_id": 1, "category_selection_id": 5},
            {"item_id": 3, "category_selection_id": 9}, {"item_id": 4, "category_selection_id": 6}])",
                       R"([
            {"material_id": 1, "item_id": 1, "avatar_image": "doll.png", "category_drawing_id": 7, "x": 300, "y": 100},
            {"material_id": 3, "item_id": 3, "avatar_image": "lily.png", "category_drawing_id": 8, "has_animation": 1},
            {"material_id": 4, "item_id": 4, "avatar_image": "peony.png", "category_drawing_id": 6, "x": 300}])");
        // The sheet is 600 wide: the lily at 0 to 279, a gap of 20 in the lily's colour, and the
        // peony's colour from 300 to the end, of which the piece takes 280.
        engine::Image sheet(2 * kSide + 40, kSide, kLilyColour);
        for (int y = 0; y < kSide; ++y) {
            for (int x = kSide + 20; x < sheet.getWidth(); ++x) sheet.at(x, y) = kPeonyColour;
        }
        sheet.saveToFile("avatar/texture/texture1.pvr.ccz");
        writeFile("avatar/texture/texture1.plist",
                  "<plist><dict><key>frames</key><dict>"
                  "<key>lily.png</key><dict><key>frame</key><string>{{0,0},{280,280}}</string></dict>"
                  "<key>peony.png</key><dict><key>frame</key><string>{{300,0},{280,280}}</string></dict>"
                  "</dict></dict></plist>");
    }

    /// The pictures that the avatar's pieces are drawn from.
    static std::set<const engine::Texture*> picturesOf(AvatarLayer* avatar) {
        // A set, so that a picture shared by several pieces is counted once when its pixels are
        // added up.
        std::set<const engine::Texture*> pictures;
        for (engine::Node* child : avatar->getChildren()) {
            // Children that are not sprites, or that have no picture yet, are passed over.
            if (const auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getTexture())
                pictures.insert(sprite->getTexture());
        }
        return pictures;
    }
    static int pixelsOf(const std::set<const engine::Texture*>& pictures) {
        int pixels = 0;
        for (const engine::Texture* picture : pictures) pixels += picture->getPixelsWide() * picture->getPixelsHigh();
        return pixels;
    }
};

TEST_F(AvatarLargePiecesTest, PiecesLeftOnAPictureWithMuchThatHasGoneMoveToOneOfTheirOwnWithoutAFrameMissing) {
    scene()->removeAllChildren();
    // The peony is on a garden, whose pieces go with it, under the lily of an avatar whose pieces stay. Both are cut
    // in one frame.
    AvatarLayer* garden = AvatarLayer::createWithType(Side::Garden, false);
    // The peony has to be wanted in the same frame as the lily, or each would get a picture of its
    // own and there would be nothing to move.
    garden->drawAvatarItems({kPeonyItem});
    show(garden)->setAnchorPoint(anchor::kBottomLeft);
    AvatarLayer* own = show(AvatarLayer::createWithAvatarList({kLilyItem}));
    own->setAnchorPoint(anchor::kBottomLeft);
    stepFrames(3);
    const Color3B lily(200, 0, 0);
    ASSERT_EQ(pixelAt({10, AvatarLayer::kHeight - 10}), lily);
    ASSERT_TRUE(isLoaded("peony.png"));
    // A piece takes two pixels more each way than its own size: 282 by 282, or 79524. The avatar
    // draws only the lily, yet its picture holds two such pieces, which shows that the peony is on
    // it too.
    const int piece = (kSide + 2) * (kSide + 2);
    ASSERT_EQ(pixelsOf(picturesOf(own)), 2 * piece) << "cut together";
    const std::size_t bytesBefore = engine::Texture::getTotalBytes();

    garden->removeFromParent();
    // The lily is looked for after every frame, because a gap while it moves to its new picture
    // might last only one.
    for (int frame = 0; frame < 8; ++frame) {
        step();
        ASSERT_EQ(pixelAt({10, AvatarLayer::kHeight - 10}), lily) << "at frame " << frame;
    }
    EXPECT_FALSE(isLoaded("peony.png"));
    const auto moved = picturesOf(own);
    EXPECT_EQ(pixelsOf(moved), piece) << "no more than what is still shown";
    // The picture of two pieces goes and one of a single piece comes, so the total must fall by at
    // least one piece.
    EXPECT_LE(engine::Texture::getTotalBytes(), bytesBefore - sizeof(Color4B) * piece) << "the picture shared has gone";

    stepFrames(4);
    // The very same pictures are expected, not just pictures of the same size, so a needless
    // second cut would be noticed.
    EXPECT_EQ(picturesOf(own), moved) << "a picture with nothing to spare is not cut again";
}

TEST_F(AvatarSheetTest, APictureThatWaitedShowsWhatItWasToShowNotWhatIsBeingTriedOn) {
    // The garden is trying on the rose, while its own outfit is item 1, here the doll. With false
    // the layer must show that outfit, even though it is drawn only frames later, when the doll's
    // sheet has come.
    UserConfig::getInstance()->setTempWearingAvatarItems({2}, UserConfig::WearingAvatarType::Garden);
    shown(AvatarLayer::createWithType(Side::Garden, false));
    stepFrames(2);
    EXPECT_EQ(pixelAt({305, 410}), Color3B(0, 200, 0));
    EXPECT_NE(roseSeen(), kRoseSeen);
}

TEST_F(AvatarSheetTest, AThumbnailOfPiecesStillOnTheirWayIsWrittenWithoutCuttingThemInTheFrame) {
    AvatarLayer* avatar = shown(AvatarLayer::createWithType(Side::Room, true));
    avatar->drawAvatarItems({1});
    // No frame has been stepped since the doll was asked for, so the thumbnail is requested while
    // the avatar itself cannot draw yet.
    const std::string path = avatar->createThumbnail();
    EXPECT_FALSE(isLoaded(kDoll)) << "the thumbnail reads the sheet's file on a worker";
    step();
    engine::Image thumbnail;
    ASSERT_TRUE(thumbnail.initWithImageFile(path));
    // The doll's exact colour must turn up somewhere; an empty picture of the right size would not
    // do.
    EXPECT_TRUE(std::ranges::any_of(thumbnail.getPixels(), [](Color4B pixel) { return pixel == kDollColour; }));
}

TEST_F(AvatarSheetTest, AThumbnailIsCutFromTheSheetsAsTheGraphicsCardDrawsTheAvatar) {
    // Every pixel of the sheet differs, and its right part is half transparent. A piece is stored turned, one is
    // trimmed off the middle of its picture, and one crosses the thumbnail's left edge.
    engine::Image sheet(80, 40);
    for (int y = 0; y < 40; ++y) {
        // The factors keep the channels in range, at most 237 and 234, and give each pixel a
        // colour of its own, so a piece that is shifted, turned or mirrored cannot match by
        // chance.
        for (int x = 0; x < 80; ++x) sheet.at(x, y) = Color4B(x * 3, y * 6, 128, x < 60 ? 255 : 128);
    }
    const engine::Bytes png = sheet.encodePng();
    // The file holds PNG data in spite of its ending.
    writeFile("avatar/texture/texture2.pvr.ccz", {png.begin(), png.end()});
    // The turned piece is 30 by 20 when drawn but takes 20 by 30 in the sheet, which is why the
    // next one can start at x 20. The trimmed one is 16 by 12 out of 24 by 20, moved off the
    // centre by its offset. The edge piece spans x 40 to 69 and so is half transparent from 60 on.
    writeFile("avatar/texture/texture2.plist", R"(<plist><dict><key>frames</key><dict>
        <key>turned.png</key><dict><key>frame</key><string>{{0,0},{30,20}}</string>
            <key>rotated</key><true/></dict>
        <key>trimmed.png</key><dict><key>frame</key><string>{{20,0},{16,12}}</string>
            <key>sourceSize</key><string>{24,20}</string><key>offset</key><string>{2,-1}</string></dict>
        <key>edge.png</key><dict><key>frame</key><string>{{40,0},{30,30}}</string></dict></dict></dict></plist>)");
    writeCatalogue(R"([{"item_id": 3, "category_selection_id": 5},
        {"item_id": 4, "category_selection_id": 6}, {"item_id": 5, "category_selection_id": 7}])",
                   R"([
        {"material_id": 3, "item_id": 3, "avatar_image": "turned.png", "category_drawing_id": 7, "x": 250, "y": 100},
        {"material_id": 4, "item_id": 4, "avatar_image": "trimmed.png", "category_drawing_id": 6, "x": 255, "y": 95},
        {"material_id": 5, "item_id": 5, "avatar_image": "edge.png", "category_drawing_id": 9, "x": 200, "y": 90}])");
    AvatarLayer* avatar = shown(AvatarLayer::createWithAvatarList({3, 4, 5}));
    stepFrames(3);

    const Rect square = AvatarThumbnail::square();
    auto* target =
        engine::RenderTarget::create(static_cast<int>(square.size.width), static_cast<int>(square.size.height));
    // The target looks at the thumbnail's square, moved by the avatar's position, so that the same
    // pixel of both pictures shows the same point of the avatar.
    target->setViewOrigin(avatar->getPosition() + square.origin);
    target->render({avatar});
    const RefPtr<engine::Image> drawn = target->toImage();
    const std::string path = avatar->createThumbnail();
    step();
    engine::Image thumbnail;
    ASSERT_TRUE(thumbnail.initWithImageFile(path));
    ASSERT_EQ(thumbnail.getWidth(), drawn->getWidth());
    ASSERT_EQ(thumbnail.getHeight(), drawn->getHeight());
    int pieces = 0;
    for (int y = 0; y < drawn->getHeight(); ++y) {
        for (int x = 0; x < drawn->getWidth(); ++x) {
            const Color4B want = drawn->at(x, y), got = thumbnail.at(x, y);
            // Counts the pixels that differ from the bottom right corner, which no piece reaches.
            // Without this count, two empty pictures would pass as equal.
            pieces += want != drawn->at(drawn->getWidth() - 1, drawn->getHeight() - 1);
            for (const auto channel : {&Color4B::r, &Color4B::g, &Color4B::b, &Color4B::a}) {
                // A difference of 2 in a channel is allowed, since the two ways of blending the
                // half transparent part may round differently.
                ASSERT_NEAR(got.*channel, want.*channel, 2) << "at " << x << ", " << y;
            }
        }
    }
    // The turned piece covers at most 600 pixels, so more than 700 need the others as well.
    EXPECT_GT(pieces, 700) << "the turned piece and parts of the others";
}

TEST_F(AvatarSheetTest, SheetsStayForTheNextAvatarUntilTheStoryLetsThemGo) {
    shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    leave();
    EXPECT_TRUE(isLoaded(kRose)) << "the next screen with an avatar would have to load it again";

    shown(AvatarLayer::createWithAvatarList({2}));
    // No frame is stepped after showing it, so the rose must have been kept since the avatar
    // before.
    EXPECT_EQ(roseSeen(), kRoseSeen) << "a loaded sheet is drawn from at once";
    shown(AvatarLayer::createWithAvatarList({1, 2}));
    stepFrames(2);
    // Asked for while both pieces are in use, the release has to wait. It takes effect below, when
    // the avatar leaves.
    AvatarSpriteSheets::releaseOnceUnused();
    EXPECT_TRUE(isLoaded(kRose)) << "an avatar still shows it";
    EXPECT_EQ(roseSeen(), kRoseSeen);

    leave();
    EXPECT_FALSE(isLoaded(kDoll));
    EXPECT_FALSE(isLoaded(kRose));

    // The rose is loaded anew and the avatar leaves again, this time with no release pending, so
    // the rose stays.
    shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    EXPECT_EQ(roseSeen(), kRoseSeen);
    leave();
    EXPECT_TRUE(isLoaded(kRose)) << "a release is asked for once";
}

TEST_F(AvatarSheetTest, AnotherPlayersAvatarOnACoveredScreenLetsItsPiecesGoAndIsWholeAgainBeforeItIsUncovered) {
    AvatarLayer* other = shown(AvatarLayer::createWithAvatarList({2}));
    stepFrames(2);
    other->letPicturesGoWhileCovered();
    step();
    EXPECT_FALSE(isLoaded(kRose)) << "nothing else draws it";
    // The avatar is still on the scene, so letting go of its pictures also takes the rose off the
    // screen.
    EXPECT_NE(roseSeen(), kRoseSeen);

    // Counts the calls back. One comes after the missing pieces have been cut again, or during
    // takePicturesBack itself when nothing is missing.
    int told = 0;
    other->takePicturesBack([&] { ++told; });
    EXPECT_EQ(told, 0) << "its sheet is cut again in the background";
    stepFrames(2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(roseSeen(), kRoseSeen);
    other->takePicturesBack([&] { ++told; });
    EXPECT_EQ(told, 2) << "nothing went this time";

    // The player's own, which the next screen is likely to show again, keeps them.
    AvatarLayer* own = AvatarLayer::createWithType(Side::Room, false);
    shown(own)->drawAvatarItems({2});
    stepFrames(2);
    own->letPicturesGoWhileCovered();
    step();
    // The same request as for the other avatar, but the rose stays loaded, so taking the pictures
    // back below calls back at once.
    EXPECT_TRUE(isLoaded(kRose));
    own->takePicturesBack([&] { ++told; });
    EXPECT_EQ(told, 3);
    EXPECT_EQ(roseSeen(), kRoseSeen);
}

TEST_F(AvatarSheetTest, AGardensSheetGoesTheFrameAfterItsLastAvatarUnlessAnAvatarOfTheRoomDrewFromItToo) {
    const auto garden = [] {
        AvatarLayer* avatar = AvatarLayer::createWithType(Side::Garden, false);
        avatar->drawAvatarItems({2});
        return avatar;
    };
    shown(garden());
    stepFrames(3);
    ASSERT_EQ(roseSeen(), kRoseSeen);

    // The old garden goes and the new one comes within a single frame, before the release could
    // happen, so no loading is needed in between.
    scene()->removeAllChildren();
    AvatarLayer* next = garden();
    show(next)->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(roseSeen(), kRoseSeen) << "a garden built in place of the one gone draws from its sheet at once";
    // leave() steps the frame in which the garden goes, and the further step is the one after
    // which its rose must be gone.
    leave();
    step();
    EXPECT_FALSE(isLoaded(kRose)) << "no avatar draws from it any more, once the frame that let it go is over";

    shown(garden());
    stepFrames(3);
    EXPECT_EQ(roseSeen(), kRoseSeen) << "loaded again for the next garden";
    // Added beside the garden and not through shown(), which would remove the garden first. It
    // leaves without a frame of its own; having drawn from the sheet is enough to keep it.
    scene()->addChild(AvatarLayer::createWithAvatarList({2}));
    leave();
    EXPECT_TRUE(isLoaded(kRose)) << "it stays for the next screen with an avatar";
}

TEST_F(AvatarSheetTest, ForAPlayerWhoShowsTheGardenItIsTheRoomsSheetThatGoes) {
    // This setting turns the rule of the test before around: the garden's pieces are now the ones
    // worth keeping.
    ModelManager::getInstance()->getUserModel()->setAvatarType(UserModel::AvatarType::Garden);
    // The room goes first and must leave nothing loaded, so the garden's round starts without the
    // rose and cannot pass on what an earlier one kept.
    for (const Side side : {Side::Room, Side::Garden}) {
        shown(AvatarLayer::createWithType(side, false))->drawAvatarItems({2});
        stepFrames(3);
        leave();
        step();
        EXPECT_EQ(isLoaded(kRose), side == Side::Garden) << static_cast<int>(side);
    }
}

}  // namespace
