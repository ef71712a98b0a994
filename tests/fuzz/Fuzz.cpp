// Feeds arbitrary bytes to everything that reads input from outside. REVUDA_FUZZ names the reader; on start its
// corpus folder, REVUDA_CORPUS, is seeded from the sample game.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "App/GameApplication.h"
#include "App/ScreenFactory.h"
#include "BaseClasses/UIGenerator.h"
#include "BuildSettings.h"
#include "DevelopmentRoutes.h"
#include "Layers/Web/ApplicationFunctionHandler.h"
#include "Models/AnswerDispatch.h"
#include "Models/Store/AnswerStore.h"
#include "Models/Story/StoryModelManager.h"
#include "ScreenKit/Navigator.h"
#include "ScreenKit/ScreenRequests.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/Resources/ResourceDownloadClient.h"
#include "UtilClasses/Resources/ZipClient.h"
#include "engine/app/Runtime.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "platform/desktop/PageLayout.h"
#include "server/core/Cipher.h"
#include "server/core/GameServer.h"
#include "server/core/HttpFront.h"
#include "server/features/Features.h"
#include "tests/support/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;
using Seeds = std::vector<std::string>;

/// The scenario event that the sample game keeps open.
constexpr int kSampleEvent = 1;

fs::path content() {
    return test::buildFolder() / "content";
}

/// The game at its title screen, and a server that is only ever called directly.
struct World {
    World() {
        ServerAddresses::moveTo("http://127.0.0.1:1");
        runtime.launch();
        FileUtils::addSearchPath(content() / "server/masters");
    }

    test::TempFolder folder;
    GameApplication game;
    engine::Runtime runtime{game,
                            {.assetsPath = content() / "assets", .dataPath = folder.path() / "game", .headless = true}};
    server::GameServer server{
        {.data = folder.path() / "server", .content = content() / "server", .preset = server::Preset::Regular},
        server::gameRules()};
};

World& world() {
    static World instance;
    return instance;
}

/// The small files below a folder of the built content whose path contains `text`.
Seeds filesLike(const char* folder, const char* text) {
    Seeds seeds;
    for (const auto& file : fs::recursive_directory_iterator(content() / folder)) {
        if (file.is_regular_file() && file.path().string().find(text) != std::string::npos &&
            file.file_size() < 30'000) {
            seeds.push_back(*server::readFile(file.path()));
        }
    }
    return seeds;
}

std::string batchOf(const std::string& entry) {
    static int count = 0;
    const std::string device = server::toBase64(server::encipher("device", settings::kRequestKey, ""));
    return R"({"header": {"iv": "", "uuid": ")" + device + R"(", "n": )" + std::to_string(++count) +
           R"(}, "requests": [)" + entry + "]}";
}

/// The entries that the game sends by itself: on start, in the background, and as each screen is built.
Seeds gameRequests() {
    std::vector<VariantList> batches = {ScreenRequests::startUp(), ScreenRequests::backgroundRefresh()};
    for (int type = 1; type < 1000; ++type) batches.push_back(ScreenFactory::prefetch(static_cast<LayerType>(type)));
    Seeds entries;
    for (const VariantList& batch : batches) {
        for (const Variant& entry : batch) entries.push_back(JsonUtils::getStringFromMap(entry.asMap()));
    }
    return entries;
}

std::string entryOf(const std::string& action, const server::Json& data) {
    return server::Json{{"action", action}, {"data", data}}.dump();
}

/// A few of the numbers and texts that answers give under each key.
using NamedValues = std::map<std::string, std::vector<server::Json>>;
constexpr std::size_t kChoices = 3;

void addNamedValues(const server::Json& answer, NamedValues& named) {
    for (const auto& [key, value] : answer.items()) {
        if (value.is_structured()) {
            addNamedValues(value, named);
        } else if ((value.is_number() || value.is_string()) && !answer.is_array()) {
            std::vector<server::Json>& values = named[key];
            if (values.size() < kChoices && std::ranges::find(values, value) == values.end()) values.push_back(value);
        }
    }
}

