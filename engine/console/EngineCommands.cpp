/*
 * Drives and inspects a Runtime through console commands. kCommands pairs names with functions of
 * one signature, and installEngineCommands binds the runtime to each and registers it. Commands
 * with arguments check them first and answer with a usage error before they touch the runtime; the
 * others walk the node trees, collect figures or pass a call on. The handlers hold a reference to
 * the runtime, so they have to be taken away with a null call before it is destroyed.
 */
#include "engine/console/EngineCommands.h"

#include <cxxabi.h>

#include <filesystem>
#include <sstream>

#include "engine/app/Runtime.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/console/Console.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr double kLongestStep = 3600;
constexpr double kLargestNumber = 1e9;

/// Nothing unless the text is exactly `Count` numbers.
template <std::size_t Count>
std::optional<std::array<double, Count>> numbersIn(const std::string& text) {
    std::istringstream words(text);
    std::array<double, Count> numbers;
    for (double& number : numbers) {
        if (!(words >> number) || std::abs(number) > kLargestNumber) return std::nullopt;
    }
    // Trailing blanks are skipped, and then the text must be at its end. For two numbers "3 4 "
    // passes, while "3 4 5" and "3 4x" give nothing.
    return (words >> std::ws).eof() ? std::optional(numbers) : std::nullopt;
}

bool isDuration(double seconds) {
    return seconds >= 0 && seconds <= kLongestStep;
}

// The scene comes before the overlay, and tree lists them in that order. Either pointer may be
// null, so callers check.
std::array<Node*, 2> roots() {
    return {Director::getInstance()->getRunningScene(), Director::getInstance()->getOverlay()};
}

/// Lists what shows inside `window`, each node cut down to its part of it.
void listVisible(const Runtime& runtime, const Node& node, Rect window, VariantList& nodes) {
    if (!node.isVisible()) return;
    const Rect box = node.getWorldBoundingBox();
    // `window` is this call's own copy, so the narrower one reaches the node and its descendants
    // but not its siblings.
    if (const auto clip = node.getClipRect()) window = window.intersection(node.getNodeToWorldTransform().apply(*clip));

    const Node::Children& children = node.getChildren();
    auto child = children.begin();
    // Children with a negative z order are listed before their parent and the rest after it. The
    // split relies on the children being sorted by z order, because the loop stops at the first
    // that is not negative.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        listVisible(runtime, **child, window, nodes);

    NodeDescription description{.takesTouches = node.getEventDispatcher()->hasTouchListener(&node)};
    node.describe(description);
    const Rect shown = runtime.toPixels(window.intersection(box));
    const bool hasArea = shown.size.width > 0 && shown.size.height > 0;
    // An opacity of 0 or 1 counts as unseen, but a node that takes touches is listed even then.
    // Leaving a node out does not leave out its children, which are visited either way.
    if (hasArea && (node.getDisplayedOpacity() > 1 || description.takesTouches)) {
        nodes.push_back(VariantMap{
            {"class", classOf(node)},
            {"tag", node.getTag()},
            {"rect", VariantList{std::round(shown.minX()), std::round(shown.minY()), std::round(shown.size.width),
                                 std::round(shown.size.height)}},
            {"text", description.text},
            {"image", description.image},
            {"touch", description.takesTouches},
        });
    }
    for (; child != children.end(); ++child) listVisible(runtime, **child, window, nodes);
}

// Hidden nodes count too, unlike in listVisible. A null root counts as 0.
int countNodes(const Node* node) {
    if (!node) return 0;
    int count = 1;
    for (const Node* child : node->getChildren()) count += countNodes(child);
    return count;
}

VariantMap tree(Runtime& runtime, const std::string&) {
    VariantList nodes;
    for (const Node* root : roots()) {
        // The running scene is listed only while the director is animating, the overlay regardless
        // of that.
        const bool isDrawn = root == Director::getInstance()->getOverlay() || Director::getInstance()->isAnimating();
        if (root && isDrawn) listVisible(runtime, *root, Rect({}, Director::getInstance()->getVisibleSize()), nodes);
    }
    return {{"nodes", std::move(nodes)}};
}

/// Input and steps let the work in flight finish before each frame, unless they end so: what a frame takes in then
/// does not hang on how soon the work ends.
constexpr std::string_view kNoWait = " nowait";

/// The arguments without a last "nowait", and whether it was there.
std::pair<std::string, bool> withoutNoWait(const std::string& arguments) {
    // The space in kNoWait is part of the match: "3 4 nowait" gives "3 4" and true, while a bare
    // "nowait" stays as it is and then fails as a number.
    if (!arguments.ends_with(kNoWait)) return {arguments, false};
    return {arguments.substr(0, arguments.size() - kNoWait.size()), true};
}

