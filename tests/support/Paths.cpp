/*
 * Finds the build folder from the running program's own path, and makes temporary folders.
 */
#include "tests/support/Paths.h"

#include <cstdlib>

namespace test {

namespace fs = std::filesystem;

fs::path buildFolder() {
    // A program at build/bin/tests gives build: one parent drops its name, the next its folder.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "revuda-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw fs::filesystem_error("mkdtemp", pattern, {errno, std::generic_category()});
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace test
