#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "ScreenKit/LayerType.h"
#include "tests/journeys/harness/Coverage.h"
#include "tests/journeys/harness/FrameBudgets.h"
#include "tests/journeys/harness/Server.h"

namespace journey {

using Screen = LayerType;

/// Something on the screen. A name matches a text that is equal to it or, failing that, a text or a picture's path that
/// contains it; a number matches a tag. Of several matches the one drawn last counts, or the `nth` in drawing order.
struct Target {
    Target(const char* name) : name(name) {}
    Target(std::string name) : name(std::move(name)) {}
    Target(int tag) : tag(tag) {}
    Target nth(int index) const;

    std::string name;
    std::optional<int> tag;
    std::optional<int> index;
};

/// Plays the real game, headless, through its console. Whatever waits runs the game for up to `kPatience` seconds of
/// its own time, and then throws with a description of the screen. With REVUDA_WINDOWED set, every launch opens a
/// window on the display instead, and the player waits on the wall clock while the window runs its own frames, as a
/// person waits, rather than stepping the game's frames after the work in flight.
class Player {
public:
    static constexpr double kPatience = 30;

    explicit Player(Server& server);
    ~Player();

    /// The screen size for the next launch, such as "640x960". REVUDA_SIZE sets it for a whole run.
    void setSize(std::string size) { size_ = std::move(size); }
    /// Whether the next launch opens a window on the display, whose clocks then run in real time.
    void setWindowed(bool windowed) { windowed_ = windowed; }
    /// Whether REVUDA_WINDOWED asks for every launch in a window, played in real time.
    static bool isInRealTime();
    /// Starts the program, on the saves of any earlier launch, and returns at once.
    void launch();
    /// Launches and goes from the title through the start-up load, to wherever that leads.
    void start();
    /// Starts, and closes the news with which My Page greets a regular player once a day.
    void goHome();
    /// From the title, as far as the splash screen.
    void pressStart();
    /// Ends the program without warning, as a dying battery would.
    void kill();
    /// Ends it properly, and returns its exit status.
    int quit();
    bool isRunning() const { return game_.has_value(); }
    Process& process() { return *game_; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    /// Waits until the target is there, at rest, and the game takes touches; then taps its middle.
    void tap(const Target& target);
    /// For screens that take a tap anywhere; waits for nothing.
    void tapScreen();
    /// Taps anywhere, `pause` seconds apart, until the target shows: through a production that goes on at a tap.
    void tapScreenUntil(const Target& target, double pause = 1);
    /// Waits for the production on `screen` to offer its tap button, keeps a shot of it as `name`, and taps on.
    void watchProduction(Screen screen, const std::string& name);
    void tapAt(double x, double y);
    /// Drags from the target's middle by so many pixels (right, down).
    void drag(const Target& target, double dx, double dy, double seconds = 0.3);
    /// Drags the list that `row` lies in upwards until `target` is in view, as a player on a short screen would;
    /// fails the test when the list ends first.
    void scrollTo(const Target& target, const Target& row);
    /// Taps through the guide that lies over the screen, if there is one.
    void hearGuide();
    /// Opens the common frame's menu over the screen and waits until it has slid in.
    void openMenu();
    /// Chooses `entry` from the menu, and waits for the screen it opens.
    void openFromMenu(const std::string& entry, Screen screen);
    /// By the navigation's room, through its guide if it has one, to the item box.
    void openItemBox();
    /// Taps each button in turn and waits for the screen it opens, then for the last one to come to rest.
    void tapThrough(std::initializer_list<std::pair<Target, Screen>> way);
    void back();
    void type(const std::string& text);
    /// Waits for a system dialog and presses the button with that label.
    void answer(const std::string& label);
    void step(double seconds);
    /// Puts the game in the background while the time passes, on the server as well.
    void background(double seconds);
    /// Pushes a screen directly, and waits for it.
    void open(Screen screen, const Json& arguments = Json::object());

    /// Until the screen has arrived, with nothing loading.
    void waitFor(Screen screen);
    void waitFor(const Target& target);
    void waitUntilGone(const Target& target);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double patience = kPatience);
    /// Until nothing is loading or changing, and the game takes touches.
    void settle();
    bool isIdle();

    bool sees(const Target& target) { return !find(target).empty(); }
    /// The number on the badge at the top right of `button`, 0 without a badge or a button.
    int badgeOn(const Target& button);
    /// The visible nodes that match, in drawing order, as the console's `tree` gives them.
    std::vector<Json> find(const Target& target);
    Screen screen() { return state()["screen"]; }
    std::vector<Screen> stack() { return state()["stack"]; }
    int popups() { return state()["popups"]; }
    bool hasDialog() { return !state()["dialog"].is_null(); }
    Json state() { return command("state"); }
    Json command(const std::string& line);
    /// Sends the lines together, so that a window's game answers them all at the start of one frame, about one state.
    std::vector<Json> commands(const std::vector<std::string>& lines);
    std::string describeScreen();

    /// Saves the screen as NAME.png in the folder REVUDA_SHOTS, when that is set. No two journeys may save one name.
    void shot(const std::string& name);
    /// Takes no shots of these names: another journey that goes the same way takes them.
    void leaveShots(std::initializer_list<const char*> names) { leftShots_.insert(names.begin(), names.end()); }
    /// Lets logged errors and missing files that contain `text` pass.
    void allowError(const std::string& text) { allowedErrors_.push_back(text); }
    /// From the next launch on, the game logs all it does into its data folder, so that a failure can show how the
    /// game came to it (`logBeforeFault`).
    void keepLog() { keepsLog_ = true; }
    /// The lines that the game logged, over all its launches, up to the first missing file or logged error, or up to
    /// its end; nothing when it keeps no log.
    std::string logBeforeFault(std::size_t lines) const;
    /// The errors logged and files missed in every launch so far, less the allowed ones.
    std::vector<std::string> faults();

private:
    void connect(int port);
    void disconnect();
    void collectFaults();
    Json reach(const Target& target);
    /// Sends the console's drag, and lets the game take it in.
    void dragBetween(double x, double y, double toX, double toY, double seconds);

    Server& server_;
    test::TempFolder data_;
    std::string size_;
    bool windowed_ = isInRealTime();
    bool keepsLog_ = false;
    std::optional<Process> game_;
    int console_ = -1;
    std::string received_;
    std::vector<std::string> allowedErrors_;
    std::set<std::string> leftShots_;
    std::set<std::string> faults_;
    Coverage coverage_;
    FrameBudgets budgets_;
};

}  // namespace journey
