/*
 * Parses each JSON file when it is first asked for and caches it by path. `list` and `find` hand
 * out references into that cache, so its entries must not be erased or replaced.
 */
#include "server/core/Masters.h"

#include <fstream>
#include <sstream>

namespace server {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

const Json& Masters::file(const std::string& path) {
    {
        const std::shared_lock reading(mutex_);
        // An entry, once made, stays where it is.
        if (const auto found = files_.find(path); found != files_.end()) return found->second;
    }
    const std::lock_guard writing(mutex_);
    // Another thread may have made the entry between the two locks, so newness is decided again
    // here.
    const auto [entry, isNew] = files_.try_emplace(path);
    if (isNew) {
        // Without exceptions, a missing or malformed file gives a discarded value; the entry then
        // stays null and the file is not read again.
        Json parsed = Json::parse(readFile(folder_ / path).value_or(""), nullptr, false);
        if (!parsed.is_discarded()) entry->second = std::move(parsed);
    }
    return entry->second;
}

const Json& Masters::list(const std::string& path, const std::string& key) {
    static const Json kEmpty = Json::array();
    const Json& root = file(path);
    if (root.is_array()) return root;
    return root.contains(key) && root[key].is_array() ? root[key] : kEmpty;
}

const Json* Masters::find(const std::string& path, const std::string& idKey, int id, const std::string& key) {
    for (const Json& entry : list(path, key)) {
        if (entry.contains(idKey) && entry[idKey] == id) return &entry;
    }
    return nullptr;
}

}  // namespace server
