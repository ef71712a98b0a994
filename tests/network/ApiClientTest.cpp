/*
 * Drives the HTTP client and sendBatch against a local web server and checks the order of what
 * they do. The fixture is itself answer store, presenter and delegate; calls such as storing an
 * element or showing the overlay add a word to one string, which a test compares as a whole once
 * the frames have run, so a missing, extra or misplaced call shows. Single posts go through
 * exchange(), batches through sendBatch with options(). A dialog opened on the way has to be
 * answered before the fixture ends.
 */
#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Network/ApiAnswerStore.h"
#include "UtilClasses/Network/ApiPresenter.h"
#include "UtilClasses/Network/SendBatch.h"
#include "UtilClasses/ShownText.h"
#include "engine/base/Clock.h"
#include "tests/network/NetworkTest.h"

namespace {

/// Plays the models, the screens and the delegate, and writes what happens to them into one story.
class ApiClientTest : public NetworkTest, ApiAnswerStore, ApiPresenter, public KRTHttpClientApiDelegate {
protected:
    static constexpr char kPath[] = "/api/get/data";

    ApiClientTest() {
        // Store and presenter are set for the class, not for one client, so the destructor has to
        // take them back before the fixture is gone.
        KRTHttpClientApi::setAnswerStore(this);
        KRTHttpClientApi::setPresenter(this);
        server.serve(kPath, answer());
    }
    ~ApiClientTest() override {
        KRTHttpClientApi::setAnswerStore(nullptr);
        KRTHttpClientApi::setPresenter(nullptr);
    }

    static VariantList batch(const std::vector<std::string>& actions = {"badge", "status"}) {
        VariantList entries;
        for (const auto& action : actions) entries.push_back(Request::getRequestParam(action));
        return entries;
    }
    std::string takeStory() {
        settle();
        return std::exchange(story, "");
    }
    std::string exchange(bool autoRetry = false) {
        auto* client = KRTHttpClientApi::create();
        client->setDelegate(this);
        client->setIsAutoRetry(autoRetry);
        const auto report = [this](KRTHttpClientApi::UpdateType type, RequestError* error) {
            // In the tests below 1 is a stored answer, 2 one that also brought new resources, and
            // 3 a failure, followed by HTTP code, status and message, as in 200/425/だめ.
            tell(engine::format("report%d", static_cast<int>(type)));
            if (!error) return;
            tell(engine::format("%ld/%d/%s", error->getResponseCode(), error->getStatus(),
                                error->getErrorMessage().c_str()));
        };
        client->post(batch(), report, true);
        return takeStory();
    }
    BatchOptions options() {
        return {.done = [this] { tell("done"); }, .cancelled = [this] { tell("cancelled"); }, .overlay = false};
    }
    void tell(const std::string& event) { story += (story.empty() ? "" : " ") + event; }

