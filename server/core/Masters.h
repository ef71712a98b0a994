#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <shared_mutex>

#include "server/core/Json.h"

namespace server {

/// The whole of a file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// The game's master files, by the paths that the game itself reads them at, read when first asked for by any thread.
class Masters {
public:
    explicit Masters(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Null when the file is missing or malformed.
    const Json& file(const std::string& path);
    /// The list that a file is or, with a `key`, holds under it; empty when there is none.
    const Json& list(const std::string& path, const std::string& key = {});
    /// The entry of such a list whose `idKey` is `id`, or null.
    const Json* find(const std::string& path, const std::string& idKey, int id, const std::string& key = {});

private:
    std::filesystem::path folder_;
    std::shared_mutex mutex_;
    std::map<std::string, Json> files_;
};

}  // namespace server
