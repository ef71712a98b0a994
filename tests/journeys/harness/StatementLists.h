#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace journey {

/// The content ships, for each database, the statements that the game prepares ahead on a new install (the files
/// below `statements/` in the shipped content). A journey fails when the game prepared one that its database's list
/// lacks, so that the lists cannot fall behind the code. With REVUDA_STATEMENTS set, each game's own lists are gathered
/// into that folder instead, for `./check statements` to make the shipped lists of.
class StatementLists {
public:
    /// How each such fault begins, for a journey to let them pass that goes where no listed journey went.
    static constexpr char kUnlistedFault[] = "the game prepared statements that the content does not list";

    static bool isGathering();
    /// The whole records of a list that a game wrote beside a database; one cut short by the game's end is left out.
    static std::vector<std::string> recordsIn(const std::filesystem::path& list);

    /// One fault for each database that the game keeping its data in `data` prepared statements on that are not
    /// shipped, naming a few of them.
    static std::vector<std::string> unlisted(const std::filesystem::path& data);
    /// Copies the lists of the game keeping its data in `data` into the gathering folder, under the journey's name.
    static void gather(const std::filesystem::path& data);
};

}  // namespace journey
