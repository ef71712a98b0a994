/*
 * Drives the game as a child process through a line-based console on a local socket: a command
 * goes out as a line, and one line of JSON comes back. Finding, tapping and waiting are built on
 * the answers to `tree` and `state`, and time moves in small steps between looks, so a wait is a
 * loop of looking and stepping. A launch has to come before any command. Faults are asked of the
 * running game and kept here, which is why they are collected before it is ended. A wait in vain
 * or a lost game throws.
 */
#include "tests/journeys/harness/Player.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "tests/journeys/harness/JourneyLines.h"
#include "tests/journeys/harness/StatementLists.h"

namespace journey {
namespace {

// Seconds that pass after most inputs and between two looks of `waitUntil`.
constexpr double kGlance = 0.1;

/// Journeys run side by side: of two that took one name, the picture would be whichever wrote last. So the first to
/// take a name in the folder keeps it, and any other fails.
void claimShot(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path claim = folder / ".takers" / name;
    std::filesystem::create_directories(claim.parent_path());
    // The journey's name is the content of the claim, so that a later taker can tell whose it is.
    const std::string taker = currentJourney();
    // Written aside, then linked into place: the link fails when the name is taken, however close the two are.
    const std::filesystem::path mine = claim.string() + "." + std::to_string(getpid());
    std::ofstream(mine) << taker;
    const bool isFirst = link(mine.c_str(), claim.c_str()) == 0;
    std::filesystem::remove(mine);
    if (isFirst) return;
    // The claim outlives the journey, so a repeated run finds its own name here and may take the
    // shot again; just another journey's name is refused.
    std::ifstream file(claim);
    const std::string earlier((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (earlier != taker) throw std::runtime_error("the shot " + name + " is " + earlier + "'s as well");
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A key that is missing or holds something other than a string reads as empty, so callers need not
// check the node's kind.
std::string field(const Json& node, const char* key) {
    return node.contains(key) && node[key].is_string() ? node[key].get<std::string>() : "";
}

/// What the player reads of a node's text: the marks of where its lines may break take no room.
std::string shownText(const Json& node) {
    std::string text = field(node, "text");
    constexpr std::string_view kBreakMark = "\u200B";
    // The search goes on from where the mark was taken out, as the text behind it has moved up to
    // that place.
    for (auto at = text.find(kBreakMark); at != std::string::npos; at = text.find(kBreakMark, at))
        text.erase(at, kBreakMark.size());
    return text;
}

// A tag is named ahead of the text, in line with `find`, which ignores the name when there is a
// tag.
std::string nameOf(const Target& target) {
    return target.tag ? "tag " + std::to_string(*target.tag) : '"' + target.name + '"';
}

// A space goes before each number, so the result can follow a command's name directly: "tap" with
// 320 and 40 becomes "tap 320.000000 40.000000".
std::string words(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text += " " + std::to_string(number);
    return text;
}

std::string logFile(const std::filesystem::path& data) {
    return (data / "game.log").string();
}

// The rectangle is a corner followed by width and height: 10, 20, 100, 40 has its middle at 60,
// 40.
std::pair<double, double> middleOf(const Json& node) {
    const std::vector<double> rect = node["rect"];
    return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
}

}  // namespace

std::string Player::logBeforeFault(std::size_t lines) const {
    if (!keepsLog_) return {};
    std::ifstream file(logFile(data_.path()), std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), {}};
    // The first fault, as `faults` tells them, or else the end.
    const std::size_t fault = std::min(log.find("missing file "), log.find("error: "));
    // A search without a result gives npos, the largest value, so the minimum above is the earlier
    // of the two texts, and npos only when neither occurs.
    std::size_t end = fault == std::string::npos ? log.size() : log.find('\n', fault);
    end = end == std::string::npos ? log.size() : end + 1;
    // Each newline before the end starts a line.
    std::size_t start = end;
    // Goes one newline further back than the lines asked for, since the first one found ends the
    // last line itself. For one line, the search passes the newline after the fault and stops at
    // the one before it. The check for 0 keeps `start - 1` from wrapping round.
    for (std::size_t found = 0; found <= lines && start != std::string::npos && start > 0; ++found)
        start = log.rfind('\n', start - 1);
    // With npos the log has fewer lines than asked for, and is taken from its beginning.
    const std::size_t first = start == std::string::npos ? 0 : start + 1;
    return log.substr(first, end - first);
}

// Returns a changed copy and leaves the target itself as it was. Positions count from 0, in the
// order in which `find` meets the matches.
Target Target::nth(int position) const {
    Target target = *this;
    target.index = position;
    return target;
}

Player::Player(Server& server) : server_(server) {
    const char* size = std::getenv("REVUDA_SIZE");
    size_ = size ? size : "640x1136";
}

Player::~Player() {
    if (StatementLists::isGathering() && game_) {
        // A step waits for the game's work in the background, the writing of its lists among it.
        try {
            // The game may already have ended, and an exception must not leave a destructor, so a
            // failure here is swallowed.
            command("step 0.02");
        } catch (const std::runtime_error&) {
        }
    }
    disconnect();
    // Comes after the game has been let go, when the step above has given it time to write its
    // lists.
    StatementLists::gather(data_.path());
}

void Player::launch() {
    // A second launch goes through `kill`, so the faults of the earlier one are collected before
    // its game is gone.
    if (game_) kill();
    // The game's clock starts where the server's stands, as a phone's does.
    std::vector<std::string> arguments{
        "--console", "0",        "--seed",          "1",      "--clock",   std::to_string(server_.now()), "--size",
        size_,       "--server", server_.address(), "--data", data_.path()};
    if (!windowed_) arguments.insert(arguments.begin(), "--headless");
    if (keepsLog_) arguments.insert(arguments.begin(), "--verbose");
    game_.emplace("revuda-vezoru", arguments, keepsLog_ ? logFile(data_.path()) : std::string());
    coverage_.relaunched();
    // The game is started with console port 0 and names the port it really listens on in this
    // line, so journeys side by side need no ports agreed beforehand.
    connect(std::stoi(game_->waitForLine("console 127.0.0.1:")));
    if (FrameBudgets::isWanted()) command("meter");
}

void Player::goHome() {
    start();
    waitFor(Screen::MyPage);
    // The news does not greet every player, so its absence is no failure.
    if (popups() > 0) tap("common_button_close.png");
    waitUntil("the news to close", [this] { return popups() == 0; });
    settle();
}

void Player::pressStart() {
    tap("top_button_start");
    waitUntil("the splash screen", [this] {
        // Any screen but the title ends the wait. A dialog on the way is answered with its first
        // button, one in a look.
        if (screen() != Screen::Title) return true;
        if (hasDialog()) command("answer 0");
        return false;
    });
}

void Player::start() {
    launch();
    pressStart();
    // A tap skips the opening movie; the loading overlay swallows those that come before or after it.
    waitUntil("the end of the start-up load", [this] {
        // A dialog or popup ends the wait as well, so the caller may find the game still on the
        // splash screen and has to deal with what is shown.
        if (screen() != Screen::Splash || hasDialog() || popups() > 0) return true;
        tapScreen();
        return false;
    });
}

void Player::kill() {
    // The faults are asked for over the console, so this has to come before the connection is
    // closed.
    collectFaults();
    disconnect();
}

int Player::quit() {
    collectFaults();
    command("quit");
    // Must be read before `disconnect`, which gives up the process object.
    const int status = game_->exitStatus();
    disconnect();
    return status;
}

void Player::connect(int port) {
    console_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Commands are short lines that wait for an answer; without this, the system could hold one
    // back to join it with the next.
    setsockopt(console_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(console_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot reach the game's console");
    }
}

// May be called again without harm, since the socket is set to -1 once closed. Text left from this
// game is dropped, or the next one's first answer would begin with it.
void Player::disconnect() {
    game_.reset();
    if (console_ >= 0) close(std::exchange(console_, -1));
    received_.clear();
}

Json Player::command(const std::string& line) {
    return commands({line}).front();
}

// Sends the lines in one message and then reads one answer for each, in order, which saves waiting
// for an answer between them.
std::vector<Json> Player::commands(const std::vector<std::string>& lines) {
    std::string message;
    for (const std::string& line : lines) message += line + "\n";
    std::vector<Json> answers;
    try {
        send(console_, message.data(), message.size(), MSG_NOSIGNAL);
        for (std::size_t count = 0; count < lines.size(); ++count)
            answers.push_back(Json::parse(readLine(console_, received_)));
    } catch (const std::runtime_error&) {
        // The status has to be taken before the process is let go. The number of answers received
        // is also the index of the first line without one: with two answers to three lines, the
        // message names the third.
        const int status = game_ ? game_->exitStatus() : -1;
        disconnect();
        throw std::runtime_error("the game ended with status " + std::to_string(status) +
                                 " at: " + lines[answers.size()]);
    }
    // Errors are looked at after the last answer has been read. A throw in the middle of reading
    // would leave answers behind, and the next command would take them for its own.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (answers[index].contains("error"))
            throw std::runtime_error(lines[index] + ": " + answers[index]["error"].get<std::string>());
        coverage_.see(lines[index], answers[index]);
    }
    return answers;
}

// Returns the nodes that match in full, or, when there are none, those that contain the name in
// their text or picture. For "OK", a node reading "OK" hides another reading "OK all". No match
// gives an empty list, not an error.
std::vector<Json> Player::find(const Target& target) {
    std::vector<Json> exact;
    std::vector<Json> partial;
    Json tree = command("tree");
    // On a wide screen, the neighbouring page of a pager lies under a side band.
    std::vector<std::vector<double>> bands;
    for (const Json& node : tree["nodes"]) {
        if (contains(field(node, "image"), "common_display_adjuster")) bands.push_back(node["rect"]);
    }
    for (Json& node : tree["nodes"]) {
        const auto covers = [x = middleOf(node).first](const auto& band) {
            return x >= band[0] && x <= band[0] + band[2];
        };
        // A node counts as covered when the middle of its width lies within a band, whatever its
        // height. The bands themselves stay findable.
        if (std::ranges::any_of(bands, covers) && !contains(field(node, "image"), "common_display_adjuster")) continue;
        // A tag is compared alone; the text plays a part just for targets without one.
        if (target.tag ? node["tag"] == *target.tag : shownText(node) == target.name) {
            exact.push_back(std::move(node));
        } else if (!target.tag &&
                   (contains(shownText(node), target.name) || contains(field(node, "image"), target.name))) {
            partial.push_back(std::move(node));
        }
    }
    std::vector<Json>& matches = exact.empty() ? partial : exact;
    if (!target.index) return matches;
    // The position counts within the list chosen above, exact or partial, and one beyond its end
    // gives no match.
    return *target.index < std::ssize(matches) ? std::vector<Json>(1, matches[*target.index]) : std::vector<Json>();
}

Json Player::reach(const Target& target) {
    Json node;
    int glancesInReach = 0;
    waitUntil(nameOf(target) + " within reach", [&] {
        // The look before this one, so that two in a row can be compared. A look that finds
        // nothing, or a game that is not idle, empties `node` and makes the comparison start over.
        const Json before = node;
        const std::vector<Json> matches = isIdle() ? find(target) : std::vector<Json>();
        // Of several matches the last in the tree is taken, unless the target asked for a
        // position.
        node = matches.empty() ? Json() : matches.back();
        if (node.is_null() || before.is_null()) return false;
        // Something that bobs for ever is taken where it is.
        constexpr int kLongestWaitForRest = 15;
        // Two looks with the same middle mean that the target has come to rest. The counter rises
        // on looks where it has moved, and the sixteenth of them accepts it in motion.
        return middleOf(node) == middleOf(before) || ++glancesInReach > kLongestWaitForRest;
    });
    return node;
}

void Player::tap(const Target& target) {
    const auto [x, y] = middleOf(reach(target));
    tapAt(x, y);
}

// Takes the coordinates of the tree's rectangles, and lets a glance pass so that the game can
// react before the next command.
void Player::tapAt(double x, double y) {
    command("tap" + words({x, y}));
    step(kGlance);
}

void Player::tapScreen() {
    // The number is read up to the "x": "640x1136" gives 640 here and 1136 below, and the tap
    // lands at 320, 908.8.
    const double width = std::stod(size_);
    const double height = std::stod(size_.substr(size_.find('x') + 1));
    tapAt(width / 2, height * 0.8);
}

void Player::tapScreenUntil(const Target& target, double pause) {
    waitUntil(target.name, [&] {
        if (sees(target)) return true;
        tapScreen();
        // This pause comes on top of the glances, and the patience of `waitUntil` does not count
        // it.
        step(pause);
        return false;
    });
}

void Player::openItemBox() {
    tap("navigation_button_room");
    waitFor(Screen::RoomTop);
    hearGuide();
    tap("room_button_itembox");
    waitFor(Screen::ItemBoxTop);
}

void Player::tapThrough(std::initializer_list<std::pair<Target, Screen>> way) {
    for (const auto& [button, screen] : way) {
        // A button is looked for only once the screen before it has been reached, so buttons of
        // the same name on two screens are not mixed up.
        tap(button);
        waitFor(screen);
    }
    settle();
}

void Player::watchProduction(Screen screen, const std::string& name) {
    constexpr char kTapOn[] = "common_button_tap";
    waitFor(screen);
    waitFor(kTapOn);
    step(0.6);
    // Taken before the tap, which carries the production on.
    shot(name);
    tap(kTapOn);
}

int Player::badgeOn(const Target& target) {
    constexpr char kDigit[] = "common_batch_digit_";
    const std::vector<Json> buttons = find(target);
    // A button that is not there gives 0, the same as one without a badge.
    if (buttons.empty()) return 0;
    const Json button = buttons.front()["rect"];
    const double right = button[0].get<double>() + button[2].get<double>(), top = button[1].get<double>();
    int count = 0;
    const Json tree = command("tree");
    for (const Json& node : tree["nodes"]) {
        const std::string picture = node.value("image", "");
        const std::size_t digit = picture.find(kDigit);
        const auto [x, y] = middleOf(node);
        // The digits are separate pictures near the button's upper right corner, within 60 units
        // both ways. They are joined in the order of the tree: a 1 and then a 2 make 1 * 10 + 2 =
        // 12.
        if (digit != std::string::npos && std::abs(x - right) < 60 && std::abs(y - top) < 60)
            count = count * 10 + (picture[digit + std::strlen(kDigit)] - '0');
    }
    return count;
}

void Player::drag(const Target& target, double dx, double dy, double seconds) {
    // The drag starts in the middle of the target once it is at rest; `dx` and `dy` are counted
    // from there.
    const auto [x, y] = middleOf(reach(target));
    dragBetween(x, y, x + dx, y + dy, seconds);
}

void Player::dragBetween(double x, double y, double toX, double toY, double seconds) {
    command("drag" + words({x, y, toX, toY, seconds}));
    // A window moves the finger with its own frames, after the console has answered.
    step(windowed_ && isInRealTime() ? seconds + kGlance : kGlance);
}

void Player::scrollTo(const Target& target, const Target& row) {
    constexpr int kMostDrags = 10;
    constexpr double kDistance = 200, kSlowly = 0.6;
    if (sees(target)) return;
    // Taken once: later drags start from the same point, though the row itself has moved away with
    // the list.
    const auto [x, y] = middleOf(reach(row));
    for (int drags = 0; drags < kMostDrags && !sees(target); ++drags) {
        const Json before = command("tree");
        dragBetween(x, y, x, y - kDistance, kSlowly);
        settle();
        // A drag that changes nothing in the tree means that the list has reached its end, so
        // further ones are spared.
        if (command("tree") == before) break;
    }
    // Marks the test as failed but lets it go on, unlike the waits, which throw.
    if (!sees(target)) ADD_FAILURE() << "no scrolling brings " << nameOf(target) << " into view";
}

void Player::openMenu() {
    settle();
    tap("navigation_button_menu");
    step(1);
    settle();
}

void Player::openFromMenu(const std::string& entry, Screen screen) {
    openMenu();
    tap(entry);
    waitFor(screen);
}

void Player::hearGuide() {
    waitUntil("the guide's last word", [this] {
        // The step comes before the look, so that a guide about to appear is not missed.
        step(1);
        const Json nodes = command("tree")["nodes"];
        if (std::ranges::none_of(nodes, [](const Json& node) { return node["class"] == "TutorialBaseLayer"; }))
            return true;
        tapScreen();
        return false;
    });
}

void Player::back() {
    command("back");
    step(kGlance);
}

void Player::type(const std::string& text) {
    command("type " + text);
    step(kGlance);
}

void Player::answer(const std::string& label) {
    waitUntil("a dialog", [this] { return hasDialog(); });
    const std::vector<std::string> buttons = state()["dialog"]["buttons"];
    // The console takes a button by its position, so the label is looked up first: the second
    // button becomes "answer 1".
    const auto button = std::ranges::find(buttons, label);
    if (button == buttons.end()) throw std::runtime_error("no button " + label + describeScreen());
    command("answer " + std::to_string(button - buttons.begin()));
    step(kGlance);
}

bool Player::isInRealTime() {
    return std::getenv("REVUDA_WINDOWED") != nullptr;
}

void Player::step(double seconds) {
    // Without a window in real time the game moves on by the console's command, so a wait takes no
    // longer than the game needs to compute it. Otherwise the game runs by itself and the journey
    // sleeps.
    if (!windowed_ || !isInRealTime()) return (void)command("step" + words({seconds}));
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Player::background(double seconds) {
    // The server's clock goes ahead first, so what the game asks on its return meets the later
    // time.
    server_.advance(seconds);
    command("background" + words({seconds}));
    step(kGlance);
}

void Player::open(Screen target, const Json& arguments) {
    settle();
    // The screen goes out as its number, with the arguments as JSON on the same line.
    command("open " + std::to_string(static_cast<int>(target)) + " " + arguments.dump());
    waitFor(target);
}

bool Player::isIdle() {
    // One answer serves the three checks, so they speak of the same moment.
    const Json now = state();
    return now["touch"] == true && now["loading"] == false && now["changing"] == false;
}

void Player::settle() {
    waitUntil("the game to come to rest", [this] { return isIdle(); });
}

void Player::waitFor(Screen target) {
    waitUntil("screen " + std::to_string(static_cast<int>(target)), [&] {
        const Json now = state();
        // Does not ask whether touches are taken, so a screen may count as reached while they are
        // still blocked; `reach` waits for that before a tap.
        return now["screen"] == target && now["loading"] == false && now["changing"] == false;
    });
}

void Player::waitFor(const Target& target) {
    waitUntil(nameOf(target), [&] { return sees(target); });
}

void Player::waitUntilGone(const Target& target) {
    waitUntil(nameOf(target) + " to go", [&] { return !sees(target); });
}

void Player::waitUntil(const std::string& what, const std::function<bool()>& condition, double patience) {
    // The condition is looked at before the first step, so what is already true costs no time. The
    // patience counts a glance per look, not the time a condition spends itself: a look of
    // `hearGuide` steps a whole second and counts as 0.1.
    for (double waited = 0; !condition(); waited += kGlance) {
        if (waited > patience) throw std::runtime_error("waited in vain for " + what + describeScreen());
        step(kGlance);
    }
}

std::string Player::describeScreen() {
    std::string text = "\n" + state().dump() + "\n";
    const Json tree = command("tree");
    for (const Json& node : tree["nodes"]) {
        // Where each popup begins, since one whose parts show nothing can still hold the touches.
        if (const std::string kind = field(node, "class"); kind.find("Popup") != std::string::npos)
            text += "<" + kind + " " + node["rect"].dump() + "> ";
        // A picture is named without folder and ending, and a node that takes touches stands in
        // brackets, so "[common_button_close]" is something that could have been tapped.
        const std::string shown = field(node, "text") + std::filesystem::path(field(node, "image")).stem().string();
        if (!shown.empty()) text += (node["touch"] == true ? "[" + shown + "]" : shown) + " | ";
    }
    for (const Json& request : server_.history()) {
        // A request without a status counts as answered with 200. The others are cut to 400
        // characters to keep the message readable.
        if (request.value("status", 200) != 200) text += "\nrefused: " + request.dump().substr(0, 400);
    }
    return text;
}

void Player::shot(const std::string& name) {
    const char* folder = std::getenv("REVUDA_SHOTS");
    if (!folder || leftShots_.contains(name)) return;
    std::filesystem::create_directories(folder);
    // Claimed before the picture is taken, so a journey that is refused throws without overwriting
    // the other's file.
    claimShot(folder, name);
    // Made absolute, so the place does not depend on the folder that the game runs in.
    command("shot " + (std::filesystem::absolute(folder) / (name + ".png")).string());
}

void Player::collectFaults() {
    if (!game_) return;
    if (FrameBudgets::isWanted()) budgets_.add(command("meter"));
    const Json stats = command("stats");
    // The set keeps one of each text, so asking the same game twice or meeting an error in two
    // launches does not repeat it.
    for (const Json& error : stats["errors"]) faults_.insert(error.get<std::string>());
    for (const Json& file : stats["missing"]) faults_.insert("missing file " + file.get<std::string>());
}

std::vector<std::string> Player::faults() {
    collectFaults();
    for (std::string& fault : StatementLists::unlisted(data_.path())) faults_.insert(std::move(fault));
    std::vector<std::string> unexpected;
    // An allowed error is a part of the text, so one entry can excuse many faults. The filter
    // works on a copy, and `faults_` keeps them for a later call.
    std::ranges::copy_if(faults_, std::back_inserter(unexpected), [this](const std::string& fault) {
        return std::ranges::none_of(allowedErrors_,
                                    [&](const std::string& allowed) { return contains(fault, allowed); });
    });
    return unexpected;
}

}  // namespace journey