    std::string story;
    std::string token;
    int serverTime = 0;
    bool hasPopup = false;

private:
    using Text = const std::string&;
    std::string getToken() override { return token; }
    void setToken(Text newToken) override { token = newToken; }
    void setServerTime(int time) override { serverTime = time; }
    void saveResponse(const VariantMap& element) override { tell(getString(element, "action")); }
    bool admits(const VariantMap& element) override { return getString(element, "action") != "refused"; }
    bool isMainSceneRunning() override { return true; }
    void showLoadingLayer(bool, LoadingType) override { tell("show"); }
    void hideLoadingLayer(bool, LoadingType) override { tell("hide"); }
    bool hasMaintenancePopup() override { return hasPopup; }
    void showMaintenancePopup(Text title, Text message, Text script) override { tell(title + message + script); }
    bool hasAppUpdatePopup() override { return hasPopup; }
    void showAppUpdatePopup(Text url) override { tell("update:" + url); }
    void connectionWillSendRequest() override { tell("will"); }
    void connectionDidSendRequest() override { tell("did"); }
};

TEST_F(ApiClientTest, SendsStoresAndReportsOnce) {
    token = "T0";
    engine::Clock::freezeAt(kServerTime);
    // The overlay goes before the elements are stored, and the "noise" entry that answer() puts
    // between badge and status is passed over.
    EXPECT_EQ(exchange(), "will show hide badge status report1 did");
    EXPECT_EQ(token, "T1");
    EXPECT_EQ(serverTime, kServerTime);

    const std::string text = server.takeRequests().at(0).body;
    EXPECT_THAT(text,
                testing::EndsWith(R"(,"requests":[{"action":"badge","data":{}},{"action":"status","data":{}}]})"));
    const VariantMap header = getMap(engine::parseJson(text)->asMap(), "header");
    // The iv is not known beforehand, so it is read from the request and used to work out the uuid
    // that belongs to it.
    const std::string iv = getString(header, "iv");
    EXPECT_EQ(iv.size(), 16u);
    EXPECT_EQ(header,
              (VariantMap{{"timestamp", std::to_string(kServerTime)},
                          {"token", "T0"},
                          {"platform", "Google"},
                          {"app_version", "1.0.0"},
                          {"request_encrypt_type", 2},
                          {"uuid", CommonUtility::encryptToBase64ByAES(settings::kRequestKey, iv, "test-device")},
                          {"iv", iv}}));
}

TEST_F(ApiClientTest, ActionsChooseThePath) {
    // The batch as a whole decides, not its first action: setPresent beside badge goes to get,
    // while saveCoordinate alone goes to set, and mission goes to check beside eventTop but to get
    // beside status.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"setPresent", "badge"}, "get"}, {{"changeName", "status"}, "set"}, {{"mission", "eventTop"}, "check"},
        {{"mission", "status"}, "get"},   {{"saveCoordinate"}, "set"},       {{"eventTop"}, "get"},
    };
    for (const auto& [actions, path] : cases) {
        EXPECT_EQ(KRTHttpClientApi::getUrl(batch(actions)), server.url("/api/") + path + "/data");
    }
}

TEST_F(ApiClientTest, FailuresStoreNothing) {
    // A status of -1 means none was taken from the answer; with HTTP code 500 the good body is not
    // looked at. The word did follows that failure, but not an answer of code 200 that turns out
    // bad.
    const std::tuple<std::string, int, const char*> cases[] = {
        {answer(), 500, "500/-1/ did"},
        {"<html>", 200, "200/-1/予期しないエラーです"},
        {R"({"header": 1})", 200, "200/-1/予期しないエラーです"},
        {answer({{"status", 425}, {"error_msg", "だめ"}, {"token", "T2"}}), 200, "200/425/だめ"},
    };
    for (const auto& [body, status, ending] : cases) {
        server.serve(kPath, body, status);
        EXPECT_EQ(exchange(), std::string("will show hide report3 ") + ending);
    }
    // An error answer still hands over its token, but not its timestamp, as the check of
    // serverTime below shows.
    EXPECT_EQ(token, "T2");

    server.route(kPath, [](const auto&, httplib::Response& response) {
        response.set_content_provider(1000, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            sink.write("{\"he", 4);
            return false;
        });
    });
    EXPECT_EQ(exchange(), "will show hide report3 -1/-1/ did") << "a body that is cut off";
    ServerAddresses::moveTo("http://127.0.0.1:1");
    // Auto retry is on, yet show and hide come once: a refused connection is not tried again,
    // unlike an error status in the answer.
    EXPECT_EQ(exchange(true), "will show hide report3 -1/-1/ did") << "a refused connection";
    EXPECT_EQ(serverTime, 0);
    EXPECT_EQ(KRTHttpClientApi::getLastRequestTime("badge"), 0);
}

