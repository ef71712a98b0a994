/*
 * Checks the code between the game and its device in both directions. Calls such as opening a
 * page, a field or a link are read back from the recording host, and what a device would report is
 * sent in through entries(), the listener that HostEntries installs. The fixture is also the
 * delegate of web views and movies and writes what it hears into one string. Much of this is
 * delivered only in the next frame, hence the step() between a report and its check.
 */
#include <thread>

#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/AdSDKSender.h"
#include "UtilClasses/Platform/HostEntries.h"
#include "UtilClasses/Platform/Share.h"
#include "UtilClasses/Platform/SystemDialog.h"
#include "UtilClasses/Platform/TextInput.h"
#include "UtilClasses/Platform/VideoPlayer.h"
#include "UtilClasses/Platform/WebView.h"
#include "UtilClasses/ProductionManager/SoundManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using engine::Director;
using testing::ElementsAre;

namespace {

class DeviceBridgeTest : public EngineTest, public WebViewDelegate, public VideoPlayerDelegate {
protected:
    // Installing comes first: entries() dereferences the host's listener without asking whether
    // there is one.
    DeviceBridgeTest() { HostEntries::install({}); }

    static platform::HostListener& entries() { return *platform::Host::listener(); }
    static void useScreen(Size frame, engine::ResolutionPolicy policy) {
        Director::getInstance()->setFrameSize(frame);
        Director::getInstance()->setDesignResolutionSize({640, 960}, policy);
    }
    void showDialog(SystemDialog* dialog) {
        dialog->setRetryCallback([this] { heard += "retry "; });
        dialog->setCancelCallback([this] { heard += "cancel "; });
        dialog->show();
        step();
    }

    void didFinishLoadURLWithAppFunction(WebView*, const Params& params) override { links.push_back(params); }
    void webViewDidFinishLoad() override { heard += "loaded "; }
    void didFinishVideo(VideoPlayerStatus::PlayedStatus status) override {
        heard += std::to_string(static_cast<int>(status)) + " ";
    }

