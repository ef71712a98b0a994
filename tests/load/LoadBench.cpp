// The development server under load, measured from outside as a team's games would load it: many clients, each
// playing its own account, sending the game's own batches over kept-alive connections, and clients that mean harm.
//
//   revuda-load              the table: worlds of 100 and 10,000 new accounts and 1,000 regular ones, at 1, 8, 64, 300
//                            clients, with the My Page batch, and the badge batch at 1 and 64 clients; each row with
//                            how many cores the server kept busy, which tells a server that cannot use the cores from
//                            a machine that others keep busy
//   revuda-load slow         a normal client beside 300 connections that send a byte of their headers every 2 s
//   revuda-load heavy        a normal client beside 50 clients that send bodies of 1 MB: junk, a long text, or JSON of
//                            many values (--only junk, text, objects, zeros or keys sends only that kind)
//   revuda-load messages     a normal client beside 50 of a seeded player's friends who write her the longest messages,
//                            100 a batch, without pause
//   revuda-load newcomers    a normal client beside 50 clients that make a new account with every batch
//   revuda-load friends      the list of a player with 1,000 friends, one client asking for it again and again
//   revuda-load kills        1,000 purchases by 8 clients while the server is killed 30 times and started again:
//                            each client re-sends a batch until it is answered, and each must be paid for once
//   revuda-load --accounts N the table's rows for a world of N new accounts alone, copied from one through the store
//
// Worlds are made once, by the server itself, and kept in build/release/load-worlds; each run starts from a copy. A
// world of --accounts would take the server hours to make a batch at a time: its first account is made so, and the
// rest are copies of it written straight into the store, each with its own device and codes.

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "DevelopmentRoutes.h"
#include "server/core/AccountStore.h"
#include "server/core/Cipher.h"
#include "server/features/Features.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The servers' seed, which fixes their secret and their random choices.
constexpr unsigned kSeed = 1;

// What the game sends on its way to My Page after the title, and what it sends every 20 s to refresh its badges.
const char* const kMyPage[] = {"avatar",     "status",           "badge",      "footer",        "maxvalue",
                               "mypage",     "storyStatus",      "letter",     "still",         "specialStory",
                               "friendList", "friendList",       "friendList", "messageList",   "getPresent",
                               "bannerList", "combinedsaleList", "news",       "getEntryFlash", "item"};
const char* const kBadge[] = {"badge",      "getPresent", "status",         "loginstamp",  "friendList",
                              "friendList", "friendList", "friendProgress", "messageList", "messageList",
                              "still",      "letter",     "getEntryFlash"};

Json entriesOf(std::span<const char* const> actions) {
    Json entries = Json::array();
    int friendKey = 0, messageKey = 0;
    for (const char* action : actions) {
        Json data = Json::object();
        const std::string name = action;
        if (name == "friendList") data["friend_key"] = ++friendKey;
        if (name == "messageList") data["message_key"] = messageKey++;
        if (name == "letter") data["letter_type"] = 0;
        entries.push_back({{"action", name}, {"data", data}});
    }
    return entries;
}

/// The body that the game would send from `device`; `sent` makes each one new, as the game's random vector does.
std::string bodyOf(const Json& entries, const std::string& device, std::uint64_t sent) {
    const std::string iv = server::digest(device + "/" + std::to_string(sent)).substr(0, 16);
    const Json header = {{"timestamp", std::to_string(std::time(nullptr))},
                         {"token", "development"},
                         {"platform", "android"},
                         {"app_version", "1.0.0"},
                         {"request_encrypt_type", 1},
                         {"uuid", server::toBase64(server::encipher(device, settings::kRequestKey, iv))},
                         {"iv", iv}};
    return Json{{"header", header}, {"requests", entries}}.dump();
}

std::string deviceNumber(int index) {
    return "load-" + std::to_string(index);
}

/// A kept-alive HTTP/1.1 connection to the server, as the game's HTTP library keeps one.
class Connection {
public:
    explicit Connection(int port) : port_(port) {}
    ~Connection() { close(); }

