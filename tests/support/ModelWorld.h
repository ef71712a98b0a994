#pragma once

#include "UtilClasses/Prelude.h"
#include "tests/support/Paths.h"

namespace test {

/// What the models need around them: a data folder of their own, the built game's shipped files,
/// empty databases, a fresh registry, and the server's clock at `kNow`.
class ModelWorld {
public:
    static constexpr int kNow = 1'800'000'000;

    ModelWorld();
    ~ModelWorld();

    static Variant json(const std::string& text);
    /// A JSON array of `count` copies of `entry`, each with its number in place of "%1$d".
    static std::string numbered(std::int64_t count, const char* entry);
    /// Sends an answer through the dispatch. `data` is JSON.
    static void answer(const std::string& action, const std::string& data);
    static void setServerTime(int time);
    /// Writes into the writable folder, which hides the game's own file of the same path.
    static void writeFile(const std::string& path, const std::string& content);
    /// The errors logged since the last call.
    static std::vector<std::string> takeErrors();

private:
    TempFolder folder_;
};

}  // namespace test
