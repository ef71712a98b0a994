#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "App/GameApplication.h"
#include "tests/journeys/harness/Journey.h"

namespace journey {
namespace {

/// Set by `./check ime`, which starts a display with an input method for Japanese, and that method's conversion.
constexpr char kInputMethodSetting[] = "REVUDA_INPUT_METHOD";
constexpr char kField[] = "TextFieldView";
/// Anthy reads its dictionary at the first conversion.
constexpr auto kInputMethodPatience = std::chrono::seconds(30);
constexpr auto kKeysSettle = std::chrono::seconds(1);

/// What a command printed.
std::string run(const std::string& command) {
    std::string output;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}

/// A window's place on the display, from the top left.
struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

Place placeOf(const std::string& window) {
    Place place;
    const std::string shell = run("xdotool getwindowgeometry --shell " + window);
    std::sscanf(shell.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &place.x, &place.y, &place.width,
                &place.height);
    return place;
}

/// The player types through the desktop's own input method into the game's text fields, in a real window.
class InputMethod : public Journey {
protected:
    void SetUp() override {
        if (!std::getenv(kInputMethodSetting)) GTEST_SKIP() << "needs a display with an input method (./check ime)";
        player.setWindowed(true);
    }
    Json field() {
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) {
            if (node["class"].get<std::string>().ends_with(kField)) return node;
        }
        throw std::runtime_error("there is no text field");
    }
    /// Keys as a keyboard sends them, to the game's window.
    void press(const std::string& keys) {
        const std::string window = run("xdotool search --sync --name '" + std::string(GameApplication::kTitle) + "'");
        run("xdotool windowfocus --sync " + window.substr(0, window.find('\n')) + " " + keys);
        // The method takes the keys in its own time.
        std::this_thread::sleep_for(kKeysSettle);
        player.step(0.5);
    }
    /// What the field shows, its composition included.
    std::string shownText() {
        std::string shown;
        const Json tree = player.command("tree");
        for (const Json& node : tree["nodes"]) {
            const std::string text = node["text"];
            if (text.starts_with("ロゼ") && !node["class"].get<std::string>().ends_with(kField)) shown = text;
        }
        return shown;
    }
    /// The input method answers in its own time, which the game's stepped clock does not measure: this waits up to
    /// `kInputMethodPatience` on the wall clock.
    void waitForInputMethod(const std::string& what, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kInputMethodPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the input method gave no " + what + ": " + shownText() + " / " +
                                         field()["text"].get<std::string>());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            player.step(0.1);
        }
    }
    std::string candidatesWindow() {
        const std::string found = run("xdotool search --onlyvisible --classname ibus-ui-gtk3");
        return found.substr(0, found.find('\n'));
    }
};

TEST_F(InputMethod, TheCompositionShowsInTheFieldItsCandidatesByTheCaretAndItArrivesWhole) {
    player.goHome();
    player.openFromMenu("menu_status", Screen::StatusSelf);
    player.step(2);
    player.hearGuide();
    player.settle();
    player.tap("status_button_change_name");
    player.settle();
    player.type("ロゼ");
    const Json box = field();
    player.tapAt(box["rect"][0].get<double>() + box["rect"][2].get<double>() - 4,
                 box["rect"][1].get<double>() + box["rect"][3].get<double>() / 2);

    press("type --delay 60 sakura");
    waitForInputMethod("composition", [&] { return shownText() == "ロゼさくら"; });
    player.shot("200-name-composing");
    EXPECT_EQ(field()["text"], "ロゼ");

    // The second space opens the list of candidates, under the caret at the end of "ロゼ".
    // Anthy may still be reading its dictionary when the first space comes, and then lets it pass.
    waitForInputMethod("conversion", [&] {
        press("key space");
        return shownText() != "ロゼさくら";
    });
    press("key space");
    waitForInputMethod("candidates", [&] { return !candidatesWindow().empty(); });
    player.shot("200-name-candidates");
    // The candidates are a window of the input method's own, which only a picture of the whole display shows.
    if (const char* shots = std::getenv("REVUDA_SHOTS"))
        run("import -window root " + std::string(shots) + "/200-name-candidates-display.png");
    const Place game = placeOf(run("xdotool search --name '" + std::string(GameApplication::kTitle) + "' | head -1"));
    const Place candidates = placeOf(candidatesWindow());
    const double scale = game.width / 640.0;
    const double fieldLeft = game.x + box["rect"][0].get<double>() * scale;
    const double fieldBottom = game.y + (box["rect"][1].get<double>() + box["rect"][3].get<double>()) * scale;
    EXPECT_GT(candidates.x, fieldLeft + 2 * 16 * scale) << "the candidates should follow the caret, past ロゼ";
    EXPECT_LT(candidates.x, game.x + (box["rect"][0].get<double>() + box["rect"][2].get<double>()) * scale);
    EXPECT_NEAR(candidates.y, fieldBottom, box["rect"][3].get<double>() * scale);

    const std::string shown = shownText();
    press("key Return");
    waitForInputMethod("text", [&] { return field()["text"] != "ロゼ"; });
    EXPECT_EQ(field()["text"], shown);
    player.shot("200-name-committed");
}

}  // namespace
}  // namespace journey
