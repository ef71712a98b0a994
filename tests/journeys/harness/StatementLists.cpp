/*
 * Finds the statement lists that a game left in its data folder and either checks them against the
 * shipped lists or copies them out. The environment variable REVUDA_STATEMENTS picks the path:
 * while it is set, unlisted reports nothing, and while it is not, gather does nothing. Both get
 * their lists from listsIn, which pairs each file with its database's name, and that name then
 * picks the shipped file or the folder to copy into.
 */
#include "tests/journeys/harness/StatementLists.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "tests/journeys/harness/JourneyLines.h"
#include "tests/support/Paths.h"

namespace fs = std::filesystem;

namespace journey {
namespace {

/// What the game writes beside each database: the statements prepared on it, each ending in a zero byte.
constexpr std::string_view kListSuffix = "-statements";
// A std::size_t because std::min in unlisted needs both its arguments to be of one type.
constexpr std::size_t kNamedAtMost = 3;

std::string readWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Each database's list that the game wrote, by the database's name.
std::vector<std::pair<std::string, fs::path>> listsIn(const fs::path& data) {
    std::vector<std::pair<std::string, fs::path>> lists;
    std::error_code error;
    // Given an error code, the iterator starts out empty when the folder is missing, instead of
    // throwing, so such a game has no lists.
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "files", error)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(kListSuffix)) lists.emplace_back(name.substr(0, name.size() - kListSuffix.size()), entry);
    }
    return lists;
}

}  // namespace

bool StatementLists::isGathering() {
    return std::getenv("REVUDA_STATEMENTS") != nullptr;
}

std::vector<std::string> StatementLists::recordsIn(const fs::path& list) {
    const std::string text = readWhole(list);
    std::vector<std::string> records;
    // For "ab\0cd\0e" the zeros at 2 and 5 yield "ab" and "cd"; the search from 6 finds none,
    // which drops "e".
    for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        records.push_back(text.substr(start, end - start));
    return records;
}

std::vector<std::string> StatementLists::unlisted(const fs::path& data) {
    std::vector<std::string> faults;
    if (isGathering()) return faults;
    for (const auto& [database, list] : listsIn(data)) {
        const fs::path shippedFile = test::buildFolder() / "content/assets/statements" / (database + ".txt");
        std::set<std::string> shipped;
        // A shipped file that cannot be opened reads as empty text, so every record of that
        // database counts as missing.
        std::istringstream lines(readWhole(shippedFile));
        for (std::string line; std::getline(lines, line);) shipped.insert(line);
        std::vector<std::string> missing;
        for (const std::string& statement : recordsIn(list)) {
            if (!shipped.contains(statement)) missing.push_back(statement);
        }
        if (missing.empty()) continue;
        std::string fault = std::string(kUnlistedFault) + " in statements/" + database + ".txt, " +
                            std::to_string(missing.size()) + " in all (./check statements lists them again), such as:";
        for (std::size_t index = 0; index < std::min(missing.size(), kNamedAtMost); ++index)
            fault += "\n    " + missing[index];
        faults.push_back(fault);
    }
    return faults;
}

void StatementLists::gather(const fs::path& data) {
    const char* folder = std::getenv("REVUDA_STATEMENTS");
    if (!folder) return;
    static int games = 0;
    // Counted once per game, before the loop, so a game's lists share one file name across the
    // database folders; the process number keeps journeys running side by side apart.
    const std::string copy = currentJourney() + "." + std::to_string(getpid()) + "." + std::to_string(++games);
    for (const auto& [database, list] : listsIn(data)) {
        fs::create_directories(fs::path(folder) / database);
        fs::copy_file(list, fs::path(folder) / database / copy, fs::copy_options::overwrite_existing);
    }
}

}  // namespace journey
