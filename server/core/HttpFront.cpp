/*
 * Puts a game server's answers and files on HTTP. Batches under /api/ go to the game and are
 * answered from a callback; files and development routes are answered inside their handler.
 * Batches and files share one path: a record of the request is made, a fault is drawn from it, the
 * body is produced unless the fault forbids it, and `conclude` stores the record and shapes the
 * response. `bind` comes before `serve`, as it gives the game the address that JSON files are
 * filled in with.
 */
#include "server/core/HttpFront.h"

#include <cstdlib>
#include <string_view>
#include <thread>

#include "server/core/Body.h"

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kJsonType[] = "application/json";

const char* contentTypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, const char*> kTypes = {
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".json", kJsonType},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
    };
    // The match is exact, dot and case included: "a.PNG" falls to the default type. So does an
    // empty path, which `sendFile` passes for a missing file.
    const auto found = kTypes.find(file.extension());
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}

/// The file that a request path names below `root`: the file itself, its page, or its folder's index.
std::optional<std::filesystem::path> locate(const std::filesystem::path& root, const std::string& path) {
    // Two dots in a row are refused even inside a name, such as "a..b", so that no path climbs
    // above `root`. A NUL would end the name early once it reaches the system.
    if (path.find("..") != std::string::npos || path.find('\0') != std::string::npos) return std::nullopt;
    const std::string base = root.string() + "/" + path;
    // The order decides between namesakes: "news" is tried as "news", "news.html", "news.json" and
    // then "news/index.html". An empty path ends at the folder's own index.
    for (const char* ending : {"", ".html", ".json", "/index.html"}) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(base + ending, ignored)) return base + ending;
    }
    return std::nullopt;
}

/// JSON files name this server as $SERVER, since its port is not known before it runs.
std::string withAddress(std::string text, const std::string& address) {
    constexpr std::string_view kMark = "$SERVER";
    // Each search starts again from the front, so `address` must not contain the mark, or the loop
    // would not end.
    for (std::size_t place; (place = text.find(kMark)) != std::string::npos;)
        text.replace(place, kMark.size(), address);
    return text;
}

std::string print(const Json& json) {
    // Paths and bodies can carry bytes that are not UTF-8. With `replace` they print as U+FFFD,
    // where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The game labels its JSON as a form; a real form is not for this server.
bool isForm(const BoundedServer::Request& request) {
    return request.header("Content-Type").starts_with("multipart/form-data");
}

/// The entries of a batch, for the history. The header stays out of it: it holds the player's credentials.
Json entriesOf(const std::string& body) {
    try {
        Json request = parseBatch(body);
        if (request.is_object() && request.contains("requests")) return std::move(request["requests"]);
    } catch (const GameError&) {
    } catch (const Json::exception&) {
    }
    // A body that cannot be parsed, or has no "requests", still gets a record, with an empty list.
    return Json::array();
}

}  // namespace

HttpFront::HttpFront(GameServer& game, FrontLimits limits)
    : game_(game),
      limits_(limits),
      http_(std::make_unique<BoundedServer>(
          BoundedServer::Limits{.deadline = limits.deadline, .body = limits.body, .threads = limits.workers})),
      faults_(game.options().seed.value_or(std::random_device()())),
      history_(limits.historyCount, limits.historyBytes) {
    for (const char* kind : {"get", "set", "check"}) {
        http_->routeLater("POST", std::string("/api/") + kind + "/data", [this](const Request& request, Reply reply) {
            if (isForm(request)) return reply(Response{.status = 400});
            answerBatch(request, std::move(reply));
        });
    }
    // The runner keeps `this` inside the game, which this object only refers to; the destructor
    // has to take it out again.
    game_.setRunner([this](std::function<void()> work) { http_->post(std::move(work)); });
    addDevelopmentRoutes();
    addDebugServers();

    http_->route("GET", "/resources/version.json", [this](const Request& request, Response& response) {
        respond({{"path", request.path}}, response, kJsonType,
                [this](Json&) { return game_.resources().versionFile(); });
    });
    // The handlers outlive this constructor, so they hold the folder's name by value.
    const auto files = [this](std::string folder) {
        return [this, folder](const Request& request, Response& response) { sendFile(folder, request, response); };
    };
    http_->route("GET", "/resources/*", files("resources"));
    http_->route("GET", "/*", files("web"));
    const auto postedFiles = [files](std::string folder) {
        return [send = files(std::move(folder))](const Request& request, Response& response, const std::string&) {
            send(request, response);
        };
    };
    // This pattern also covers the /api/ and development paths, so it is registered after them.
    post("/*", postedFiles("web"));
}

