/*
 * Plays the device on a Linux desktop: it keeps the account id on disk, hands links to an opener
 * program, logs analytics and vibration, and answers two console commands. The constructor
 * installs the host and sets the commands, and the destructor undoes both. openSystemBrowser and
 * sendMail both end in openURL, which starts the opener through launch. A detached thread waits
 * for that process and posts a failure back to the main thread, where it becomes a notice.
 */
#include "platform/desktop/DesktopHost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "BuildSettings.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/console/Console.h"
#include "engine/scene/Director.h"
#include "platform/Url.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

/// Written by the debug tools' list of test users.
constexpr char kTestUserKey[] = "debugUserUUID";
// A stored "0" counts as no choice, just as an empty setting does.
constexpr char kNoTestUser[] = "0";

/// The id is all that guards the account, so it does not come from the game's seeded generator.
std::string randomUuid() {
    std::random_device random;
    // The 4 and the a stay as they are: they mark a random UUID of version 4. The 30 places with x
    // each take four random bits, 120 in all.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    }
    return uuid;
}

/// The id in a file, when the file holds one and nothing else; empty otherwise.
std::string readDeviceId(const std::string& path) {
    // Here x stands for any hex digit, so an id of another UUID version fits too.
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    std::error_code error;
    // With an error code this gives false instead of throwing, so a missing file or a folder reads
    // as no id.
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream file(path);
    std::string text;
    // With a zero as the delimiter, getline reads on past line ends, so a second line of text
    // makes the length wrong and the id is refused. The newline that writeDeviceId adds is trimmed
    // below: 37 characters become 36.
    std::getline(file, text, '\0');
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const auto fits = [](char c, char shape) {
        return shape == '-' ? c == '-' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    };
    const bool isId = text.size() == kShape.size() && std::ranges::equal(text, kShape, fits);
    return isId ? text : std::string();
}

/// Whole or not at all, and readable by this user alone.
bool writeDeviceId(const std::string& path, const std::string& id) {
    return FileUtils::writeFile(path, id + "\n");
}

/// Starts the program without a shell and with its output silenced, and does not wait for it. When the program reports
/// a failure, as an opener does that finds no browser, `failed` runs on the main thread.
bool launch(std::string program, std::string argument, std::function<void()> failed) {
    posix_spawn_file_actions_t silenced;
    posix_spawn_file_actions_init(&silenced);
    posix_spawn_file_actions_addopen(&silenced, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order they were added. Standard output must already point to
    // /dev/null when standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&silenced, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawnp takes mutable character pointers, which is why both strings are parameters by
    // value.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const bool isStarted = posix_spawnp(&child, program.c_str(), &silenced, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&silenced);
    if (!isStarted) return false;
    // Waiting for the child also reaps it, so it does not stay behind as a zombie. The thread
    // outlives this call and therefore holds its own copies.
    std::thread([child, program, failed = std::move(failed)] {
        int status = 0;
        // Only a normal exit with a status other than zero is reported; a child ended by a signal
        // passes in silence.
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 0) return;
        Director::getInstance()->getScheduler()->post([program, code = WEXITSTATUS(status), failed] {
            log("%s ended with status %d", program.c_str(), code);
            failed();
        });
    }).detach();
    return true;
}

// Gives the first value under the key: for "mail?to=a&subject=Hi" and "subject" that is "Hi". In a
// link without a question mark, find gives npos, which plus one wraps to 0, so the whole link is
// read as the query.
std::string queryValue(const std::string& link, const std::string& key) {
    std::istringstream query(link.substr(link.find('?') + 1));
    for (std::string item; std::getline(query, item, '&');) {
        // The equals sign belongs to the comparison, or "to" would also match an item such as
        // "topic=x".
        if (item.starts_with(key + "=")) return url::decode(item.substr(key.size() + 1));
    }
    return {};
}

