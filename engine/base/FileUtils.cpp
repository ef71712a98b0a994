/*
 * Resolves the game's relative paths against an ordered list of folders, and reads and writes
 * whole files there. The folder settings and the list of missing files share one mutex, held only
 * for brief access to them and not while contents are read or written. Reads go through
 * `fullPathForFilename`, which tries the folders from `searchFolders` in turn; writes go to a
 * temporary file that is then renamed over the target. The handler for damaged files has a mutex
 * of its own.
 */
#include "engine/base/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Folders {
    std::mutex mutex;
    std::string data = "./";
    std::string assets = "./";
    std::vector<std::string> searchPaths;
    std::string densePictures;
    float density = 1;
    // A set, so a file asked for many times is listed once.
    std::set<std::string> missing;
};

/// Never destroyed: other threads may still read files while the process exits.
Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string withSlash(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    // Fixed to the working directory of this moment, so a later change of directory does not move
    // the folder. Normalizing also drops parts such as "a/../", which lets paths be compared as
    // text.
    return withSlash(std::filesystem::absolute(folder, ignored).lexically_normal());
}

void createFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}

bool exists(const std::string& fullPath) {
    return access(fullPath.c_str(), F_OK) == 0;
}

// `Buffer` must be constructible from a size and a fill value, as `Bytes` and `std::string` are.
// Only a path that resolves to nothing is noted as missing; one that exists but cannot be read
// just gives an empty buffer.
template <class Buffer>
Buffer readWhole(const std::string& path) {
    const std::string fullPath = FileUtils::fullPathForFilename(path);
    if (fullPath.empty()) {
        FileUtils::noteMissingFile(path);
        return {};
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rbe"), std::fclose);
    struct stat status {};
    // A folder resolves like a file and can even be opened for reading, so anything but a regular
    // file is turned away here.
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return {};

    Buffer content(status.st_size, 0);
    // Asks for one item of the whole size, so a short read counts as failure and no truncated
    // content is returned. An empty file skips the read, since an item of size zero would return 0
    // and look like a failure.
    if (!content.empty() && std::fread(content.data(), content.size(), 1, file.get()) != 1) return {};
    return content;
}

// One `write` may take only part of the data, so this goes on with the rest until nothing is left.
bool writeAll(int file, std::span<const std::uint8_t> data) {
    while (!data.empty()) {
        const ssize_t written = write(file, data.data(), data.size());
        if (written < 0 && errno != EINTR) return false;
        // An interrupted call returns -1, which becomes 0 here: nothing is dropped and the same
        // bytes are tried again.
        data = data.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

void FileUtils::setDataPath(const std::string& folder) {
    {
        // The lock must end with this block: the getters below take the same mutex, which is not
        // recursive.
        const std::lock_guard lock(folders().mutex);
        folders().data = absoluteFolder(folder);
    }
    createFolder(getWritablePath());
    createFolder(getCachePath());
}

std::string FileUtils::getDataPath() {
    const std::lock_guard lock(folders().mutex);
    return folders().data;
}

std::string FileUtils::getWritablePath() {
    return getDataPath() + "files/";
}

std::string FileUtils::getCachePath() {
    return getDataPath() + "cache/";
}

void FileUtils::setAssetsPath(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().assets = absoluteFolder(folder);
}

void FileUtils::addSearchPath(const std::string& folder) {
    const std::string path = withSlash(folder);
    // An empty folder would have become "/", the root of the system. The writable folder is left
    // out because `searchFolders` puts it first anyway.
    if (folder.empty() || path == getWritablePath()) return;
    const std::lock_guard lock(folders().mutex);
    // A path added twice keeps its first place in the order.
    if (std::ranges::count(folders().searchPaths, path) == 0) folders().searchPaths.push_back(path);
}

void FileUtils::clearSearchPaths() {
    const std::lock_guard lock(folders().mutex);
    folders().searchPaths.clear();
}

void FileUtils::setDensePicturesPath(const std::string& folder, float density) {
    const std::lock_guard lock(folders().mutex);
    folders().densePictures = folder.empty() ? "" : absoluteFolder(folder);
    folders().density = density;
}

std::pair<std::string, float> FileUtils::findDensePicture(const std::string& path, float pixelScale) {
    const std::lock_guard lock(folders().mutex);
    const Folders& set = folders();
    // With a set of density 2, a screen of 1.5 pixels to the point gets nothing from it, while
    // screens of 2 or 3 do.
    if (set.densePictures.empty() || pixelScale < set.density || path.empty() || isAbsolute(path)) return {};
    const std::string fullPath = set.densePictures + path;
    return exists(fullPath) ? std::pair(fullPath, set.density) : std::pair(std::string(), 1.0f);
}

std::vector<std::string> FileUtils::searchFolders() {
    // Fetched before the lock is taken, since `getWritablePath` locks the same mutex.
    std::vector<std::string> order{getWritablePath()};
    const std::lock_guard lock(folders().mutex);
    for (const std::string& path : folders().searchPaths) {
        // Joined at each call, so a relative search path follows a later change of the assets
        // folder.
        order.push_back(isAbsolute(path) ? path : folders().assets + path);
    }
    order.push_back(folders().assets);
    return order;
}

std::string FileUtils::fullPathForFilename(const std::string& path) {
    if (path.empty()) return {};
    if (isAbsolute(path)) return exists(path) ? path : "";
    // The first hit wins, so a file in the writable folder hides the shipped one of the same
    // relative path.
    for (const std::string& folder : searchFolders()) {
        if (exists(folder + path)) return folder + path;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) {
    return !fullPathForFilename(path).empty();
}

Bytes FileUtils::getDataFromFile(const std::string& path) {
    return readWhole<Bytes>(path);
}

std::string FileUtils::getStringFromFile(const std::string& path) {
    return readWhole<std::string>(path);
}

bool FileUtils::writeFile(const std::string& path, std::span<const std::uint8_t> data) {
    const std::string target = isAbsolute(path) ? path : getWritablePath() + path;
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    createFolder(folder);

    // Lies in the target's own folder, because a rename is atomic only within one file system.
    // Readers see either the old file or the complete new one.
    std::string temporary = folder / ".writing-XXXXXX";
    // Fills in the X's within `temporary`, which from here on holds the real name.
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    const timespec now{.tv_sec = Clock::seconds(), .tv_nsec = 0};
    const timespec times[] = {now, now};
    // The times are set after the data, as writing would date the file by the system's clock
    // again.
    const bool isWritten = writeAll(file, data) && futimens(file, times) == 0;
    // `close` stands first so that the descriptor is closed even when writing failed; its own
    // failure also keeps the old file in place.
    if (close(file) == 0 && isWritten && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool FileUtils::writeFile(const std::string& path, std::string_view text) {
    return writeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::int64_t FileUtils::getModificationTime(const std::string& path) {
    struct stat status {};
    // A path that is not found resolves to an empty one, on which `stat` fails, hence the 0.
    return stat(fullPathForFilename(path).c_str(), &status) == 0 ? status.st_mtime : 0;
}

void FileUtils::noteMissingFile(const std::string& path) {
    if (path.empty()) return;
    engine::log("missing file %s", path.c_str());
    const std::lock_guard lock(folders().mutex);
    folders().missing.insert(path);
}

namespace {

struct DamagedFiles {
    std::mutex mutex;
    std::function<void(const std::string&)> handler;
};

DamagedFiles& damagedFiles() {
    static DamagedFiles instance;
    return instance;
}

}  // namespace

void FileUtils::noteDamagedFile(const std::string& path) {
    const std::string fullPath = fullPathForFilename(path);
    // A file that is gone is missing rather than damaged, so the handler is not told.
    if (fullPath.empty()) return;
    std::function<void(const std::string&)> handler;
    {
        const std::lock_guard lock(damagedFiles().mutex);
        // Copied so that it runs without the lock and may itself call `setDamagedFileHandler`. A
        // handler replaced at this moment may therefore still get this one call.
        handler = damagedFiles().handler;
    }
    if (handler) handler(fullPath);
}

void FileUtils::setDamagedFileHandler(std::function<void(const std::string& fullPath)> handler) {
    const std::lock_guard lock(damagedFiles().mutex);
    damagedFiles().handler = std::move(handler);
}

std::vector<std::string> FileUtils::getMissingFiles() {
    const std::lock_guard lock(folders().mutex);
    return {folders().missing.begin(), folders().missing.end()};
}

void FileUtils::clearMissingFiles() {
    const std::lock_guard lock(folders().mutex);
    folders().missing.clear();
}

}  // namespace engine
