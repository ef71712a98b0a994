/*
 * Plans the output tree from a catalogue and writes just the files whose fingerprint differs from
 * the last build's record. An archive is a product too, whose `make` zips its members, so one
 * parallel loop makes loose files and archives alike. The list of archives reads the finished zips
 * back from disk, so it has to follow that loop, and the record is written last.
 */
#include "tools/content/Builder.h"

#include <minizip/zip.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <thread>

namespace content {
namespace {

using Json = nlohmann::json;
using Products = std::map<std::string, Product>;

constexpr char kResources[] = "server/resources/";
/// Sources of "debug/NAME/..." are not shipped: the developers' file server hands them out as one archive a NAME.
constexpr char kDebugFiles[] = "debug/";

/// The archive of the file server that holds a source, "debug/NAME/" giving "NAME"; empty for any other.
std::string debugArchiveOf(const std::string& path) {
    // The array's size counts its closing zero, so this is 6, where NAME begins. "debug/fx/a.png"
    // has its next slash at 8 and gives "fx"; "debug/a.png" has none and counts as an ordinary
    // path.
    constexpr std::size_t kStart = std::size(kDebugFiles) - 1;
    const auto slash = path.starts_with(kDebugFiles) ? path.find('/', kStart) : std::string::npos;
    return slash == std::string::npos ? std::string() : path.substr(kStart, slash - kStart);
}

/// The chapter that a path "story/<chapter>/..." lies in.
std::optional<int> chapterOf(const std::string& path) {
    int chapter = 0;
    char slash = 0;
    // Both conversions must succeed, so "story/12/json/3.json" gives 12, while "story/12.json"
    // reads '.' as the second one and gives nothing.
    return std::sscanf(path.c_str(), "story/%d%c", &chapter, &slash) == 2 && slash == '/' ? std::optional(chapter)
                                                                                          : std::nullopt;
}

bool isProtected(const std::string& path) {
    const auto startsWith = [&](const char* prefix) { return path.starts_with(prefix); };
    return std::ranges::any_of(
               std::array{"chara/thumbnail/", "event_chara/thumbnail/", "still/thumbnail/", "sound/bgm/"},
               startsWith) ||
           (chapterOf(path) && path.find("/thumbnail/") != std::string::npos);
}

/// The folder of the archive that a path is downloaded in; empty for a shipped file.
std::string archiveOf(const Catalogue& catalogue, const std::string& path) {
    // Chapters come first, so story files are archived without any prefix listed for them. Where
    // prefixes of two types match, the type that sorts first wins.
    if (const auto chapter = chapterOf(path)) return "story/" + std::to_string(*chapter);
    for (const auto& [type, prefixes] : catalogue.archives) {
        if (std::ranges::any_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); }))
            return type;
    }
    return {};
}

void writeZip(const Products& members, const fs::path& scratch) {
    fs::create_directories(scratch.parent_path());
    // The deleter closes the zip on the way out, after an exception too. `takeFile` may read the
    // scratch file only once this function has returned.
    const std::unique_ptr<void, void (*)(zipFile)> zip(zipOpen(scratch.c_str(), APPEND_STATUS_CREATE),
                                                       [](zipFile file) { zipClose(file, nullptr); });
    for (const auto& [name, member] : members) {
        const std::string bytes = member.make();
        if (zipOpenNewFileInZip(zip.get(), name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_SPEED) != ZIP_OK ||
            zipWriteInFileInZip(zip.get(), bytes.data(), bytes.size()) != ZIP_OK ||
            zipCloseFileInZip(zip.get()) != ZIP_OK) {
            throw std::runtime_error("cannot write " + scratch.string());
        }
    }
}

Product archiveProduct(const std::string& folder, const Products& members, const fs::path& output) {
    std::string fingerprints;
    // Names count as well as contents, so adding, renaming or changing a member makes the archive
    // stale. The map's sorted order keeps the digest the same from run to run.
    for (const auto& [name, member] : members) fingerprints += name + member.fingerprint;
    // A folder such as "story/3" holds a slash; its digest makes a flat name that differs for each
    // archive, so parallel jobs don't share a scratch file.
    const fs::path scratch = output / (digest(folder) + ".zip");
    return {folder, digest(fingerprints), [members, scratch] {
                writeZip(members, scratch);
                return takeFile(scratch);
            }};
}

