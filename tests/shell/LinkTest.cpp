/*
 * Checks what links of the application scheme do when handleURL gets them, and how the promotion
 * banner loads and opens its round. The effects are read from the shell's stack of screens and
 * from what the host was asked to show: pages, dialogs and links for the browser.
 */
#include "Layers/Character/LayerCharacterList.h"
#include "Layers/Promotion/BrennixCell.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "tests/shell/ShellTest.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class Links : public ShellTest {
protected:
    static bool follow(const std::string& query) {
        return ApplicationFunctionHandler::handleURL("application://?" + query, shell());
    }
    // Steps three frames before looking, then gives the address of the last entry in the host's
    // pages, or an empty text if none is open.
    std::string page() {
        step(3);
        return host.pages.empty() ? "" : host.pages.rbegin()->second.url;
    }
};

TEST_F(Links, OnlyTheGamesOwnSchemeAndFunctionsAreObeyed) {
    // In turn: the scheme in the middle of another address, no question mark, a function in the
    // wrong case, no function, and nothing at all.
    for (const char* url : {"http://example.com/application://?func=handoffsetting", "application://func=top",
                            "application://?func=Top", "application://?id=1", ""}) {
        EXPECT_FALSE(ApplicationFunctionHandler::handleURL(url, shell())) << url;
    }
    EXPECT_THAT(stack(), SizeIs(1));
    EXPECT_TRUE(follow("func=top&func=handoffsetting"));
    EXPECT_THAT(stack(), ElementsAre(LayerType::Information, LayerType::HandoffSettingTop));
    EXPECT_TRUE(follow("func=back"));
    EXPECT_THAT(stack(), SizeIs(1));
}

TEST_F(Links, EachFunctionTakesARepeatedKeyItsOwnWayAndAValueEndsAtTheNextEqualsSign) {
    // Here the first of the repeated values counts, while the campaign below takes the second.
    EXPECT_TRUE(follow("func=characterdetail&character_id=3&character_id=4"));
    EXPECT_EQ(LayerCharacterList::selectedIdx, 3);

    const std::string site = ServerAddresses::webSite();
    EXPECT_TRUE(follow("func=campaign&url=" + site + "/first&url=" + site + "/second"));
    EXPECT_EQ(page(), site + "/second");
    follow("func=back");

    // An empty title is passed on as it is, and the text "a=b" is cut to "a".
    EXPECT_TRUE(follow("func=dialog&title=&text=a=b"));
    ASSERT_TRUE(host.dialog);
    EXPECT_EQ(host.dialog->title, "");
    EXPECT_EQ(host.dialog->message, "a");
    host.press(kCancel);
    EXPECT_THAT(stack(), ElementsAre(LayerType::Title));
}

TEST_F(Links, TheBrowserGetsOnlyWebAddresses) {
    // Each link is obeyed, in that follow gives true, but only the last opens anything. It has two
    // addresses, of which the first is taken, with its %20 left undecoded.
    for (const char* url : {"file:///etc/passwd", "intent://x", "", "https://example.com/a%20b&url=http://second"}) {
        EXPECT_TRUE(follow(std::string("func=browser&url=") + url));
    }
    EXPECT_THAT(host.openedLinks, ElementsAre("https://example.com/a%20b"));
}

TEST_F(Links, ACampaignPathCannotChangeTheHost) {
    // The host of an address ends at the first slash after it. Without a slash between site and
    // path, "@evil.example" would turn the site into a user name and ".evil.example" would
    // lengthen its host.
    for (const std::string path : {"/rose", "@evil.example", ".evil.example"}) {
        follow("func=campaign&url_type=tivol&url=" + path);
        EXPECT_THAT(page(), StartsWith(ServerAddresses::webSite() + "/")) << path;
        EXPECT_THAT(page(), HasSubstr(path));
        follow("func=back");
        EXPECT_THAT(stack(), SizeIs(1));
    }
}

TEST_F(Links, ThePromotionBannerAsksFourTimesAndOpensItsRound) {
    // Counts down with each request, so 0 after the first row means exactly four tries: a fifth
    // would leave -1. The body is sent even with status 500, so the row must go by the status to
    // stay empty.
    int failures = 4;
    server().route("/api/v1/round/get/shuffle.json", [&](const auto&, auto& response) {
        if (failures-- > 0) response.status = 500;
        response.body = R"({"content": {"code": "star", "round_text": "新作", "round_img_url": ")" + server().url() +
                        R"(/banner.gif"}})";
    });
    server().route("/banner.png", [](const auto&, auto& response) {
        response.body = engine::FileUtils::getStringFromFile(test::buildFolder() /
                                                             "content/server/web/static/images/promotion.png");
    });
    const auto showRow = [this] {
        auto* row = BrennixCell::create({0, 0, 640, 800}, shell());
        row->setPosition(0, 500);
        shell()->getCurrentMainLayer()->addChild(row);
        step(1);
        return row;
    };
    EXPECT_EQ(allText(showRow()), "");
    EXPECT_EQ(failures, 0);

    // Three failures, so the fourth and last try succeeds.
    failures = 3;
    const engine::Node* row = showRow();
    EXPECT_EQ(allText(row), "開催中新作");
    tap(Vec2(20, 520));
    // The "star" in the path is the code from the round's answer.
    EXPECT_THAT(page(), EndsWith("/round/appgl/star/index.html?uuid=test-device&platform=gl&ref=eventtop"));
}

}  // namespace