VariantMap tap(Runtime& runtime, const std::string& arguments) {
    const auto [numbers, noWait] = withoutNoWait(arguments);
    const auto n = numbersIn<2>(numbers);
    if (!n) return Console::error("usage: tap X Y [nowait]");
    runtime.tap(runtime.toWorld({(*n)[0], (*n)[1]}), !noWait);
    return Console::ok();
}

VariantMap drag(Runtime& runtime, const std::string& arguments) {
    const auto [numbers, noWait] = withoutNoWait(arguments);
    const auto n = numbersIn<5>(numbers);
    // The count is checked first, because the fifth number can be read only when all five were
    // found.
    if (!n || !isDuration((*n)[4])) return Console::error("usage: drag X Y X Y SECONDS [nowait]");
    runtime.drag(runtime.toWorld({(*n)[0], (*n)[1]}), runtime.toWorld({(*n)[2], (*n)[3]}), (*n)[4], !noWait);
    return Console::ok();
}

VariantMap back(Runtime& runtime, const std::string&) {
    runtime.pressBack();
    return Console::ok();
}

VariantMap step(Runtime& runtime, const std::string& arguments) {
    const auto [numbers, noWait] = withoutNoWait(arguments);
    const auto seconds = numbersIn<1>(numbers);
    if (!seconds || !isDuration(seconds->front())) return Console::error("usage: step SECONDS [nowait]");
    runtime.step(seconds->front(), !noWait);
    return Console::ok();
}

VariantMap background(Runtime& runtime, const std::string& arguments) {
    const auto seconds = numbersIn<1>(arguments);
    if (!seconds || seconds->front() < 0) return Console::error("usage: background SECONDS");
    runtime.enterBackground();
    // The clock moves between the two calls, so the runtime returns to the foreground with that
    // much time gone by. kLongestStep does not apply here: 86400, a whole day, is accepted, while
    // step refuses anything over 3600.
    Clock::advance(seconds->front());
    runtime.enterForeground();
    return Console::ok();
}

VariantMap shot(Runtime& runtime, const std::string& file) {
    if (file.empty()) return Console::error("usage: shot FILE");
    // The whole rest of the line is the file name, so it may hold spaces. A relative one is
    // resolved against the process's working directory, and an error then names the full path.
    const std::string path = file.starts_with('/') ? file : std::filesystem::absolute(file).string();
    return runtime.capture()->saveToFile(path) ? Console::ok() : Console::error("cannot write " + path);
}

VariantMap draw(Runtime& runtime, const std::string&) {
    runtime.draw();
    return Console::ok();
}

VariantMap stats(Runtime& runtime, const std::string&) {
    const auto toList = [](const std::vector<std::string>& texts) { return VariantList(texts.begin(), texts.end()); };
    return {
        {"nodes", countNodes(roots()[0]) + countNodes(roots()[1])},
        {"draw_calls", runtime.countDrawCalls()},
        {"texture_mb", Texture::getTotalBytes() / (1024.0 * 1024.0)},
        {"frame_ms_p99", runtime.getFrameMillisecondsP99()},
        {"missing", toList(FileUtils::getMissingFiles())},
        {"errors", toList(loggedErrors())},
        {"scaled_up", toList(runtime.findScaledUpPictures())},
    };
}

VariantMap meter(Runtime& runtime, const std::string&) {
    return {{"figures", runtime.takeFrameFigures()}};
}

VariantMap quit(Runtime&, const std::string&) {
    Director::getInstance()->end();
    return Console::ok();
}

// Both installing and removing go through this table, so a new command needs only its function and
// an entry here.
constexpr std::pair<const char*, VariantMap (*)(Runtime&, const std::string&)> kCommands[] = {
    {"tree", tree}, {"tap", tap},   {"drag", drag},   {"back", back},   {"step", step}, {"background", background},
    {"shot", shot}, {"draw", draw}, {"stats", stats}, {"meter", meter}, {"quit", quit},
};

}  // namespace

std::string classOf(const Node& node) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, which gives an empty name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name ? name.get() : "";
    // In "engine::Node" the last colon is at 7, so the name starts at 8. Without a colon, npos + 1
    // wraps round to 0 and the whole name is kept.
    return full.substr(full.rfind(':') + 1);
}

void installEngineCommands(Runtime* runtime) {
    for (const auto& [name, command] : kCommands) {
        // std::ref makes the handler refer to the runtime instead of copying it. The empty handler
        // makes setCommand erase the name.
        Console::getInstance()->setCommand(name,
                                           runtime ? std::bind_front(command, std::ref(*runtime)) : Console::Handler());
    }
}

}  // namespace engine
