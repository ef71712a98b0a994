#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "tools/content/Builder.h"
#include "tools/content/Checker.h"
#include "tools/content/CodeChecker.h"
#include "tools/content/Raster.h"

using namespace content;

namespace {

constexpr char kUsage[] = R"(Builds and checks the content of the sample game (docs/content.md).

  revuda-content build SOURCES OUTPUT
  revuda-content dense SOURCES OUTPUT                 the pictures and movies again at twice the size, shipped and downloaded
  revuda-content check SOURCES [CODE]                 CODE: also what the game's code names
  revuda-content sheet SOURCES SHEET.png CELL TEXT...   the pictures whose path or source contains a TEXT
  revuda-content sheet FOLDER SHEET.png CELL            the PNG files in a folder
  revuda-content compare BEFORE... AFTER               the PNG files below AFTER that differ from those below each
                                                      BEFORE, pixel by pixel

CELL is the room for each picture, such as 200x120.
)";

int report(const Catalogue& catalogue) {
    for (const std::string& fault : catalogue.faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return catalogue.faults.empty() ? 0 : 1;
}

/// Changes whenever a source, or this program, does.
std::string stampOf(const fs::path& sources) {
    std::vector<fs::path> files = filesBelow(sources);
    files.push_back(fs::read_symlink("/proc/self/exe"));
    std::string dates;
    for (const fs::path& file : files)
        dates += file.string() + std::to_string(fs::last_write_time(file).time_since_epoch().count());
    return digest(dates);
}

/// With `isDense`, only the pictures at twice the size, each a file of its own, downloaded ones included.
int buildContent(const fs::path& sources, const fs::path& output, bool isDense) {
    const std::string stamp = stampOf(sources);
    if (fs::exists(output / "stamp") && readFile(output / "stamp") == stamp) return 0;
    Catalogue catalogue = Catalogue::read(sources);
    if (isDense) catalogue.products = std::move(catalogue.densePictures);
    build(catalogue, output, isDense ? Files::Loose : Files::Packed);
    if (catalogue.faults.empty()) writeFile(output / "stamp", stamp);
    return report(catalogue);
}

int checkContent(const fs::path& sources, const std::optional<fs::path>& code) {
    Catalogue catalogue = Catalogue::read(sources);
    check(catalogue);
    if (code) checkCode(catalogue, *code);
    return report(catalogue);
}

int makeSheet(const fs::path& sources, const fs::path& sheet, const std::string& cell,
              const std::vector<std::string>& texts) {
    Catalogue catalogue;
    if (texts.empty()) {
        for (const fs::path& file : filesBelow(sources)) catalogue.add(file.filename(), file, readFile(file));
    } else {
        catalogue = Catalogue::read(sources);
    }
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const auto& [path, product] : catalogue.products) {
        const auto matches = [name = path + product.origin](const std::string& text) {
            return name.find(text) != std::string::npos;
        };
        if (path.ends_with(".png") && (texts.empty() || std::ranges::any_of(texts, matches))) {
            pictures.emplace_back(fs::path(path).stem(), product.make());
        }
    }
    writeFile(fs::absolute(sheet), contactSheet(pictures, std::stoi(cell), std::stoi(cell.substr(cell.find('x') + 1))));
    return report(catalogue);
}

/// How a picture differs from an earlier one: nothing when it does not.
std::optional<std::string> differenceOf(const fs::path& before, const std::string& after) {
    if (!fs::exists(before)) return "only after";
    const std::string earlier = readFile(before);
    if (earlier == after) return std::nullopt;
    const Raster a = Raster::fromPng(earlier), b = Raster::fromPng(after);
    const auto pixelsA = a.bgra(), pixelsB = b.bgra();
    if (a.width() != b.width() || pixelsA.size() != pixelsB.size()) return "another size";
    const int width = a.width();
    std::size_t pixels = 0;
    Raster::Box box{width, int(pixelsA.size() / 4 / width), 0, 0};
    for (std::size_t at = 0; at < pixelsA.size(); at += 4) {
        if (std::equal(&pixelsA[at], &pixelsA[at] + 4, &pixelsB[at])) continue;
        ++pixels;
        const int x = int(at / 4 % width), y = int(at / 4 / width);
        box = {std::min(box.x, x), std::min(box.y, y), std::max(box.width, x + 1), std::max(box.height, y + 1)};
    }
    if (pixels == 0) return std::nullopt;
    return std::to_string(pixels) + " pixels differ, within " + std::to_string(box.width - box.x) + "x" +
           std::to_string(box.height - box.y) + " at " + std::to_string(box.x) + "," + std::to_string(box.y);
}

/// A screenshot whose name ends so catches something that moves at a pace of its own, as a download's progress, and
/// so need not repeat.
constexpr std::string_view kMoving = "-moving";

/// Lists each PNG below `after` that differs in a pixel from the same picture below every one of the earlier folders,
/// or that some of them lack, and fails when any does. Screenshots are compared so, before and after a change that
/// should not show: two runs of one build take the same pictures, but for those named as moving, which are listed
/// apart and do not fail. A picture may be taken twice or more before the change, and counts as the same when it
/// matches any of them.
int compareShots(const std::vector<fs::path>& earlier, const fs::path& after) {
    std::set<fs::path> names;
    for (const fs::path& file : filesBelow(after))
        if (file.extension() == ".png") names.insert(fs::relative(file, after));
    int differing = 0, moving = 0;
    for (const fs::path& name : names) {
        const std::string picture = readFile(after / name);
        std::optional<std::string> difference;
        for (const fs::path& folder : earlier) {
            difference = differenceOf(folder / name, picture);
            if (!difference) break;
        }
        if (!difference) continue;
        const bool isMoving = name.stem().string().ends_with(kMoving);
        std::printf("%s: %s%s\n", name.c_str(), difference->c_str(), isMoving ? " (moving)" : "");
        ++(isMoving ? moving : differing);
    }
    for (const fs::path& file : filesBelow(earlier.front()))
        if (file.extension() == ".png" && !names.contains(fs::relative(file, earlier.front()))) {
            std::printf("%s: only before\n", fs::relative(file, earlier.front()).c_str());
            ++differing;
        }
    std::printf("%zu pictures compared, %d differ", names.size(), differing);
    if (moving > 0) std::printf(", and %d named as moving", moving);
    std::printf("\n");
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string command = words.size() < 2 ? "" : words[0];
    if (command == "build" && words.size() == 3) return buildContent(fs::canonical(words[1]), words[2], false);
    if (command == "dense" && words.size() == 3) return buildContent(fs::canonical(words[1]), words[2], true);
    if (command == "check" && words.size() == 2) return checkContent(fs::canonical(words[1]), std::nullopt);
    if (command == "check" && words.size() == 3) return checkContent(fs::canonical(words[1]), fs::canonical(words[2]));
    if (command == "sheet" && words.size() >= 4)
        return makeSheet(fs::canonical(words[1]), words[2], words[3], {words.begin() + 4, words.end()});
    if (command == "compare" && words.size() >= 3)
        return compareShots({words.begin() + 1, words.end() - 1}, words.back());
    std::fputs(kUsage, stderr);
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "revuda-content: %s\n", error.what());
    return 1;
}