    enum class Outcome { Answered, Refused, Reset };

    /// Posts `body` and reads the answer's body into `answer`. A kept connection that the server closed while idle is
    /// opened again, once, as the game's library does.
    Outcome post(const std::string& path, const std::string& body, std::string& answer) {
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
                                    "\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool reused = socket_ >= 0;
            if (!reused && !open()) return Outcome::Refused;
            bool heardAnything = false;
            if (sendAll(request) && receive(answer, heardAnything)) return Outcome::Answered;
            close();
            if (!reused || heardAnything) return Outcome::Reset;
        }
        return Outcome::Reset;
    }

    void close() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
        buffer_.clear();
    }

private:
    bool open() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        timeval timeout{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
        close();
        return false;
    }

    bool sendAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    bool fill(bool& heardAnything) {
        char bytes[65536];
        const ssize_t received = ::recv(socket_, bytes, sizeof bytes, 0);
        if (received <= 0) return false;
        heardAnything = true;
        buffer_.append(bytes, received);
        return true;
    }

    bool receive(std::string& answer, bool& heardAnything) {
        std::size_t end;
        while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (!fill(heardAnything)) return false;
        }
        std::string head = buffer_.substr(0, end);
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto length = head.find("content-length:");
        if (length == std::string::npos) return false;
        const std::size_t size = std::stoul(head.substr(length + 15));
        while (buffer_.size() < end + 4 + size) {
            if (!fill(heardAnything)) return false;
        }
        answer = buffer_.substr(end + 4, size);
        buffer_.erase(0, end + 4 + size);
        if (head.find("connection: close") != std::string::npos) close();
        return true;
    }

    int port_;
    int socket_ = -1;
    std::string buffer_;
};

/// A revuda-server of its own on a data folder, for as long as this lives.
class ServerProcess {
public:
    ServerProcess(const fs::path& program, const fs::path& data, const std::string& preset, int port = 0) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            // What it says of each bad request would drown the figures.
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDERR_FILENO);
            ::close(output[0]);
            const std::string portText = std::to_string(port), seedText = std::to_string(kSeed);
            execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data", data.c_str(), "--preset",
                  preset.c_str(), "--seed", seedText.c_str(), nullptr);
            _exit(127);
        }
        ::close(output[1]);
        std::string line;
        char c;
        while (::read(output[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(output[0]);
        if (line.rfind("listening ", 0) != 0) throw std::runtime_error("the server did not start: " + line);
        port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~ServerProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    int port() const { return port_; }
    /// The processor time that the server has used so far, on all its threads, in seconds.
    double processorSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // After the name, which may hold spaces, in parentheses: the user time is the 12th field, the system time the
        // 13th, in ticks.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    /// The most memory the server has held, in MB.
    double peakMegabytes() const { return kilobytesOf("VmHWM:") / 1024.0; }
    double megabytes() const { return kilobytesOf("VmRSS:") / 1024.0; }

private:
    double kilobytesOf(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size()));
        }
        return 0;
    }

    pid_t pid_;
    int port_ = 0;
};

struct Figures {
    std::vector<double> seconds;
    int refused = 0, reset = 0, failed = 0;
    /// How many cores the server kept busy, on average, when that was measured.
    std::optional<double> serverCores;

    void add(const Figures& other) {
        seconds.insert(seconds.end(), other.seconds.begin(), other.seconds.end());
        refused += other.refused;
        reset += other.reset;
        failed += other.failed;
    }
    double quantile(double q) {
        if (seconds.empty()) return 0;
        std::sort(seconds.begin(), seconds.end());
        return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(q * seconds.size()))];
    }
};

