#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds, reads and writes the game's files. A relative path is looked for in the writable folder, then along the
/// search paths, then among the shipped files. Folder paths end in a slash. Thread-safe.
class FileUtils {
public:
    /// Lays out the player's data under `folder` (the settings, "files/" and "cache/"), creating what is missing.
    static void setDataPath(const std::string& folder);
    /// Holds the settings store, out of reach of whatever wipes the writable folder.
    static std::string getDataPath();
    static std::string getWritablePath();
    static std::string getCachePath();

    /// The folder of the shipped files.
    static void setAssetsPath(const std::string& folder);
    /// A relative `folder` lies among the shipped files.
    static void addSearchPath(const std::string& folder);
    static void clearSearchPaths();

    /// A second set of the shipped and downloaded pictures, drawn at `density` pixels to the point and kept under the
    /// same relative paths, for screens at least that dense.
    static void setDensePicturesPath(const std::string& folder, float density);
    /// The file of that set that stands for the relative `path` on a screen of `pixelScale` pixels to the point, and
    /// its density; an empty path when the screen is less dense or the set lacks the picture.
    static std::pair<std::string, float> findDensePicture(const std::string& path, float pixelScale);

    /// Where a relative path is looked for, in that order.
    static std::vector<std::string> searchFolders();
    /// Empty when there is no such file or folder.
    static std::string fullPathForFilename(const std::string& path);
    /// True for folders too.
    static bool isFileExist(const std::string& path);

    /// The whole file; empty when it cannot be read. A file that is not there is noted for `getMissingFiles`.
    static Bytes getDataFromFile(const std::string& path);
    static std::string getStringFromFile(const std::string& path);

    /// Replaces the file atomically and dates it by the engine's clock. A relative path lies in the writable folder.
    /// Missing folders are created.
    static bool writeFile(const std::string& path, std::span<const std::uint8_t> data);
    static bool writeFile(const std::string& path, std::string_view text);
    /// When the file was last written, in seconds since 1970; 0 when it is not there.
    static std::int64_t getModificationTime(const std::string& path);

    static void noteMissingFile(const std::string& path);
    static std::vector<std::string> getMissingFiles();
    static void clearMissingFiles();

    /// Tells the handler, on the thread that found it, of a file that is there but cannot be read as what it should
    /// be, by its full path: the game fetches a damaged download again. Any thread.
    static void noteDamagedFile(const std::string& path);
    static void setDamagedFileHandler(std::function<void(const std::string& fullPath)> handler);
};

}  // namespace engine