Seeds requestEntries() {
    Seeds entries = {
        R"({"action": "buyItem", "data": {"buy_type": 1, "shop_item_mst_id": 1100, "item_count": 1}})",
        R"({"action": "useItem", "data": {"item_mst_id": 30, "item_count": 1}})",
        R"({"action": "changeAvatar", "data": {"avatar_type": 1, "chara_id": 1, "item_list": [{"item_mst_id": 10101}]}})",
        R"({"action": "setPresent", "data": {"present_type": 1, "present_list": [{"user_present_id": 1}]}})",
        R"({"action": "nextTicket", "data": {"story_key": 0}})",
        R"({"action": "completeTicket", "data": {"story_key": 0, "ticket_mst_id": 1}})",
        R"({"action": "completeMission", "data": {"mission_mst_id": 118, "select_avatar": 0, "select_route": 1}})",
        R"({"action": "peeping", "data": {"chara_mst_id": 1, "story_type": 0}})",
        R"({"action": "setGacha", "data": {"gacha_mst_id": 101, "gacha_play_count": 1}})",
        R"({"action": "setSpecialGacha", "data": {"gacha_mst_id": 5001, "gacha_play_count": 1, "event_mst_id": 1}})",
    };
    std::ranges::copy(gameRequests(), std::back_inserter(entries));
    // Every action the server knows, so that each handler meets malformed data and each answer reaches the game.
    const std::vector<std::string> actions = world().server.rules().actionNames();
    for (const std::string& name : actions) entries.push_back(entryOf(name, server::Json::object()));
    // And again with the ids and codes that those answers name, and a count of one, so that the handlers that need
    // them get past their first check: once with the first value of each name, once with the second, and so on, so
    // that a code is once a friend's and once a rival's.
    NamedValues named = {{"event_mst_id", {kSampleEvent}}, {"gacha_play_count", {1}}, {"item_count", {1}}};
    for (const std::string& entry : entries) addNamedValues(world().server.answer(batchOf(entry)), named);
    for (std::size_t choice = 0; choice < kChoices; ++choice) {
        server::Json data;
        for (const auto& [key, values] : named) data[key] = values[std::min(choice, values.size() - 1)];
        for (const std::string& name : actions) entries.push_back(entryOf(name, data));
    }
    return entries;
}

/// Every action that the game stores an answer of.
std::set<std::string> storedActions() {
    std::set<std::string> actions;
    for (const AnswerStore* store : AnswerDispatch::stores())
        std::ranges::copy(store->getSaveKeys(), std::inserter(actions, actions.end()));
    return actions;
}

