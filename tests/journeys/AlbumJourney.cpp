#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

constexpr char kMemories[] = "album_button_memory";
constexpr char kSpecialStories[] = "album_button_special_story";
constexpr char kBadge[] = "common_batch";
constexpr char kNew[] = "common_icon_new";

class Album : public Journey {
protected:
    /// The prince's book holds the first of his two stills and his main story's special story.
    void openAlbum() {
        server.patch({{"keepsakes", {{"stills", {101}}, {"specialStories", {101}}}}});
        player.goHome();
        player.openMenu();
        EXPECT_EQ(badgesOn({"menu_album"}), 1u);
        player.shot("230-menu");
        player.tap("menu_album");
        player.waitFor(Screen::AlbumTop);
        player.step(3);
        player.shot("230-guide");
        player.hearGuide();
        player.shot("230-album");
    }
    /// Taps where the part is at this moment, without waiting for it to come to rest.
    void tapWhileMoving(const std::string& part) {
        const std::vector<Json> found = player.find(part);
        ASSERT_FALSE(found.empty()) << part;
        const Json& rect = found.back()["rect"];
        const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
        const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
        player.command("tap " + std::to_string(x) + " " + std::to_string(y));
    }
    /// The badges on those buttons: each is drawn after its button, before the next button.
    std::size_t badgesOn(const std::vector<std::string>& buttons) {
        const Json nodes = player.command("tree")["nodes"];
        std::size_t count = 0;
        bool afterButton = false;
        for (const Json& node : nodes) {
            const std::string image = node.value("image", "");
            if (node.value("touch", false)) {
                afterButton = std::ranges::any_of(
                    buttons, [&](const std::string& button) { return image.find(button) != std::string::npos; });
            } else if (afterButton && image.find(kBadge) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    std::size_t bookBadges() { return badgesOn({kMemories, kSpecialStories}); }
};

TEST_F(Album, TheBookShowsItsStillsAndReadsASpecialStoryAgain) {
    openAlbum();
    EXPECT_TRUE(player.sees("character_album_book_7"));
    player.tap("character_album_book_1");
    player.waitFor(Screen::AlbumCharacterTop);
    player.settle();
    EXPECT_TRUE(player.sees("アルバム〜レオンハルト〜"));
    EXPECT_EQ(bookBadges(), 2u);
    player.shot("231-book");

    player.tap(kMemories);
    player.step(1);
    EXPECT_TRUE(player.sees("思い出〜レオンハルト〜"));
    EXPECT_TRUE(player.sees(kNew));
    player.shot("231-memories");
    // The still that is not yet the player's shows a lock and opens nothing.
    player.tap("still_default");
    player.step(1);
    EXPECT_FALSE(player.sees("still_102_2"));
    player.tap("still_101_thumbnail_2");
    player.step(1);
    EXPECT_TRUE(player.sees("still_101_2"));
    player.shot("231-still");
    player.tapScreen();
    player.step(1);
    player.shot("231-still-plain");
    player.tapScreen();
    player.step(1);
    EXPECT_FALSE(player.sees("still_101_2"));

    player.tap("album_bookmark_story_off");
    player.step(2);
    EXPECT_TRUE(player.sees("仮面の下の素顔"));
    EXPECT_FALSE(player.sees("取得している特別ストーリーはありません"));
    player.shot("231-stories");
    player.tap("album_button_gacha_off");
    player.step(1);
    EXPECT_FALSE(player.sees("仮面の下の素顔"));
    EXPECT_TRUE(player.sees("取得している特別ストーリーはありません"));
    player.shot("231-stories-empty");
    player.tap("album_button_volume_off");
    player.step(1);

    player.tap("album_button_read");
    player.waitFor(Screen::Story);
    player.waitUntil("the story's end", [&] {
        if (player.screen() == Screen::AlbumCharacterTop) return true;
        player.tapScreen();
        player.step(0.5);
        return false;
    });
    player.settle();
    EXPECT_TRUE(player.sees("仮面の下の素顔"));

    // Back closes the two pages, the story's first.
    player.back();
    player.step(2);
    EXPECT_TRUE(player.sees("アルバム〜レオンハルト〜"));
    EXPECT_EQ(bookBadges(), 0u);
    player.shot("231-book-read");
    player.back();
    player.waitFor(Screen::AlbumTop);
    player.openMenu();
    EXPECT_EQ(badgesOn({"menu_album"}), 0u);
    player.shot("230-menu-after");
}

// Presses that come while a page is still turning, in or back, change nothing: the book never loses a page.
TEST_F(Album, PressesWhileAPageTurnsAreIgnored) {
    player.leaveShots({"230-menu", "230-guide", "230-album"});
    openAlbum();
    player.tap("character_album_book_1");
    player.waitFor(Screen::AlbumCharacterTop);
    player.step(1);

    // The memories page is turning back when the button is pressed again.
    player.tap(kMemories);
    player.step(1);
    player.command("back");
    player.tap(kMemories);
    player.step(1);
    EXPECT_TRUE(player.sees("アルバム〜レオンハルト〜"));

    // Back as the special stories turn in, and a tab tapped before their list is there.
    player.tap(kSpecialStories);
    player.back();
    player.step(0.2);
    tapWhileMoving("album_button_gacha_off");
    player.step(1);
    EXPECT_TRUE(player.sees("特別ストーリー〜レオンハルト〜"));
    EXPECT_TRUE(player.sees("仮面の下の素顔"));
    EXPECT_TRUE(player.sees("album_button_volume_on"));
    player.back();
    player.step(1);
    EXPECT_TRUE(player.sees("アルバム〜レオンハルト〜"));
    player.back();
    player.waitFor(Screen::AlbumTop);
}

TEST_F(Album, ABookOfSomeoneWithoutAnAlbumIsEmpty) {
    player.goHome();
    player.open(Screen::AlbumCharacterTop, {{"character_id", 99}});
    player.step(1);
    EXPECT_TRUE(player.sees("アルバム〜〜"));
    player.tap(kMemories);
    player.step(1);
    EXPECT_FALSE(player.sees("still_default"));
    player.back();
    player.step(1);
    player.back();
    player.waitFor(Screen::MyPage);
}

TEST_F(Album, TheButlersBookTellsOfTheCountriesAndTheHeroine) {
    constexpr char kTapMark[] = "story_icon_tap";
    player.goHome();
    player.tap("navigation_button_room");
    player.waitFor(Screen::RoomTop);
    player.hearGuide();
    player.tap("room_button_outlook");
    player.waitFor(Screen::Outlook);
    player.step(1);
    EXPECT_TRUE(player.sees("セバスチャンの秘密の本"));
    player.shot("280-map");
    // Nothing to tell yet.
    player.tap("story_window");
    EXPECT_FALSE(player.sees(kTapMark));

    player.tap("outlook_icon_country_1");
    EXPECT_TRUE(player.sees("ドルヴェル王国"));
    // The first tap shows the whole page, the next turns it.
    player.tap("story_window");
    player.step(1);
    EXPECT_TRUE(player.sees("ここはドルヴェル王国。"));
    EXPECT_TRUE(player.sees(kTapMark));
    player.shot("280-country");
    player.tap("story_window");
    player.tap("story_window");
    player.step(1);
    EXPECT_TRUE(player.sees("王宮の白薔薇"));
    player.tap("story_window");
    player.tap("story_window");
    player.step(1);
    EXPECT_FALSE(player.sees(kTapMark));
    player.tap("story_window");
    player.step(1);
    EXPECT_TRUE(player.sees("驚きました"));

    player.tap("character_outlook_icon_0");
    EXPECT_TRUE(player.sees(server.account()["profile"]["nickname"].get<std::string>()));
    player.tap("story_window");
    player.step(1);
    player.shot("280-heroine");

    player.tap("character_outlook_icon_4");
    player.waitFor(Screen::CharacterDetails);
    player.hearGuide();
    player.back();
    player.waitFor(Screen::Outlook);
}

}  // namespace
}  // namespace journey