TEST_F(ApiClientTest, AnAnswerBeyondItsBoundIsANetworkErrorAndStoresNothing) {
    // A good answer, but far longer than any the server sends: said beforehand, or found out on the way.
    std::string longAnswer = answer();
    longAnswer.insert(1, R"("padding": ")" + std::string(12 << 20, 'x') + R"(", )");
    server.serve(kPath, longAnswer);
    EXPECT_EQ(exchange(), "will show hide report3 -1/-1/ did") << "announced";
    // The server's thread may still be sending once the client has hung up and the test is over, so it holds its own.
    const auto shared = std::make_shared<const std::string>(longAnswer);
    server.route(kPath, [shared](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/json", [shared](std::size_t offset, httplib::DataSink& sink) {
                const std::string& body = *shared;
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                // Sends at most 65,536 bytes at a time. No length is given beforehand, so the
                // client can notice the excess only from what has arrived.
                return sink.write(body.data() + offset, std::min<std::size_t>(64 << 10, body.size() - offset));
            });
    });
    EXPECT_EQ(exchange(), "will show hide report3 -1/-1/ did") << "chunked";
    EXPECT_EQ(token, "");
    EXPECT_EQ(KRTHttpClientApi::getLastRequestTime("badge"), 0);
}

TEST_F(ApiClientTest, ABadAnswerKeepsNothingAndTheBatchesAfterItAreServed) {
    const auto withElements = [](const VariantList& elements) {
        // The qualified name is needed: inside this initializer a plain answer already means the
        // variable itself.
        VariantMap answer = engine::parseJson(NetworkTest::answer({{"token", "T2"}}))->asMap();
        answer["response"] = elements;
        return engine::writeJson(answer);
    };
    const std::pair<std::string, const char*> cases[] = {
        {answer({{"token", std::string(2 << 20, 't')}}), "a token too long to send back"},
        {answer({{"token", std::string(2 << 20, 't')}, {"status", 425}}), "the same in an error"},
        {withElements({VariantMap{{"action", "badge"}}, VariantMap{{"action", "refused"}}}),
         "a list the models refuse"},
    };
    for (const auto& [body, name] : cases) {
        token = "T0";
        server.serve(kPath, body);
        // The second case has status 425 but is reported with -1 and the general message, so the
        // token is checked before the status. In the third, badge alone would be fine, yet it is
        // not stored and T2 is not kept: the whole list is checked first.
        EXPECT_EQ(exchange(), "will show hide report3 200/-1/予期しないエラーです") << name;
        EXPECT_EQ(token, "T0") << name;
        server.serve(kPath, answer());
        EXPECT_EQ(exchange(), "will show hide badge status report1 did") << name;
        const VariantMap sent = engine::parseJson(server.takeRequests().at(1).body)->asMap();
        EXPECT_EQ(getString(getMap(sent, "header"), "token"), "T0") << name;
    }
    EXPECT_EQ(serverTime, kServerTime);
}

TEST_F(ApiClientTest, WithoutADeviceIdNothingIsSentAndThePlayerIsTold) {
    host.deviceId = "";
    CommonUtility::resetCacheUUID();
    sendBatch(scene(), batch(), options());
    settle();
    ASSERT_TRUE(host.dialog);
    EXPECT_THAT(host.dialog->message, testing::HasSubstr("IDを読み込めませんでした"));
    host.press(kRetry);
    settle();
    EXPECT_TRUE(host.dialog);
    EXPECT_TRUE(server.takeRequests().empty());

    host.deviceId = "test-device";
    // The cached id is not reset this time, so an earlier failure to read it must not be
    // remembered.
    host.press(kRetry);
    EXPECT_EQ(takeStory(), "badge status done") << "once the id is back";
}

TEST_F(ApiClientTest, AutoRetrySendsFourTimes) {
    server.serve(kPath, answer({{"status", 500}}));
    // The 500 is in the answer's header, under HTTP code 200. Four pairs of show and hide are one
    // sending and three repeats; will and the report come once.
    EXPECT_EQ(exchange(true), "will show hide show hide show hide show hide report3 200/500/");
}