    test::RecordingHost host;
    // Each callback appends a word and a space, so one comparison checks which callbacks ran, how
    // often and in what order.
    std::string heard;
    std::vector<Params> links;
};

TEST_F(DeviceBridgeTest, DialogButtonsRunTheirCallbacks) {
    using Type = SystemDialog::DialogType;
    // Button indexes are those of the device. A dialog with only a retry button takes 0 and 1
    // alike as retry, while index 2 of a two-button dialog runs nothing.
    const std::tuple<Type, int, const char*> cases[] = {
        {Type::Acknowledge, 0, "cancel "},   {Type::RetryOnly, 0, "retry "},     {Type::RetryOnly, 1, "retry "},
        {Type::CancelOrRetry, 0, "cancel "}, {Type::CancelOrRetry, 1, "retry "}, {Type::CancelOrRetry, 2, ""},
    };
    for (const auto& [type, button, expected] : cases) {
        showDialog(SystemDialog::create(type));
        host.press(button);
        // A second press of a dialog already answered must not run the callback again; exchange()
        // then empties the string for the next case.
        host.press(button);
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
    EXPECT_EQ(SystemDialog::create(static_cast<Type>(5)), nullptr);
}

TEST_F(DeviceBridgeTest, DialogsWaitTheirTurn) {
    showDialog(SystemDialog::create("題", "文", "はい", "いいえ"));
    showDialog(SystemDialog::create(SystemDialog::DialogType::RetryOnly));
    // The second dialog has been asked for by now, yet the first one's buttons are still up.
    // Cancel stands before retry, so button 0 is the cancel button.
    EXPECT_THAT(host.dialog->buttons, ElementsAre("いいえ", "はい"));
    host.press(0);
    EXPECT_THAT(host.dialog->buttons, ElementsAre("再試行"));
    host.press(0);
    EXPECT_EQ(heard, "cancel retry ");
}

TEST_F(DeviceBridgeTest, TextFieldIsScaledAndHidesItsPlaceholder) {
    useScreen({1440, 2560}, engine::ResolutionPolicy::FixedWidth);
    auto* input = TextInput::create({10.7, 20.9, 300.5, 40.9}, "", "名前", 16, {0x12, 0x34, 0x56, 0xFF},
                                    engine::TextHAlignment::Right, false, false);
    const auto& opened = host.fields.at(input->getTag()).field;
    // The width sets the scale: 1440 / 640 = 2.25. Fractions are cut before scaling, so 300.5
    // gives 300 * 2.25 = 675 and not 676, and again after it, so 10 * 2.25 = 22.5 gives 22.
    EXPECT_EQ(opened.frame, (platform::ViewFrame{675, 90, 22, 45, 1440, 2560}));
    // The colour is given as red, green, blue, alpha, and the host gets the alpha in the highest
    // byte.
    EXPECT_EQ(opened.argb, 0xFF123456);
    EXPECT_EQ(input->getText(), "");
    input->setText("薔薇");
    EXPECT_EQ(input->getText(), "薔薇");
    // Nothing here holds the input, so it goes with this step and its field closes. The reference
    // opened points into host.fields and must not be read after that.
    step();
    EXPECT_TRUE(host.fields.empty());
}

TEST_F(DeviceBridgeTest, WebViewHearsItsPageOnlyWhileItLives) {
    useScreen({1440, 1920}, engine::ResolutionPolicy::FixedHeight);
    RefPtr view = WebView::create("http://site/", {0, 100, 640, 800});
    view->setDelegate(this);
    // A view that is never shown opens no page, and showing the other one twice opens only one.
    WebView::create("http://other/", {});
    view->show(true);
    view->show(false);
    ASSERT_EQ(host.pages.size(), 1u);
    // The height sets the scale: 1920 / 960 = 2. The 640 wide design becomes 1280 of 1440 pixels,
    // and half of the remaining 160 moves the view 80 to the right.
    EXPECT_EQ(host.pages.begin()->second.frame, (platform::ViewFrame{1280, 1600, 80, 200, 1440, 1920}));

    // Only the first link has a query after the scheme at its start, so it alone reaches the
    // delegate. Its empty part between the two & is kept as an empty entry.
    for (const char* link : {"application://?func=top&&a=", "application://", "http://h/?application://&b=1"}) {
        entries().shouldStartLoadURL(link);
    }
    entries().didFinishLoad();
    step();
    EXPECT_THAT(links, ElementsAre(Params{{"func", "top"}, {""}, {"a", ""}}));
    EXPECT_TRUE(WebView::isExist());

    entries().shouldStartLoadURL("application://?func=top");
    // The link is still waiting for its frame when the view goes, and neither it nor the load that
    // follows may reach the delegate.
    view.reset();
    entries().didFinishLoad();
    step();
    EXPECT_EQ(heard, "loaded ");
    EXPECT_EQ(links.size(), 1u);
    EXPECT_TRUE(host.pages.empty());
    EXPECT_FALSE(WebView::isExist());
}

TEST_F(DeviceBridgeTest, APagesSoundIsPlayedOnTheMainThread) {
    writeFile("sound/json/sound.json", R"([{"sound_id": 7, "sound_type": "SE", "file_name": "bell", "volume": 1}])");
    writeFile("sound/se/bell", "bell");
    SoundManager::getInstance()->reloadMaster();
    step();
    const RefPtr view = WebView::create("http://site/", {});
    view->show(false);
    // The page's call comes from another thread and is joined before the check, so a sound played
    // directly on that thread would already show.
    std::thread([] { entries().playEffect(7); }).join();
    const auto playId = [] { return SoundManager::getInstance()->getSoundBySoundId(7)->getPlaySoundId(); };
    EXPECT_EQ(playId(), SoundModel::kNeverPlayed);
    step();
    EXPECT_NE(playId(), SoundModel::kNeverPlayed);
}

TEST_F(DeviceBridgeTest, OnlyOwnPagesGetIdsEncoded) {
    EXPECT_EQ(entries().encodeId("id", "iv"), "");
    const std::string site = ServerAddresses::webSite();
    const RefPtr view = WebView::create(site + "/#takeover", {});
    view->show(false);
    EXPECT_NE(entries().encodeId("id", "iv"), "");
    // Each address contains the site's but names another host: before an @ it is user information,
    // with more letters after it the start of a longer host name, and behind a slash just a path.
    for (const auto& page : {site + "@evil.test/", site + ".evil.test/", "http://evil.test/" + site}) {
        view->shouldStartLoadURL(page);
        EXPECT_EQ(entries().encodeId("id", "iv"), "") << page;
    }
}

TEST_F(DeviceBridgeTest, GameRunsAgainHoweverAMovieEnds) {
    const auto* director = Director::getInstance();
    auto* player = show(VideoPlayer::create("video/video.mp4", this));
    for (const char* result : {"success", "Success"}) {
        player->play();
        EXPECT_TRUE(director->isPaused());
        entries().videoFinished(result);
        // The repeated report belongs to a movie that has already ended and adds nothing; the four
        // plays of this test leave three results.
        entries().videoFinished(result);
    }
    host.canPlayMovies = false;
    player->play();
    step();
    EXPECT_FALSE(director->isPaused());

    host.canPlayMovies = true;
    player->play();
    player->removeFromParent();
    step();
    entries().videoFinished("success");
    EXPECT_EQ(heard, "1 -1 -1 ");
    EXPECT_TRUE(director->isAnimating() && !director->isPaused());
}

TEST_F(DeviceBridgeTest, SharedTextIsEncodedOnce) {
    Mail mail;
    mail.setTo("x@h");
    mail.setSubject("s t");
    EXPECT_FALSE(LINE().sendMessage("a"));
    host.installedPackage = "jp.naver.line.android";
    EXPECT_TRUE(LINE().sendMessage("招 1"));
    host.canOpenLinks = false;
    // The link is recorded although opening it fails. Encoding & and = keeps the text from adding
    // a mail field of its own, and % becomes %25 just once.
    EXPECT_FALSE(mail.sendMessage("a&bcc=5%"));
    EXPECT_THAT(host.openedLinks,
                ElementsAre("line://msg/text/%E6%8B%9B%201", "mailto:x@h?&subject=s%20t&body=a%26bcc%3D5%25"));
}

TEST_F(DeviceBridgeTest, UnmeasuredIntervalIsReportedAsAnError) {
    AdSDKSender::sendIntervalGoogleAnalytics("GetUserInfo", -1, "", "");
    // Zero is a measured interval and is sent as such; only the -1 before it becomes an error
    // event.
    AdSDKSender::sendIntervalGoogleAnalytics("GetUserInfo", 0, "", "");
    EXPECT_THAT(host.events, ElementsAre("System/Error/CouldNotGetGAIntervalTime/1", "GetUserInfo///0"));
}

}  // namespace