HttpFront::~HttpFront() {
    // The game may outlive this front. From here on its work runs at once on the calling thread
    // instead of going to `http_`.
    game_.setRunner([](std::function<void()> work) { work(); });
}

std::optional<std::string> HttpFront::bind(int port) {
    const std::optional<int> bound = http_->bind(kLoopback, port);
    if (!bound) return std::nullopt;
    const std::string address = std::string("http://") + kLoopback + ":" + std::to_string(*bound);
    game_.setAddress(address);
    return address;
}

void HttpFront::serve() {
    http_->serve();
}

void HttpFront::stop() {
    http_->stop();
}

void HttpFront::post(const std::string& path, BodyHandler handler) {
    http_->route("POST", path, [handler = std::move(handler)](const Request& request, Response& response) {
        if (isForm(request)) return void(response.status = 400);
        handler(request, response, request.body);
    });
}

void HttpFront::answerBatch(const Request& request, Reply reply) {
    Json record = {{"path", request.path}, {"requests", entriesOf(request.body)}};
    const Fault fault = faultFor(record);
    Response response;
    std::optional<std::string> body;
    if (fault.kind == "refuse") body = game_.errorAnswer({fault.status, "サーバーが混み合っています。"}).body;
    // These three faults strike before the game sees the batch, so nothing is performed. "lose",
    // "cut" and "late" wait for `conclude`: under "lose" the client gets a 504 although the batch
    // was carried out.
    if (fault.kind == "refuse" || fault.kind == "http" || fault.kind == "garbage") {
        conclude(record, fault, std::move(body), response, kJsonType);
        return reply(std::move(response));
    }
    // The announcements are copied and the lock let go, because `conclude` takes the same mutex,
    // which cannot be locked twice by one thread.
    std::unique_lock lock(mutex_);
    const auto announcements = announcements_;
    lock.unlock();
    for (const auto& [name, value] : announcements) response.setHeader(name, value);
    if (announcements.contains("Mainte-Mode")) {
        conclude(record, fault, game_.errorAnswer({503, "メンテナンス中です。"}).body, response, kJsonType);
        return reply(std::move(response));
    }
    // The callback may run after this method has returned, so it owns all that it needs and holds
    // no reference to `request`.
    game_.answer(request.body, [this, record = std::move(record), fault, response = std::move(response),
                                reply = std::move(reply)](std::optional<GameServer::Answer> answer) mutable {
        if (!answer) return reply(Response{.status = 500});
        // Added after the fault was drawn: the history shows the outcome, while the draw sees only
        // the path and the entries.
        record["status"] = answer->status;
        record["error"] = answer->error;
        conclude(record, fault, std::move(answer->body), response, kJsonType);
        reply(std::move(response));
    });
}

void HttpFront::sendFile(const std::string& folder, const Request& request, Response& response) {
    auto file = locate(game_.options().content / folder, request.rest);
    // A screen of twice the pixels to the point or more gets the picture drawn for it, where there is one.
    constexpr int kDensity = 2;
    const std::filesystem::path& densePictures = game_.options().densePictures;
    const bool isPicture = file && std::string_view(contentTypeOf(*file)).starts_with("image/");
    // A header that is empty or no number reads as 0 and keeps the ordinary picture; "2.75" asks
    // for the dense one, "1.5" does not.
    if (isPicture && !densePictures.empty() && std::strtof(request.header("DPR").c_str(), nullptr) >= kDensity) {
        if (auto dense = locate(densePictures / folder, request.rest)) {
            file = std::move(dense);
            response.setHeader("Content-DPR", std::to_string(kDensity));
        }
    }
    // A missing file goes this way too, so that it is recorded and can be struck by a fault before
    // it becomes a 404.
    respond({{"path", request.path}}, response, contentTypeOf(file.value_or("")), [&](Json&) {
        std::optional<std::string> body = file ? readFile(*file) : std::nullopt;
        return body && file->extension() == ".json" ? withAddress(*body, game_.address()) : body;
    });
}

void HttpFront::respond(Json record, Response& response, const char* type, const Producer& produce) {
    const Fault fault = faultFor(record);
    std::optional<std::string> body;
    if (fault.kind == "refuse") {
        body = game_.errorAnswer({fault.status, "サーバーが混み合っています。"}).body;
    } else if (fault.kind != "http" && fault.kind != "garbage") {
        body = produce(record);
        // Set before `conclude` prints the record. A file that is found leaves no status there.
        if (!body) record["status"] = 404;
    }
    conclude(record, fault, std::move(body), response, type);
}

