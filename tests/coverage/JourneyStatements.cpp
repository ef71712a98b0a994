// Makes, from the lists that the journeys gathered with REVUDA_STATEMENTS set (a folder for each database, a file for
// each game played), the lists of statements that the content ships for the game to prepare ahead on a new install:
// one file for each database, one statement a line, those needed soonest first.
//
//     revuda-journey-statements GATHERED OUTPUT

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/journeys/harness/StatementLists.h"

namespace fs = std::filesystem;

namespace {

/// When a statement is first prepared in a game, and in how many games.
struct Use {
    std::size_t earliest = SIZE_MAX;
    int games = 0;
};

/// The statements of every game's list, by how soon a game needs them and then by how many do.
std::vector<std::string> merged(const fs::path& folder) {
    std::map<std::string, Use> uses;
    for (const fs::directory_entry& game : fs::directory_iterator(folder)) {
        const std::vector<std::string> records = journey::StatementLists::recordsIn(game);
        for (std::size_t position = 0; position < records.size(); ++position) {
            Use& use = uses[records[position]];
            use.earliest = std::min(use.earliest, position);
            ++use.games;
        }
    }
    std::vector<std::string> statements;
    for (const auto& entry : uses) statements.push_back(entry.first);
    std::ranges::stable_sort(statements, [&](const std::string& one, const std::string& other) {
        const Use& a = uses[one];
        const Use& b = uses[other];
        return a.earliest != b.earliest ? a.earliest < b.earliest : a.games > b.games;
    });
    return statements;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GATHERED OUTPUT\n", argv[0]);
        return 2;
    }
    int status = 0;
    fs::create_directories(argv[2]);
    for (const fs::directory_entry& database : fs::directory_iterator(argv[1])) {
        const std::string name = database.path().filename();
        std::string lines;
        std::size_t count = 0;
        for (const std::string& statement : merged(database)) {
            // The shipped list holds one statement a line.
            if (statement.find('\n') != std::string::npos) {
                std::fprintf(stderr, "%s: a statement of more than one line cannot be listed: %s\n", name.c_str(),
                             statement.c_str());
                status = 1;
                continue;
            }
            lines += statement + "\n";
            ++count;
        }
        std::ofstream(fs::path(argv[2]) / (name + ".txt"), std::ios::binary) << lines;
        std::printf("%s: %zu statements\n", name.c_str(), count);
    }
    return status;
}