TEST_F(ApiClientTest, MaintenanceAndUpdatesTakeOver) {
    const auto exchangeWith = [&](const httplib::Headers& headers) {
        server.serve(kPath, answer(), 200, headers);
        // sizeof counts the closing null, 14 + 1 = 15, so the space after hide goes too. A story
        // that ends at hide is too short for this substr, which is why the last check calls
        // exchange() directly.
        return exchange().substr(sizeof "will show hide");
    };
    const std::string usual = "badge status report1 did";
    EXPECT_EQ(exchangeWith({{"Mainte-Mode", "true"}, {"Mainte-Message", "一: 甲<br>二"}, {"Mainte-Script", "!"}}),
              "只今メンテナンス中です一: 甲\n二!");
    EXPECT_EQ(exchangeWith({{"Mainte-Mode", "false"}}), usual);

    // Parts are compared as numbers, so 1.10 is above 1.9.0. The third part does not count, as
    // 1.9.9 is no reason to update 1.9.0, and a required version of a single part, 9, is ignored.
    const std::tuple<const char*, const char*, bool> versions[] = {{"1.10", "1.9.0", true},
                                                                   {"1.9", "1.10.0", false},
                                                                   {"2.0", "1.9.5", true},
                                                                   {"1.9.9", "1.9.0", false},
                                                                   {"9", "1.0", false}};
    for (const auto& [required, installed, isRequired] : versions) {
        host.appVersion = installed;
        EXPECT_EQ(exchangeWith({{"Binary-Version", required}, {"Binary-Url", "u"}}), isRequired ? "update:u" : usual);
    }

    hasPopup = true;
    // The answer served asks for no update, but while a popup is open it is neither stored nor
    // reported.
    EXPECT_EQ(exchange(), "will show hide");
}

TEST_F(ApiClientTest, NewResourcesAreReportedToCallerAndDelegate) {
    server.serve("/version.json", encipher("{}"));
    server.serve(kPath, answer({{"resource_hash", "h"}, {"resource_url", server.url("/version.json")}}));
    EXPECT_EQ(exchange(), "will show hide badge status report2 did");
    EXPECT_EQ(exchange(), "will show hide badge status report1 did");
}

TEST_F(ApiClientTest, AnswersStayFreshForAnHour) {
    exchange();
    engine::Clock::freezeAt(kServerTime + 3600);
    // An age of exactly 3600 seconds is still fresh and one second more is not; item has not been
    // asked for yet.
    EXPECT_EQ(KRTHttpClientApi::getNoCacheActions(batch({"badge", "item"})), batch({"item"}));
    auto cached = options();
    cached.useCache = true;
    sendBatch(nullptr, batch(), cached);
    // Read without running a frame: when every action is fresh, done is called before sendBatch
    // returns.
    EXPECT_EQ(story, "done");

    engine::Clock::advance(1);
    EXPECT_EQ(KRTHttpClientApi::getNoCacheActions(batch()), batch());
}

TEST_F(ApiClientTest, BatchRetriesWithTheSameBodyOrIsCancelled) {
    server.serve(kPath, "", 503);
    sendBatch(scene(), batch(), options());
    step(5);
    EXPECT_EQ(host.dialog->message, "電波が良い所で\n再度お試し下さい");
    server.serve(kPath, answer());
    host.press(kRetry);
    EXPECT_EQ(takeStory(), "badge status done");
    const auto requests = server.takeRequests();
    // The body holds the iv and the timestamp too, so the retry repeats the first request
    // unchanged.
    EXPECT_EQ(requests.at(0).body, requests.at(1).body);

    server.serve(kPath, answer({{"status", 425}, {"error_msg", "だめ"}}));
    sendBatch(scene(), batch(), options());
    settle();
    EXPECT_EQ(host.dialog->message, "だめ");
    host.press(kCancel);
    EXPECT_EQ(takeStory(), "cancelled");

    auto quiet = options();
    quiet.dialog = ErrorDialog::None;
    sendBatch(scene(), batch(), quiet);
    auto intercepting = options();
    intercepting.intercept = [](RequestError* error) { return error->getStatus() == 425; };
    sendBatch(scene(), batch(), intercepting);
    // Both batches meet status 425, yet a single cancelled is expected, and neither may leave a
    // dialog open for the fixture to find.
    EXPECT_EQ(takeStory(), "cancelled");
}

