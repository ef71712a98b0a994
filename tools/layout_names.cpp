// Writes a header of names for each layout source, and leaves alone a header whose text has not changed, so that
// editing a layout's places or texts recompiles nothing.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/content/LayoutNames.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// False when the source has a fault, which is then reported.
bool writeNames(const fs::path& sources, const fs::path& source, const fs::path& output) {
    const fs::path relative = fs::relative(source, sources);
    const content::CompiledLayouts layouts = content::compileLayouts(read(source));
    for (const auto& [line, sentence] : layouts.faults)
        std::fprintf(stderr, "%s:%d: %s\n", relative.c_str(), line, sentence.c_str());
    if (!layouts.faults.empty()) return false;

    const std::string header = content::layoutNamesHeader(layouts, "content/" + relative.generic_string());
    const fs::path target = (output / relative).replace_extension(".h");
    if (fs::exists(target) && read(target) == header) return true;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << header;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "revuda-layout-names SOURCES OUTPUT: a header of names for each *.layouts file\n");
        return 2;
    }
    const fs::path sources = fs::canonical(argv[1]);
    bool isSound = true;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".layouts") isSound = writeNames(sources, entry.path(), argv[2]) && isSound;
    }
    return isSound ? 0 : 1;
}