/// One client playing `device` for `length`: a batch, its answer, the next.
Figures play(int port, const std::string& device, const Json& entries, Clock::duration length) {
    Figures figures;
    Connection connection(port);
    std::string answer;
    static std::atomic<std::uint64_t> sent = 0;
    for (const auto end = Clock::now() + length; Clock::now() < end;) {
        const std::string body = bodyOf(entries, device, ++sent);
        const auto start = Clock::now();
        switch (connection.post("/api/get/data", body, answer)) {
            case Connection::Outcome::Refused: ++figures.refused; continue;
            case Connection::Outcome::Reset: ++figures.reset; continue;
            case Connection::Outcome::Answered: break;
        }
        figures.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        const Json parsed = Json::parse(answer, nullptr, false);
        if (!parsed.is_discarded() && parsed["header"]["status"] == 200) continue;
        // The first of a kind is worth reading.
        if (figures.failed++ == 0) std::fprintf(stderr, "an answer of failure: %.300s\n", answer.c_str());
    }
    return figures;
}

/// `clients` clients, each on its own account of the world's first `accounts`, side by side.
Figures playTogether(int port, int clients, int accounts, const Json& entries, Clock::duration length) {
    std::vector<Figures> each(clients);
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back(
            [&, client] { each[client] = play(port, deviceNumber(client % accounts), entries, length); });
    }
    for (auto& thread : threads) thread.join();
    Figures all;
    for (const Figures& figures : each) all.add(figures);
    return all;
}

struct World {
    std::string preset;
    int accounts;
    /// Whether all but the first account are copies of it, written through the store.
    bool isCopied = false;
    std::string name() const { return (isCopied ? "copied-" : "") + preset + "-" + std::to_string(accounts); }
};

/// The accounts after the first, copies of it written in one transaction. The store is opened as the server opens
/// it, with the same secret (the server's is fixed by its seed) and indexes, so that each copy gets its own codes,
/// scores and cards as a player made by the server would.
void copyFirstAccount(const fs::path& folder, const Json& first, int accounts) {
    server::AccountStore store(folder / "accounts.db", server::Secret(folder, kSeed), server::gameRules().indexes());
    server::AccountStore::Transaction transaction(store);
    const auto now = static_cast<server::Time>(std::time(nullptr));
    for (int index = 1; index < accounts; ++index) {
        server::Account account = store.create(deviceNumber(index));
        account.merge(first);
        store.save(account);
        store.played(account, now);
    }
    transaction.commit();
}

/// The folder of a world, made the first time: each account is made by its device's first batch.
fs::path worldFolder(const fs::path& program, const fs::path& worlds, const World& world) {
    const fs::path folder = worlds / world.name();
    if (fs::exists(folder / "ready")) return folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::printf("making a world of %d %s accounts...\n", world.accounts, world.preset.c_str());
    std::fflush(stdout);
    if (world.isCopied) {
        Json first;
        {
            ServerProcess server(program, folder, world.preset);
            Connection connection(server.port());
            std::string answer;
            connection.post("/api/get/data", bodyOf(entriesOf(kMyPage), deviceNumber(0), 0), answer);
            connection.post(protocol::route::kAccount.path, "{}", answer);
            first = Json::parse(answer);
        }
        copyFirstAccount(folder, first, world.accounts);
    } else {
        ServerProcess server(program, folder, world.preset);
        const Json entries = entriesOf(kMyPage);
        std::atomic<int> next = 0;
        std::vector<std::thread> makers;
        for (int maker = 0; maker < 8; ++maker) {
            makers.emplace_back([&] {
                Connection connection(server.port());
                std::string answer;
                for (int index; (index = next++) < world.accounts;)
                    connection.post("/api/get/data", bodyOf(entries, deviceNumber(index), 0), answer);
            });
        }
        for (auto& maker : makers) maker.join();
    }
    std::ofstream(folder / "ready") << "made\n";
    return folder;
}