VariantMap answerDialog(const std::string& argument) {
    auto* dialog = DesktopDialogs::getTop();
    if (!dialog) return Console::error("there is no dialog");
    // Starts just past the last button. from_chars leaves the index alone when it finds no number
    // or one too large, so such an argument is refused below. With two buttons, "1" presses the
    // second, and "2" or "x" is an error.
    std::size_t index = dialog->getButtons().size();
    std::from_chars(argument.data(), argument.data() + argument.size(), index);
    if (index >= dialog->getButtons().size()) return Console::error("the dialog has no such button");
    dialog->press(static_cast<int>(index));
    return Console::ok();
}

}  // namespace

DesktopHost::DesktopHost(std::string opener) : opener_(std::move(opener)) {
    install(this);
    Console::getInstance()->setCommand("answer", answerDialog);
    // This command holds the host's address, so the destructor has to take it back before the host
    // is gone.
    Console::getInstance()->setCommand("type", [this](const std::string& text) { return type(text); });
}

DesktopHost::~DesktopHost() {
    Console::getInstance()->setCommand("answer", nullptr);
    Console::getInstance()->setCommand("type", nullptr);
    install(nullptr);
}

Variant DesktopHost::describeDialog() {
    const auto* dialog = DesktopDialogs::getTop();
    if (!dialog) return {};
    // The same top dialog that "answer" presses, so a text's position in "buttons" is the number
    // to answer with.
    return VariantMap{{"message", dialog->getMessage()},
                      {"buttons", VariantList(dialog->getButtons().begin(), dialog->getButtons().end())}};
}

VariantMap DesktopHost::type(const std::string& text) const {
    if (DesktopDialogs::getTop()) return Console::error("a dialog is in the way");
    TextReceiver* receiver = Keyboard::getFocused();
    // A focused receiver that is no edit field goes before the only open field. An edit field is
    // emptied first, so that its old text does not remain; another receiver gets the text without
    // that.
    if (auto* field = textFields_.getActive(); field && (!receiver || receiver == field)) {
        field->setText("");
        receiver = field;
    }
    if (!receiver) return Console::error("there is no focused or only text field");
    receiver->onTextInput(text);
    return Console::ok();
}

std::string DesktopHost::getUUID() {
    // A test user that the developer chose in the debug tools plays instead of the device's own account.
    const std::string testUser = Settings::getInstance()->getString(kTestUserKey);
    if (!testUser.empty() && testUser != kNoTestUser) return testUser;
    // The id is the account, so it is kept twice, and a damaged one is never silently replaced by a new one. Two ids
    // that differ cannot tell which is right, so both are kept as they are, and nothing is sent.
    const std::string path = FileUtils::getDataPath() + "device-id", copy = path + ".copy";
    const std::string id = readDeviceId(path), spare = readDeviceId(copy);
    if (!id.empty() && !spare.empty() && id != spare) {
        logError("The device id in %s and its copy differ", path.c_str());
        return {};
    }
    if (!id.empty()) {
        // The two ids cannot differ here, so this writes only when the copy is missing or damaged.
        // The id is returned even if that write fails.
        if (spare != id) writeDeviceId(copy, id);
        return id;
    }
    if (!spare.empty()) {
        writeDeviceId(path, spare);
        return spare;
    }
    // Neither file gave an id. If one of them exists all the same, an account was kept here once,
    // so no new id is made; only when both are absent does the code go on.
    if (FileUtils::isFileExist(path) || FileUtils::isFileExist(copy)) {
        logError("The device id in %s is damaged, and so is its copy", path.c_str());
        return {};
    }
    const std::string fresh = randomUuid();
    // The id is given out only after both files are saved. If the second write fails, the first
    // file is removed below, so that an id which was never returned does not turn up at a later
    // call.
    if (writeDeviceId(path, fresh) && writeDeviceId(copy, fresh)) return fresh;
    logError("The device id cannot be saved in %s", path.c_str());
    std::remove(path.c_str());
    return {};
}

