#include "UtilClasses/Network/KRTHttpClient.h"
#include "UtilClasses/Network/VQHttpClient.h"
#include "tests/network/NetworkTest.h"

namespace {

using TransportTest = NetworkTest;
using ThreadType = VQHttpRequest::ThreadType;
using Type = VQHttpRequest::Type;

TEST_F(TransportTest, OnlyGetAndDeleteFollowRedirects) {
    server.serve("/old", "", 307, {{"Location", "/new"}});
    server.serve("/new", "here");
    const std::tuple<Type, std::string, long> cases[] = {
        {Type::Get, server.url("/old"), 200},  {Type::Delete, server.url("/old"), 200},
        {Type::Post, server.url("/old"), 307}, {Type::Put, server.url("/old"), 307},
        {Type::Get, server.url("/none"), 404}, {Type::Unknown, server.url("/new"), -1},
        {Type::Get, "file:///etc/passwd", -1}, {Type::Get, "", -1},
    };
    for (const auto& [type, url, code] : cases) {
        RefPtr<VQHttpResponse> result;
        auto* request = engine::make<VQHttpRequest>();
        request->setRequestType(type);
        request->setUrl(url);
        request->setResponseCallback(nullptr, [&](VQHttpClient*, VQHttpResponse* response) { result = response; });
        VQHttpClient::getInstance()->send(request);
        step();
        ASSERT_TRUE(result) << url;
        EXPECT_EQ(result->getResponseCode(), code) << url;
        EXPECT_EQ(result->isSucceed(), code == 200) << url;
        EXPECT_EQ(result->getResponseData()->size(), code == 200 ? 4u : 0u) << url;
    }
}

TEST_F(TransportTest, AJsonResponseArrivesParsedButOnlyWhenAskedForAndOfStatus200) {
    server.serve("/ok", R"({"answer": 42})");
    server.serve("/missing", R"({"answer": 42})", 404);
    const std::tuple<std::string, bool, int> cases[] = {
        {"/ok", true, 42},
        {"/ok", false, 0},
        {"/missing", true, 0},
    };
    for (const auto& [path, parsesJson, answer] : cases) {
        RefPtr<VQHttpResponse> result;
        auto* request = engine::make<VQHttpRequest>();
        request->setRequestType(Type::Get);
        request->setUrl(server.url(path));
        request->setParsesJson(parsesJson);
        request->setResponseCallback(nullptr, [&](VQHttpClient*, VQHttpResponse* response) { result = response; });
        VQHttpClient::getInstance()->send(request);
        step();
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(getInt(result->getResponseJson(), "answer"), answer) << path << parsesJson;
        EXPECT_EQ(result->getResponseJson().empty(), answer == 0) << path << parsesJson;
    }
}

TEST_F(TransportTest, PlainClientSendsItsQueryAndCountsOnly200) {
    server.serve("/page", "body", 201);
    std::vector<std::string> results;
    const RefPtr client = KRTHttpClient::create();
    client->get(server.url("/page"), "a=1", ThreadType::Main, [&](const auto& url, long code, auto* body) {
        EXPECT_EQ(url, server.url("/page"));
        results.push_back(std::to_string(code) + (body ? std::string(body->begin(), body->end()) : ""));
    });
    step();
    server.serve("/page", "body");
    client->retry();
    step();

    EXPECT_THAT(results, testing::ElementsAre("201", "200body"));
    const auto request = server.takeRequests().at(1);
    EXPECT_EQ(request.get_param_value("a"), "1");
    EXPECT_EQ(request.get_header_value("User-Agent"), "Google/1.0.0 (Recorder 9)");
}

TEST_F(TransportTest, KeepsOrderAndReleasesEverythingOnTheMainThread) {
    constexpr int kCount = 100;
    const auto mainThread = std::this_thread::get_id();
    int released = 0;
    std::atomic<int> answered = 0;
    for (int i = 0; i < kCount; ++i) {
        const std::shared_ptr<void> held(nullptr, [&](void*) { released += std::this_thread::get_id() == mainThread; });
        const auto threadType = i % 2 ? ThreadType::Network : ThreadType::Main;
        KRTHttpClient::create()->post(server.url("/"), std::to_string(i), threadType, [&, held, threadType](auto&&...) {
            answered += (std::this_thread::get_id() == mainThread) == (threadType == ThreadType::Main);
        });
        runtime().tick(kFrame);
    }
    settle();

    EXPECT_EQ(answered, kCount);
    EXPECT_EQ(released, kCount);
    const auto requests = server.takeRequests();
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(requests.at(i).body, std::to_string(i));
}

}  // namespace