/// Every file of the output but the list of archives, by its path there.
Products planOutput(const Catalogue& catalogue, const fs::path& output, Files layout) {
    Products files;
    std::map<std::string, Products> archives;
    std::map<std::string, Products> debugArchives;
    // Taken by value, because `make` and the fingerprint may be replaced below while the catalogue
    // keeps the plain product.
    for (auto [path, product] : catalogue.products) {
        if (path.starts_with("draft/")) continue;
        if (const std::string name = debugArchiveOf(path); !name.empty()) {
            debugArchives[name][path.substr(std::size(kDebugFiles) - 1)] = product;
            continue;
        }
        if (path.starts_with("web/")) {
            files["server/" + path] = product;
            continue;
        }
        // This copy has to come before the enciphering below, as the server's masters stay plain.
        if (path.ends_with(".json")) files["server/masters/" + path] = product;
        if (isProtected(path)) {
            // Mixes the key into the fingerprint: a new key or initial vector makes protected
            // files stale although their plain bytes are the same.
            product.fingerprint += digest(encipher(""));
            product.make = [plain = product.make] { return encipher(plain()); };
        }
        // Members are named relative to their archive: "story/3/json/1.json" goes into "story/3"
        // as "json/1.json".
        const std::string archive = layout == Files::Loose ? "" : archiveOf(catalogue, path);
        (archive.empty() ? files["assets/" + path] : archives[archive][path.substr(archive.size() + 1)]) = product;
    }
    for (const auto& [folder, members] : archives)
        files[kResources + folder + ".zip"] = archiveProduct(folder, members, output);
    for (const auto& [name, members] : debugArchives)
        files["server/debug/engine/" + name + "/" + name + ".zip"] =
            archiveProduct(kDebugFiles + name, members, output);
    return files;
}

/// An archive is dated by its file, so an installed game fetches exactly those that were built again, and listed with
/// the hash of its bytes, which the game checks before it unpacks anything.
Json listArchives(const Products& files, const fs::path& output) {
    Json list = {{"story", Json::array()}};
    for (const auto& [path, product] : files) {
        // An archive that could not be made and has no earlier file on disk is left out of the
        // list.
        if (!path.starts_with(kResources) || !fs::exists(output / path)) continue;
        const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(output / path));
        const Json entries = Json::array(
            {{{"zip_url", path.substr(std::size(kResources) - 1)},
              {"zip_hash", archiveHash(readFile(output / path))},
              {"zip_size", fs::file_size(output / path)},
              {"zip_created_at", std::chrono::floor<std::chrono::seconds>(written).time_since_epoch().count()}}});
        // The origin of an archive is its folder. The added slash lets `chapterOf` accept
        // "story/3" as chapter 3, while a type such as "chara" gives none.
        if (const auto chapter = chapterOf(product.origin + "/")) {
            list["story"].push_back({{"chapter_id", *chapter}, {"chapter_list", entries}});
        } else {
            list[product.origin] = entries;
        }
    }
    // The story screen picks the list by how a chapter is opened, and some are opened both ways.
    list["otherstory"] = list["story"];
    return list;
}

}  // namespace

// Workers draw indices from one shared counter, so each index is run once, in no fixed order of
// completion. The threads join when `workers` is destroyed, before `next` goes, so the call
// returns after the last job. An exception that leaves `job` would end the program, so jobs must
// catch their own.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index; (index = next++) < count;) job(index);
        });
    }
}

void build(Catalogue& catalogue, const fs::path& output, Files layout) {
    const fs::path recordFile = output / "built.json";
    const Json before = fs::exists(recordFile) ? Json::parse(readFile(recordFile)) : Json::object();
    const Products files = planOutput(catalogue, output, layout);
    // Only paths in the last record are removed, so other files in the folder stay. A change from
    // Packed to Loose clears the old archives this way.
    for (const auto& [path, fingerprint] : before.items()) {
        if (!files.contains(path)) fs::remove(output / path);
    }

    Json record = Json::object();
    std::vector<const Products::value_type*> stale;
    for (const auto& file : files) {
        record[file.first] = file.second.fingerprint;
        // A path without a record reads as "", which equals no digest, so new files count as
        // stale, as do files that were deleted by hand.
        if (before.value(file.first, "") != file.second.fingerprint || !fs::exists(output / file.first))
            stale.push_back(&file);
    }
    // Archives take longest, so they start first.
    std::ranges::stable_partition(stale, [](const auto* file) { return file->first.starts_with(kResources); });

    std::mutex mutex;
    inParallel(stale.size(), [&](std::size_t index) {
        const auto& [path, product] = *stale[index];
        try {
            writeFile(output / path, product.make());
        } catch (const std::exception& error) {
            // Guards both the faults and `record`, which the workers share. Without its entry in
            // the record, a failed file is tried again by the next build.
            const std::lock_guard lock(mutex);
            catalogue.faults.push_back(product.origin + ": " + error.what());
            record.erase(path);
        }
    });
    if (layout == Files::Packed) writeFile(output / kResources / "archives.json", listArchives(files, output).dump(1));
    // If a run is cut short before this, the old record remains and the changed files are made
    // again.
    writeFile(recordFile, record.dump());
}

}  // namespace content