/// For every action that the game stores, the server's answers to the entries above and an empty one, so that each
/// saver meets the fuzzer also when the server refuses its request without data.
Seeds answerElements() {
    const std::set<std::string> stored = storedActions();
    std::set<std::string> answered;
    Seeds elements;
    for (const std::string& entry : requestEntries()) {
        const server::Json answer = world().server.answer(batchOf(entry));
        for (const server::Json& element : answer.at("response")) {
            const auto action = element.at("action").get<std::string>();
            if (!stored.contains(action)) continue;
            answered.insert(action);
            elements.push_back(element.dump());
        }
    }
    std::string unanswered;
    for (const std::string& action : stored) {
        elements.push_back(entryOf(action, server::Json::object()));
        if (!answered.contains(action)) unanswered += " " + action;
    }
    if (!unanswered.empty())
        std::printf("Stored actions that start from an empty answer only:%s\n", unanswered.c_str());
    // Texts far longer than the server's, where the game shows them.
    const std::string longText(100'000, 'a');
    elements.push_back(
        server::Json{{"action", "status"}, {"data", {{"nickname", longText}, {"introduction", longText}}}}.dump());
    elements.push_back(server::Json{
        {"action", "friendMessageMe"},
        {"data", {{"nickname", longText}, {"friend_list", {{{"sender_type", 2}, {"message_text", longText}}}}}}}
                           .dump());
    return elements;
}

/// A list a little past the stores' bounds, and a text longer than any that a screen shows. libFuzzer reads no input
/// longer than a megabyte, so a seed keeps within `kLongestSeed`.
constexpr std::size_t kLongList = 1001, kLongText = 64 << 10, kLongestSeed = 900 << 10;

/// `value` with each list of its data made as long as `kLongList`, or as fits in a seed, by repeating its first entry.
server::Json withLongLists(server::Json value, int depth = 0) {
    if (value.is_array() && !value.empty() && depth == 2) {
        const std::size_t fits = kLongestSeed / (value.front().dump().size() + 1);
        return server::Json(std::min(kLongList, fits), value.front());
    }
    // A value that is not structured iterates over itself.
    if (value.is_structured()) {
        for (auto& item : value) item = withLongLists(std::move(item), depth + 1);
    }
    return value;
}

/// `value` with its first texts repeated to `kLongText`, as many as fit in a seed.
server::Json withLongTexts(server::Json value, std::size_t& room) {
    if (value.is_string() && !value.get<std::string>().empty() && room >= kLongText) {
        const std::string text = value.get<std::string>();
        std::string longer;
        while (longer.size() < kLongText) longer += text;
        room -= longer.size();
        return longer;
    }
    if (value.is_structured()) {
        for (auto& item : value) item = withLongTexts(std::move(item), room);
    }
    return value;
}

/// The elements as the server answers them, and again with long lists and with long texts, as a broken or hostile
/// server might.
Seeds answerSeeds() {
    Seeds seeds = answerElements();
    for (std::size_t index = 0, count = seeds.size(); index < count; ++index) {
        const server::Json parsed = server::Json::parse(seeds[index]);
        std::size_t room = kLongestSeed;
        for (const server::Json& longer : {withLongLists(parsed), withLongTexts(parsed, room)}) {
            if (longer != parsed) seeds.push_back(longer.dump());
        }
    }
    return seeds;
}

/// As the API client stores an answer's element: only one that the stores admit.
void readAnswer(const std::string& input) {
    AnswerDispatch dispatch;
    const VariantMap element = JsonUtils::getMapFromJsonString(input);
    if (dispatch.admits(element)) dispatch.saveResponse(element);
}

/// A server of its own behind its HTTP front, which reads what arrives on a connection: line, headers and body.
struct Front {
    Front() {
        const std::string address = front.bind(0).value();
        port = std::stoi(address.substr(address.rfind(':') + 1));
        thread = std::jthread([this] { front.serve(); });
    }
    ~Front() { front.stop(); }

    test::TempFolder folder;
    server::GameServer server{{.data = folder.path(), .content = content() / "server"}, server::gameRules()};
    server::HttpFront front{server, {.deadline = std::chrono::seconds(2), .workers = 2}};
    int port = 0;
    std::jthread thread;
};

/// Sends `input` as it stands on a new connection, says that no more is coming and reads the answer to its end.
void sendRaw(const std::string& input) {
    static Front front;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(front.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::jthread sender([&] {
            for (std::size_t sent = 0; sent < input.size();) {
                const ssize_t count = ::send(socket, input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) break;
                sent += count;
            }
            ::shutdown(socket, SHUT_WR);
        });
        char piece[4096];
        pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
        while (::poll(&entry, 1, 5000) > 0 && ::recv(socket, piece, sizeof piece, 0) > 0) {
        }
        ::shutdown(socket, SHUT_RDWR);
    }
    ::close(socket);
}

/// A request as it arrives, when it starts as one does with its method; else a batch's body, and an entry of one.
void readRequest(const std::string& input) {
    if (!input.empty() && std::isupper(static_cast<unsigned char>(input[0]))) return sendRaw(input);
    world().server.answer(input);
    world().server.answer(batchOf(input));
}

/// Requests as they arrive, with targets, header values and counts of headers about their limits and past them.
Seeds rawRequests() {
    const auto request = [](const std::string& line, const std::string& headers, const std::string& body = "") {
        return line + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    };
    std::string manyHeaders;
    for (int index = 0; index < 120; ++index) manyHeaders += "X-" + std::to_string(index) + ": a\r\n";
    const std::string batch = batchOf(R"({"action": "status", "data": {}})");
    Seeds seeds = {
        request("GET /help", ""),
        request("HEAD /static/images/promotion.png", ""),
        request("POST /api/get/data", "Content-Type: application/x-www-form-urlencoded\r\n", batch),
        request(std::string("POST ") + protocol::route::kClock.path, "", "{}"),
        request("GET /resources/version.json?v=1", "Expect: 100-continue\r\n"),
        request("GET /%2e%2e/%00/" + std::string(100, '%'), ""),
        request("GET /" + std::string(8 << 10, 'a'), ""),
        request("GET /" + std::string(30000, 'a'), ""),
        request("POST /api/get/data/" + std::string(70000, '/'), "", batch),
        request("HEAD /help?" + std::string(30000, 'q'), ""),
        request("GET /help", "X-Long: " + std::string(8 << 10, 'v') + "\r\n"),
        request("GET /help", "X-Long: " + std::string(70000, 'v') + "\r\n"),
        request("GET /help", manyHeaders),
        request("POST /api/set/data", manyHeaders + manyHeaders + manyHeaders, batch),
        "POST /api/get/data HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"a\":\r\n2\r\n1}\r\n0\r\n\r\n",
    };
    for (const std::string& entry : requestEntries()) seeds.push_back(entry);
    return seeds;
}

void readScript(const std::string& input) {
    StoryModelManager script(1, 1, StoryType{});
    FileUtils::writeFile(script.getJsonFile(), input);
    script.resetScriptRead();
    if (!script.parseJsonAndCheckHash()) return;
    for (int step = 0; step < 20; ++step) {
        const int scene = script.getFirstSceneID() % 1000 + step;
        script.updateCurrentSceneID(scene);
        script.addBGImagePath(scene);
        script.getAllCharaImageNames(scene);
        script.clearUnusedResource();
    }
}

void readLayout(const std::string& input) {
    FileUtils::writeFile("layout/fuzz.json", input);
    UIGenerator::create("layout/fuzz.json", withChangeableSize({500, 400}, {"a", 1}));
}

void readVersionFile(const std::string& input) {
    for (const std::string& file : {input, server::encipher(input, settings::kResourceKey, settings::kResourceIv)}) {
        FileUtils::writeFile("version.json", file);
        ResourceDownloadClient::addDownloadQueByInfo(*ResourceDownloadClient::getVersionFileMap());
        ResourceDownloadClient::getDownloadSize(DownloadType::All);
        ResourceDBHelper::removeAllDownloadQue();
        ResourceDBHelper::removeAllCreateTime();
    }
}

void readArchive(const std::string& input) {
    const test::TempFolder outside;
    FileUtils::writeFile("fuzz.zip", input);
    ZipClient::unzip(FileUtils::getWritablePath() + "fuzz.zip", outside.path() / "inside/");
    for (const auto& entry : fs::directory_iterator(outside.path())) {
        if (entry.path().filename() != "inside") std::abort();
    }
}

Seeds smallArchive() {
    // One stored file, "a/b", that holds "x".
    return {
        *server::fromBase64("UEsDBBQAAAAAAAAAIQCDFtyMAQAAAAEAAAADAAAAYS9ieFBLAQIUAxQAAAAAAAAAIQCDFtyMAQAAAAEAAAADAAAAAA"
                            "AAAAAAAACAAQAAAABhL2JQSwUGAAAAAAEAAQAxAAAAIgAAAAAA")};
}

Seeds links() {
    return {"application://?func=story&type=1&chapter_id=1&ticket_id=1",
            "application://?func=campaign&url=x&url_type=tivol",
            "application://?func=scenarioevent&eventid=1&to=9050&id=1",
            "application://?func=browser&url=http://a:b@c/d"};
}

void followLink(const std::string& input) {
    auto* scene = dynamic_cast<Navigator*>(engine::Director::getInstance()->getRunningScene());
    ApplicationFunctionHandler::leavesScreen(input, scene);
    ApplicationFunctionHandler::handleURL(input, scene);
    ServerAddresses::isOwnSite(input);
}

/// As the page view reads a page: refused, or laid out with its files, the page itself standing in for each of its
/// style sheets.
void readPage(const std::string& input) {
    platform::PageFiles files;
    for (const auto& [link, isPicture] : platform::PageLayout::linkedFiles(input))
        files[link] = isPicture ? platform::PageFile{.pictureSize = {30, 20}} : platform::PageFile{.text = input};
    std::vector<std::string_view> sheets;
    for (const auto& [link, file] : files) {
        if (!file.text.empty()) sheets.push_back(file.text);
    }
    if (!platform::PageLayout::isWithinLimits(input, sheets)) return;
    const auto plan = platform::PagePlan::make(input, {640, 960}, files);
    platform::PageLayout::build(plan, [](const std::string&) { return nullptr; });
}

/// The server's pages, and pages that cost the layout more than their size says: a tag of many attributes, classes
/// that many rules go through, rules tried along many ways up the tree or along many siblings, long values, and pages
/// that hold little to see.
Seeds pages() {
    const auto repeat = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const auto numbered = [](const std::string& before, int count, const std::string& between = " ") {
        std::string text;
        for (int i = 0; i < count; ++i) text += before + std::to_string(i) + between;
        return text;
    };
    Seeds seeds = filesLike("server/web", ".html");
    seeds.insert(seeds.end(), {
                                  "<p " + numbered("a", 5000) + ">x</p>",
                                  repeat("<b " + numbered("a", 50) + ">", 100) + "x",
                                  "<style>" + numbered(".c", 300, " { color: red }") + "</style><p class=\"" +
                                      numbered("c", 3000) + "\">x</p>",
                                  "<style>x div div div { color: red }</style>" + repeat("<div>", 120) + "x",
                                  "<style>x ~ p ~ p { color: red }</style>" + repeat("<p>x", 1000),
                                  "<p title=\"" + std::string(100'000, 'a') + "\" style=\"" +
                                      repeat("color: red; ", 5000) + "\">x</p>",
                                  "<table><tr>" + repeat("<td></td>", 2000) + "</table>" + repeat("<br>", 2000) + "x",
                                  repeat("<div style=\"margin-left: 300px\">", 100) + "x",
                              });
    return seeds;
}

struct Reader {
    void (*read)(const std::string& input);
    Seeds (*seeds)();
};

const std::map<std::string, Reader> kReaders = {
    {"answer", {readAnswer, answerSeeds}},
    {"request", {readRequest, rawRequests}},
    {"script", {readScript, [] { return filesLike("server/masters", "/masters/story/"); }}},
    {"layout", {readLayout, [] { return filesLike("assets", "/layout/"); }}},
    {"version", {readVersionFile, [] { return filesLike("server/resources", "archives.json"); }}},
    {"archive", {readArchive, smallArchive}},
    {"link", {followLink, links}},
    {"page", {readPage, pages}},
};

const Reader* reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("REVUDA_FUZZ");
    const char* corpus = std::getenv("REVUDA_CORPUS");
    if (!name || !corpus || !kReaders.contains(name)) {
        std::fputs("Run this through ./check fuzz.\n", stderr);
        std::exit(2);
    }
    // A fuzzed name can be taken for an address, as a layout's picture name is; no lookup or transfer may leave the
    // machine, so every one goes to a proxy that is not there.
    for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy"}) setenv(proxy, "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    world();
    reader = &kReaders.at(name);
    for (const std::string& seed : reader->seeds())
        std::ofstream(fs::path(corpus) / server::digest(seed), std::ios::binary) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader->read({data, data + size});
    engine::drainAutoreleasePool();
    FileUtils::clearMissingFiles();
    return 0;
}
