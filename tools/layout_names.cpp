// Writes a header of names for each layout source, and one of the pictures that each screen's layouts show
// (`screens.h`), and leaves alone a header whose text has not changed, so that editing a layout's places or texts
// recompiles nothing.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "tools/content/LayoutNames.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeIfChanged(const fs::path& target, const std::string& header) {
    if (fs::exists(target) && read(target) == header) return;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << header;
}

/// False when the source has a fault, which is then reported. Its layouts' names are added to `all`.
bool writeNames(const fs::path& sources, const fs::path& source, const fs::path& output,
                std::vector<content::CompiledLayouts::Names>& all) {
    const fs::path relative = fs::relative(source, sources);
    content::CompiledLayouts layouts = content::compileLayouts(read(source));
    for (const auto& [line, sentence] : layouts.faults)
        std::fprintf(stderr, "%s:%d: %s\n", relative.c_str(), line, sentence.c_str());
    if (!layouts.faults.empty()) return false;

    writeIfChanged((output / relative).replace_extension(".h"),
                   content::layoutNamesHeader(layouts, "content/" + relative.generic_string()));
    std::ranges::move(layouts.names, std::back_inserter(all));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "revuda-layout-names SOURCES OUTPUT: a header of names for each *.layouts file\n");
        return 2;
    }
    const fs::path sources = fs::canonical(argv[1]);
    // In the order of their paths, so that the pictures of a screen keep one order from build to build.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".layouts") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    bool isSound = true;
    std::vector<content::CompiledLayouts::Names> all;
    for (const fs::path& file : files) isSound = writeNames(sources, file, argv[2], all) && isSound;
    if (isSound) writeIfChanged(fs::path(argv[2]) / "screens.h", content::screenPicturesHeader(all));
    return isSound ? 0 : 1;
}