Fault HttpFront::faultFor(const Json& record) {
    // Printed before locking, to hold the mutex only for the draw.
    const std::string asked = print(record);
    const std::lock_guard lock(mutex_);
    return faults_.draw(asked).value_or(Fault());
}

void HttpFront::conclude(const Json& record, const Fault& fault, std::optional<std::string> body, Response& response,
                         const char* type) {
    std::string recorded = print(record);
    std::unique_lock lock(mutex_);
    // The record is kept before the fault is looked at, so struck requests appear in the history
    // as well.
    history_.add(std::move(recorded));
    lock.unlock();

    if (fault.kind == "http") return void(response.status = 500);
    if (fault.kind == "garbage") return response.setContent("<html>not what was asked for", type);
    // "http" and "garbage" arrive without a body and must be handled above this check. "refuse"
    // brings its own body and runs through to the end. A missing file stays a 404 even under
    // "lose".
    if (!body) return void(response.status = 404);
    if (fault.kind == "lose") return void(response.status = 504);
    response.cut = fault.kind == "cut";
    if (fault.kind == "late") response.delay = std::chrono::duration<double>(fault.seconds);
    response.setContent(std::move(*body), type);
}

void HttpFront::developmentRoute(const protocol::Route& route, std::function<Json(const Json&)> handler) {
    Rules::requireTableRoute(route);
    // The first route of a path would answer for both.
    if (!developmentRoutes_.insert(route.name).second)
        throw std::logic_error(std::string("the route ") + route.path + " is given twice");
    post(route.path,
         [this, handler = std::move(handler)](const Request& request, Response& response, const std::string& body) {
             // Browsers name the origin of a page's requests; no web page may reach in here.
             if (request.hasHeader("Origin")) return void(response.status = 403);
             const auto refuse = [&](const std::string& error) {
                 response.status = 400;
                 response.setContent(print({{"error", error}}), kJsonType);
             };
             try {
                 const Json parsed = parseBody(body);
                 // The body is parsed first, so a malformed one never pauses the game. The pause
                 // precedes the lock because batches under way need the mutex to conclude.
                 // Handlers run with the mutex held: they use the faults, announcements and
                 // history directly and must not call `faultFor` or `conclude`.
                 const auto paused = game_.pause();
                 const std::lock_guard lock(mutex_);
                 response.setContent(print(handler(parsed)), kJsonType);
             } catch (const Json::exception& error) {
                 refuse(error.what());
             } catch (const GameError& error) {
                 refuse(error.message);
             }
         });
}

void HttpFront::addDevelopmentRoutes() {
    namespace route = protocol::route;
    developmentRoute(route::kClock, [this](const Json& body) {
        // {"advance": 60} moves the clock a minute on, {"now": 1000, "advance": 60} sets it to
        // 1060, and {} leaves the time as it reads.
        game_.setNow(body.value("now", game_.now()) + body.value("advance", Time{0}));
        return Json{{"now", game_.now()}};
    });
    developmentRoute(route::kAccount, [this](const Json& patch) {
        // An empty patch changes nothing and just reads the state.
        if (patch.is_object() && !patch.empty()) game_.patchAccount(patch);
        return game_.accountState();
    });
    developmentRoute(route::kAnnounce, [this](const Json& headers) {
        // Replaces the whole set, so {} ends the announcements. A value that is not a string
        // throws, which answers 400 and keeps the old set.
        announcements_ = headers.get<decltype(announcements_)>();
        return headers;
    });
    developmentRoute(route::kFail, [this](const Json& fault) {
        // {} clears the faults; anything else joins those already there.
        fault.empty() ? faults_.clear() : faults_.add(fault.get<Fault>());
        return fault;
    });
    developmentRoute(route::kPublish, [this](const Json& body) {
        // A missing or unknown type throws from `at` and is answered with 400.
        game_.resources().publishAgain(body.at("type"));
        return Json{{"hash", game_.resources().hash()}};
    });
    // Development routes bypass `conclude`, so reading the history adds nothing to it.
    developmentRoute(route::kHistory, [this](const Json&) { return history_.take(); });
    // The rules hold only routes of the table.
    for (const auto& [name, served] : game_.rules().developmentRoutes())
        developmentRoute(*Rules::tableRoute(name),
                         [this, name](const Json& body) { return game_.develop(name, body); });
}

}  // namespace server