TEST_F(ApiClientTest, AnAnswerThatCannotBeStoredSaysSoAndIsAskedForAgain) {
    // The fixture's own constant is private, so the name is repeated here and has to stay the same
    // as there.
    constexpr char kApiDatabase[] = "RevudaVezoruApi.db";
    DBHelper::executeSQL(kApiDatabase, "PRAGMA query_only = 1");
    sendBatch(scene(), batch(), options());
    settle();
    ASSERT_TRUE(host.dialog);
    EXPECT_EQ(host.dialog->title, "データを保存できません");
    EXPECT_EQ(host.dialog->message, "データの保存先に書き込めませんでした。\n端末の設定をご確認の上\n再度お試し下さい");
    EXPECT_EQ(KRTHttpClientApi::getLastRequestTime("badge"), 0);
    // The elements reach the store before the write that fails, so after the retry it is given the
    // same ones again.
    EXPECT_EQ(takeStory(), "badge status");

    DBHelper::executeSQL(kApiDatabase, "PRAGMA query_only = 0");
    host.press(kRetry);
    EXPECT_EQ(takeStory(), "badge status done");
    EXPECT_EQ(KRTHttpClientApi::getLastRequestTime("badge"), kServerTime);
    engine::clearLoggedErrors();
}

TEST_F(ApiClientTest, BatchCallsNothingOnceItsOwnerIsGone) {
    const auto sendAndDrop = [&](int framesAlive) {
        // The options hold a copy of this pointer, so the weak pointer returned expires once the
        // batch has let go of them.
        const auto held = std::make_shared<int>();
        auto holding = options();
        holding.retrying = [held] {};
        const RefPtr<Ref> owner = RefPtr<Ref>::adopt(new Ref());
        sendBatch(owner, batch(), holding);
        // Five frames let the error dialog open while the owner is alive; with none, the owner is
        // gone before the answer is handled.
        if (framesAlive > 0) stepFrames(framesAlive);
        return std::weak_ptr(held);
    };
    sendAndDrop(0);
    EXPECT_EQ(takeStory(), "badge status");

    server.serve(kPath, "", 500);
    sendAndDrop(0);
    EXPECT_EQ(takeStory(), "");
    EXPECT_FALSE(host.dialog);

    for (const int button : {kCancel, kRetry}) {
        const auto held = sendAndDrop(5);
        // Takes out the first request, so the check below sees just what the button sent.
        server.takeRequests();
        host.press(button);
        EXPECT_EQ(takeStory(), "");
        EXPECT_TRUE(server.takeRequests().empty());
        EXPECT_TRUE(held.expired());
    }
}

TEST_F(ApiClientTest, AnErrorMessageOfAnyLengthIsCutToWhatADialogShows) {
    const std::string lines = [] {
        std::string text;
        for (int line = 0; line < 100'000; ++line) text += "あ\n";
        return text;
    }();
    // The first text is a single line of 3,145,728 letters and is cut by the bound on length; the
    // second has two characters to a line and is cut by the bound on lines. Each of its lines is 4
    // bytes, 3 for the letter and 1 for the break, and the last break is dropped: a bound of 3
    // lines would leave 3 * 4 - 1 = 11 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(3 << 20, 'a'), std::string(ShownText::kDialogMessage, 'a') + "…"},
        {lines, lines.substr(0, ShownText::kDialogLines * 4 - 1) + "…"},
    };
    for (const auto& [message, shown] : cases) {
        server.serve(kPath, answer({{"status", 425}, {"error_msg", message}}));
        std::string reported;
        auto reporting = options();
        reporting.failed = [&](RequestError* error) { reported = error->getErrorMessage(); };
        sendBatch(scene(), batch(), reporting);
        settle();
        ASSERT_TRUE(host.dialog);
        EXPECT_EQ(host.dialog->message, shown);
        // As a screen that shows the message in a popup of its own gets it.
        EXPECT_EQ(reported, shown);
        host.press(kCancel);
        EXPECT_EQ(takeStory(), "cancelled");
    }
}

}  // namespace