/// A copy of a world to play on, removed afterwards.
class Playground {
public:
    explicit Playground(const fs::path& world)
        : folder_(fs::temp_directory_path() / ("revuda-load-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::copy(world, folder_, fs::copy_options::recursive);
    }
    ~Playground() { fs::remove_all(folder_); }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

void printRow(const std::string& what, int clients, Figures& figures, double seconds) {
    std::printf("| %-34s | %7d | %9.1f | %8.1f ms | %8.1f ms | %3d refused, %3d reset | %d failed", what.c_str(),
                clients, figures.seconds.size() / seconds, figures.quantile(0.5) * 1000, figures.quantile(0.99) * 1000,
                figures.refused, figures.reset, figures.failed);
    if (figures.serverCores) std::printf(" | %.1f cores", *figures.serverCores);
    std::printf("\n");
    std::fflush(stdout);
}

void printHeading() {
    std::printf("| %-34s | %7s | %9s | %11s | %11s | %s\n", "world", "clients", "batches/s", "p50", "p99",
                "lost connections | failed answers | the server's CPU");
}

/// `clients` clients on the server for `seconds`, with how many cores the server kept busy meanwhile.
Figures measureTogether(const ServerProcess& server, int clients, int accounts, const Json& entries, double seconds) {
    const double before = server.processorSeconds();
    Figures figures = playTogether(server.port(), clients, accounts, entries,
                                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    figures.serverCores = (server.processorSeconds() - before) / seconds;
    return figures;
}

void table(const fs::path& program, const fs::path& worlds, double seconds, const std::string& only,
           std::optional<int> copied) {
    const std::vector<World> kWorlds = {{"new", 100}, {"new", 10000}, {"regular", 1000}};
    const std::vector<World> measured = copied ? std::vector<World>{{"new", *copied, true}} : kWorlds;
    const Json myPage = entriesOf(kMyPage), badge = entriesOf(kBadge);
    printHeading();
    for (const World& world : measured) {
        if (!only.empty() && world.name() != only) continue;
        const fs::path folder = worldFolder(program, worlds, world);
        for (const int clients : {1, 8, 64, 300}) {
            Playground playground(folder);
            ServerProcess server(program, playground.folder(), world.preset);
            Figures figures = measureTogether(server, clients, world.accounts, myPage, seconds);
            printRow(std::to_string(world.accounts) + (world.isCopied ? " copied " : " ") + world.preset + " accounts",
                     clients, figures, seconds);
        }
    }
    if (copied || (!only.empty() && only != "badge")) return;
    Playground playground(worldFolder(program, worlds, kWorlds[0]));
    ServerProcess server(program, playground.folder(), "new");
    for (const int clients : {1, 64}) {
        Figures figures = measureTogether(server, clients, 100, badge, seconds);
        printRow("badge batch, 100 new accounts", clients, figures, seconds);
    }
}

/// What the attackers of a run were answered: batches performed, and batches or bodies refused.
std::atomic<int> attacksPerformed = 0, attacksRefused = 0;

void countAttack(const std::string& answer) {
    const Json parsed = Json::parse(answer, nullptr, false);
    ++(!parsed.is_discarded() && parsed["header"]["status"] == 200 ? attacksPerformed : attacksRefused);
}

/// A normal client's badge batches beside `attack`, which runs until told to stop.
void beside(const fs::path& program, const fs::path& worlds, double seconds, const std::string& what,
            const std::function<void(int port, const std::atomic<bool>& stop)>& attack, int attackers,
            const World& world = {"new", 100}) {
    Playground playground(worldFolder(program, worlds, world));
    ServerProcess server(program, playground.folder(), world.preset);
    // Once it has answered a batch, as a server in use has.
    play(server.port(), deviceNumber(world.accounts - 1), entriesOf(kBadge), 1s);
    const double idle = server.megabytes();
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
    for (int attacker = 0; attacker < attackers; ++attacker) threads.emplace_back([&] { attack(server.port(), stop); });
    // Lets the attackers take their places first.
    std::this_thread::sleep_for(1s);
    Figures figures = play(server.port(), deviceNumber(world.accounts - 1), entriesOf(kBadge),
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    stop = true;
    for (auto& thread : threads) thread.join();
    std::this_thread::sleep_for(5s);
    printHeading();
    printRow("a normal client beside " + what, 1, figures, seconds);
    std::printf(
        "the server's memory: %.0f MB idle, %.0f MB at its peak, %.0f MB 5 s after; the attackers' batches: "
        "%d performed, %d refused\n",
        idle, server.peakMegabytes(), server.megabytes(), attacksPerformed.load(), attacksRefused.load());
}

/// Keeps a connection open by sending a byte of its headers every 2 s, and opens another when it is closed.
void trickle(int port, const std::atomic<bool>& stop) {
    const std::string request = "POST /api/get/data HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    int socket = -1;
    std::size_t sent = 0;
    while (!stop) {
        if (socket < 0) {
            socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(socket);
                socket = -1;
                std::this_thread::sleep_for(100ms);
                continue;
            }
            sent = 0;
        }
        const char byte = sent < request.size() ? request[sent] : 'x';
        if (::send(socket, &byte, 1, MSG_NOSIGNAL) != 1) {
            ::close(socket);
            socket = -1;
            continue;
        }
        ++sent;
        for (int glance = 0; glance < 20 && !stop; ++glance) std::this_thread::sleep_for(100ms);
    }
    if (socket >= 0) ::close(socket);
}

/// A batch of one entry whose data holds `count` times `item` in a list, or, for an item that starts with a colon, as
/// as many members.
std::string batchHolding(int count, const std::string& item, const std::string& device, int number) {
    const bool isMember = item.starts_with(':');
    std::string list;
    for (int index = 0; index < count; ++index)
        list += (index ? "," : "") + (isMember ? "\"k" + std::to_string(index) + "\"" : "") + item;
    const std::string marker = "\"LIST\"";
    std::string body = bodyOf(Json::array({{{"action", "status"}, {"data", {{"list", "LIST"}}}}}), device, number);
    return body.replace(body.find(marker), marker.size(), isMember ? "{" + list + "}" : "[" + list + "]");
}

/// The kinds of body that `heavy` sends; `--only` keeps one.
const std::vector<std::string> kHeavyBodies = {"junk", "text", "objects", "zeros", "keys"};
std::string heavyOnly;

/// Sends bodies of about 1 MB, one after another: junk, a batch of one long text, and batches whose one entry holds
/// 240,000 empty objects, 320,000 zeros or 60,000 keys, which a parse would make a tree of many times their size.
void heavy(int port, const std::atomic<bool>& stop) {
    static std::atomic<int> attackers = 0;
    const int number = attackers++;
    const std::string device = deviceNumber(50 + number % 50);
    std::vector<std::string> bodies;
    for (const std::string& kind : kHeavyBodies) {
        if (!heavyOnly.empty() && kind != heavyOnly) continue;
        if (kind == "junk") {
            std::mt19937 random(number);
            std::string junk(1 << 20, ' ');
            for (char& c : junk) c = static_cast<char>(random());
            bodies.push_back(std::move(junk));
        }
        const Json filler = {{"action", "status"}, {"data", {{"filler", std::string((1 << 20) - 400, 'x')}}}};
        if (kind == "text") bodies.push_back(bodyOf(Json::array({filler}), device, number));
        if (kind == "objects") bodies.push_back(batchHolding(240000, "{}", device, number));
        if (kind == "zeros") bodies.push_back(batchHolding(320000, "0", device, number));
        if (kind == "keys") bodies.push_back(batchHolding(60000, ":0", device, number));
    }
    Connection connection(port);
    std::string answer;
    for (int sent = number; !stop; ++sent) {
        connection.post("/api/get/data", bodies[sent % bodies.size()], answer);
        countAttack(answer);
    }
}

/// One client's list of its 1,000 friends, in a world of 10,000 new accounts, asked for again and again.
void friendList(const fs::path& program, const fs::path& worlds, double seconds) {
    constexpr int kFriends = 1000;
    Playground playground(worldFolder(program, worlds, {"new", 10000}));
    ServerProcess server(program, playground.folder(), "new");
    Connection connection(server.port());
    std::string answer;
    const std::string device = "friendly";
    // The newest account, which the route under /dev/ changes.
    connection.post("/api/get/data", bodyOf(entriesOf(kBadge), device, 0), answer);
    Json friends = Json::array();
    for (int id = 1; id <= kFriends; ++id) friends.push_back({{"userId", id}, {"since", id}});
    connection.post(protocol::route::kAccount.path, Json{{"friends", {{"friends", friends}}}}.dump(), answer);
    const Json entries = Json::array({{{"action", "friendList"}, {"data", {{"friend_key", 1}}}}});
    connection.post("/api/get/data", bodyOf(entries, device, 1), answer);
    const std::size_t listed = Json::parse(answer)["response"][0]["data"]["friend_list"].size();
    if (listed != kFriends) throw std::runtime_error("the list holds " + std::to_string(listed) + " friends");
    Figures figures = play(server.port(), device, entries,
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    printHeading();
    printRow("a list of 1,000 friends, 10,000 new", 1, figures, seconds);
    std::printf("answers of %zu KB\n", answer.size() / 1024);
}

/// Kills the server with SIGKILL now and then while clients buy a pack of tickets a batch, and checks that every
/// purchase was paid for and given once: a batch whose answer was lost is sent again, as the game's retry does.
bool kills(const fs::path& program) {
    constexpr int kClients = 8, kBatches = 1000, kKills = 30, kTicketPack = 1101, kPerPack = 5;
    const fs::path folder = fs::temp_directory_path() / ("revuda-kills-" + std::to_string(getpid()));
    fs::remove_all(folder);
    auto server = std::make_unique<ServerProcess>(program, folder, "regular");
    const int port = server->port();
    std::string answer;
    for (int client = 0; client < kClients; ++client) {
        Connection connection(port);
        connection.post("/api/get/data", bodyOf(entriesOf(kBadge), "kills-" + std::to_string(client), 0), answer);
        connection.post(protocol::route::kAccount.path,
                        R"({"profile": {"points": 100000000}, "items": {"counts": {"10": 0}}})", answer);
    }
    std::atomic<int> left = kBatches, answered = 0, wrong = 0, resent = 0;
    const Json purchase = Json::array(
        {{{"action", "buyItem"}, {"data", {{"buy_type", 1}, {"shop_item_mst_id", kTicketPack}, {"item_count", 1}}}}});
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client] {
            const std::string device = "kills-" + std::to_string(client);
            Connection connection(port);
            std::string answer;
            for (int bought = 1; left-- > 0; ++bought) {
                const std::string body = bodyOf(purchase, device, bought);
                Json parsed;
                for (int tries = 0;; ++tries) {
                    if (connection.post("/api/get/data", body, answer) == Connection::Outcome::Answered) {
                        parsed = Json::parse(answer, nullptr, false);
                        if (!parsed.is_discarded() && parsed["header"]["status"] == 200) break;
                    }
                    ++resent;
                    std::this_thread::sleep_for(5ms);
                }
                ++answered;
                if (parsed["response"][0]["data"]["item_count"] != bought * kPerPack) {
                    if (wrong++ == 0)
                        std::fprintf(stderr, "purchase %d of %s: %s\n", bought, device.c_str(), answer.c_str());
                }
            }
        });
    }
    // Each kill falls somewhere in its thirtieth of the purchases, in the middle of whatever is under way.
    std::mt19937 random(1);
    int killed = 0;
    for (; killed < kKills; ++killed) {
        const int due = (killed + std::uniform_real_distribution<double>(0.2, 1)(random)) * kBatches / (kKills + 1);
        while (answered < due) std::this_thread::sleep_for(100us);
        server.reset();
        server = std::make_unique<ServerProcess>(program, folder, "regular", port);
    }
    for (auto& client : clients) client.join();
    server.reset();
    fs::remove_all(folder);
    std::printf("%d purchases by %d clients, the server killed %d times: %d batches sent again, %d answers wrong\n",
                kBatches, kClients, killed, resent.load(), wrong.load());
    return wrong == 0;
}

/// Writes the longest messages that the rules allow to the first of the seeded players, in the largest batches that the
/// server takes, a batch after another, as one of many of her friends.
void message(int port, const std::atomic<bool>& stop) {
    static std::atomic<int> writers = 0;
    const int number = writers++;
    Connection connection(port);
    std::string answer;
    // Asked once: a route under /dev/ waits for every batch under way, so fifty of them would stall the attack itself.
    static const std::string code = [&] {
        connection.post(protocol::route::kPlayers.path, "{}", answer);
        return Json::parse(answer).at(0).at("friend_search_code").get<std::string>();
    }();
    // Fifty full-width characters, the most that a message may hold.
    std::string text;
    for (int character = 0; character < 50; ++character) text += "あ";
    Json entries = Json::array();
    for (int entry = 0; entry < 100; ++entry)
        entries.push_back({{"action", "sendMessage"}, {"data", {{"friend_search_code", code}, {"message", text}}}});
    for (std::uint64_t sent = 0; !stop; ++sent) {
        connection.post("/api/get/data", bodyOf(entries, deviceNumber(number), sent), answer);
        if (sent == 0 && Json::parse(answer, nullptr, false)["header"]["status"] != 200)
            std::fprintf(stderr, "a writer was refused: %.300s\n", answer.c_str());
        countAttack(answer);
    }
}

/// Makes a new account with every batch: the game's first batch, from a device never seen before.
void newcomer(int port, const std::atomic<bool>& stop) {
    static std::atomic<int> made = 0;
    Connection connection(port);
    std::string answer;
    const Json entries = entriesOf(kMyPage);
    while (!stop) {
        connection.post("/api/get/data", bodyOf(entries, "newcomer-" + std::to_string(made++), 0), answer);
        countAttack(answer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path program = bin / "revuda-server", worlds = bin.parent_path() / "load-worlds";
    std::string mode = "table";
    double seconds = 5;
    std::optional<int> attackers;
    std::string only;
    CLI::App cli("Measures the development server under load, from outside");
    cli.add_option("mode", mode, "table, slow, heavy, messages, newcomers, friends or kills")
        ->check(CLI::IsMember({"table", "slow", "heavy", "messages", "newcomers", "friends", "kills"}));
    cli.add_option("--server", program, "The server to measure")->capture_default_str();
    cli.add_option("--worlds", worlds, "Where the worlds are kept between runs")->capture_default_str();
    cli.add_option("--seconds", seconds, "How long each measure lasts")->capture_default_str();
    cli.add_option("--attackers", attackers, "How many clients attack beside the normal one (slow: 300, else 50)");
    cli.add_option("--only", only,
                   "Measures only this world (new-100, new-10000, regular-1000) or the badge batch; with heavy, sends "
                   "only this kind of body (junk, text, objects, zeros, keys)");
    std::optional<int> accounts;
    cli.add_option("--accounts", accounts,
                   "Measures the table on a world of this many new accounts alone, all but the first copied into the "
                   "store")
        ->check(CLI::Range(1, 1'000'000));
    CLI11_PARSE(cli, argc, argv);
    signal(SIGPIPE, SIG_IGN);
    try {
        if (mode == "table") table(program, worlds, seconds, only, accounts);
        const int many = attackers.value_or(mode == "slow" ? 300 : 50);
        const std::string count = std::to_string(many);
        if (mode == "slow") beside(program, worlds, seconds, count + " slow connections", trickle, many);
        if (mode == "heavy") {
            heavyOnly = only;
            const std::string kind = only.empty() ? "" : " of " + only;
            beside(program, worlds, seconds, count + " clients of 1 MB bodies" + kind, heavy, many);
        }
        const World regular = {"regular", 1000};
        if (mode == "newcomers") beside(program, worlds, seconds, count + " making accounts", newcomer, many, regular);
        if (mode == "messages")
            beside(program, worlds, seconds, count + " writing to one player", message, many, regular);
        if (mode == "friends") friendList(program, worlds, seconds);
        if (mode == "kills" && !kills(program)) return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "revuda-load: %s\n", error.what());
        return 1;
    }
}