std::string DesktopHost::getAppVersion() {
    return settings::kAppVersion;
}

int DesktopHost::getOSVersion() {
    utsname system{};
    // atoi stops at the first character that is no digit, so a release of "6.8.0-generic" gives 6.
    // A failed uname gives 0.
    return uname(&system) == 0 ? std::atoi(system.release) : 0;
}

std::string DesktopHost::getCachePath() {
    std::string path = FileUtils::getCachePath();
    if (path.ends_with('/')) path.pop_back();
    return path;
}

// Measures width, not characters: ASCII and half-width katakana count 1, all else 2. So "aあｱ"
// gives 1 + 2 + 1 = 4.
int DesktopHost::getLength(const std::string& text) {
    int length = 0;
    for (const char32_t c : look::toCharacters(text)) {
        const bool isHalfWidth = c < 0x80 || (c >= U'｡' && c <= U'ﾟ');
        length += isHalfWidth ? 1 : 2;
    }
    return length;
}

void DesktopHost::copyToClipboard(const std::string& text) {
    Keyboard::setClipboardText(text);
}

void DesktopHost::openSystemBrowser(const std::string& url) {
    // openURL would also accept a mail link, so web links are singled out here; others are dropped
    // without a notice.
    if (url::parse(url).isWeb()) openURL(url, "ブラウザを開けませんでした");
}

// Each value is decoded and then encoded anew, so a subject of "A%26B" stays one subject instead
// of being split at its "&". A key that the link lacks gives an empty field.
void DesktopHost::sendMail(const std::string& link) {
    openURL("mailto:" + url::encode(queryValue(link, "to"), "@,") + "?subject=" +
                url::encode(queryValue(link, "subject")) + "&body=" + url::encode(queryValue(link, "body")),
            "メールを開けませんでした");
}

bool DesktopHost::openURL(const std::string& url, const std::string& failureText) {
    const auto parts = url::parse(url);
    log("Opening %s", url::forLog(url).c_str());
    // Holds its own copy of the text, since the opener may report its failure long after this call
    // has returned.
    const auto fail = [failureText] {
        if (!failureText.empty()) DesktopDialogs::showNotice(failureText);
    };
    // True means that the opener was started, or that there is none, not that a page appeared.
    // When launch returns false it has not kept a failure to report later, so the notice shows
    // once.
    if ((parts.isWeb() || parts.scheme == "mailto") && (opener_.empty() || launch(opener_, url, fail))) return true;
    fail();
    return false;
}

void DesktopHost::showAppListView() {
    DesktopDialogs::showNotice("この端末で遊べる\nほかのアプリはありません");
}

void DesktopHost::showPushAgreementDialog() {
    // The listener is looked up when the posted task runs, not now, so one that has gone by then
    // is not called.
    Director::getInstance()->getScheduler()->post([] {
        if (auto* game = listener()) game->startGameMain();
    });
}

void DesktopHost::vibrate(std::int64_t milliseconds) {
    // The cast matches %d, which takes an int and not a 64-bit value.
    log("Vibration: %d ms", static_cast<int>(milliseconds));
}

void DesktopHost::sendGoogleAnalytics(const std::string& category, const std::string& action, const std::string& label,
                                      int value) {
    log("Analytics: %s / %s / %s = %d", category.c_str(), action.c_str(), label.c_str(), value);
}

void DesktopHost::sendIntervalGoogleAnalytics(const std::string& category, int milliseconds, const std::string& name,
                                              const std::string& label) {
    // The duration is the second parameter but comes last in the line, so the arguments follow the
    // format and not the signature.
    log("Analytics: %s / %s / %s took %d ms", category.c_str(), name.c_str(), label.c_str(), milliseconds);
}

void DesktopHost::sendFinishTutorial() {
    log("Analytics: the tutorial is finished");
}

}  // namespace platform
