/*
 * Unpacks an archive in two stages: its entries are written into a folder beside it, then moved
 * into the destination one by one, and the archive is deleted last. The callback form of `unzip`
 * only reports what the static one returns. Below that, `extractAll` walks the entries,
 * `extractEntry` vets each name and `copyEntry` writes the bytes. They share one byte budget, so
 * the limit holds for the archive as a whole rather than for each file. A failure at any depth
 * comes back up as false and ends the work.
 */
#include "UtilClasses/Resources/ZipClient.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"

namespace {

using Archive = std::unique_ptr<void, int (*)(unzFile)>;

constexpr std::size_t kCopyBufferBytes = 2048;
constexpr std::size_t kLongestName = 1024;

// Gives false whatever it logs, so that a caller can write `return refuse(...)` or `done ||
// refuse(...)`.
bool refuse(const char* reason, const std::string& subject = {}) {
    Print::log("ZipClient::unzip / %s %s", reason, subject.c_str());
    return false;
}

/// minizip cannot open an archive that is nothing but its closing record.
bool isEmptyArchive(const std::string& zipPath) {
    const std::string empty = std::string("PK\5\6").append(18, '\0');
    // Filled with spaces, so a missing file or one shorter than these 22 bytes cannot match.
    std::string start(empty.size(), ' ');
    std::ifstream(zipPath, std::ios::binary).read(start.data(), start.size());
    return start == empty;
}

/// Creates `destDir` and every folder that `name` passes through.
bool createFolders(const std::string& destDir, const std::string& name) {
    const std::string path = destDir + "/" + name;
    // Begins at the slash that joins the two, so `destDir` itself is made first. For "a/b.txt" in
    // "d" this makes "d" and "d/a"; the last piece is made only when a slash follows it.
    for (auto slash = destDir.size(); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!CommonUtility::createDirectory(path.substr(0, slash))) return false;
    }
    return true;
}

bool copyEntry(unzFile archive, const std::string& target, std::uint64_t& bytesLeft) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return refuse("ファイルが開けませんでした:", target);
    std::ofstream file(target, std::ios::binary);
    if (!file) return refuse("書き込み先のファイルを開けませんでした", target);

    char buffer[kCopyBufferBytes];
    int result = 0;
    while ((result = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) {
        // Counts the bytes really unpacked, not the size that the archive states. Compared before
        // the subtraction, which would wrap around below zero.
        if (static_cast<std::uint64_t>(result) > bytesLeft) {
            unzCloseCurrentFile(archive);
            return refuse("zipファイルが大きすぎます", target);
        }
        bytesLeft -= result;
        file.write(buffer, result);
    }
    // Closing the entry compares its checksum.
    if (result == 0) result = unzCloseCurrentFile(archive);
    // A negative result of reading skips the close above and is reported here as it is.
    if (result != UNZ_OK) {
        return refuse("zipファイルを開けませんでした", engine::format("%s, エラーコード %d", target.c_str(), result));
    }
    // Closing writes out what is still buffered, so a disk that fills up at the very end still
    // shows in `good()`.
    file.close();
    return file.good();
}

bool extractEntry(unzFile archive, const std::string& destDir, std::uint64_t& bytesLeft) {
    char buffer[kLongestName + 1] = {};
    unz_file_info info;
    // The buffer is one byte longer than the length passed, so a name of exactly 1024 bytes still
    // ends in a zero. A longer one would arrive cut short, and is refused.
    if (unzGetCurrentFileInfo(archive, &info, buffer, kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kLongestName) {
        return refuse("ファイルを読み込めませんでした");
    }
    const std::string name = buffer;
    if (!ZipClient::staysInside(name)) return refuse("フォルダの外には解凍できません", name);
    if (name.ends_with('/')) return createFolders(destDir, name) || refuse("ディレクトリを作れませんでした", name);
    if (!createFolders(destDir, name)) return refuse("ディレクトリを作成できませんでした", name);

    return copyEntry(archive, destDir + "/" + name, bytesLeft);
}

bool extractAll(const std::string& zipPath, const std::string& destDir, std::uint64_t bytesLeft) {
    const Archive archive(unzOpen(zipPath.c_str()), unzClose);
    unz_global_info info;
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) {
        return isEmptyArchive(zipPath) || refuse("zipの情報を読み込めませんでした", zipPath);
    }
    if (info.number_entry > ZipClient::kMostEntries) return refuse("zipファイルが大きすぎます", zipPath);
    for (uLong index = 0; index < info.number_entry; ++index) {
        // Opening the archive already stands on its first entry, so the step forward is needed
        // only from the second on.
        if (index > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) {
            return refuse("次のファイルを読み込むことができませんでした");
        }
        if (!extractEntry(archive.get(), destDir, bytesLeft)) return false;
    }
    return true;
}

}  // namespace

void ZipClient::unzip(const std::string& zipPath, const std::string& destDir, const Callback& callback) {
    const bool isExtracted = unzip(zipPath, destDir);
    if (callback) callback(this, isExtracted ? UnzipStatus::Success : UnzipStatus::Failed);
}

namespace {

/// Moves what was unpacked into `destDir`, a file at a time: the game may be reading an old file meanwhile, and each
/// new one takes its place whole.
bool moveAll(const std::filesystem::path& unpacked, const std::filesystem::path& destDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    // An archive without entries never made the folder; there is nothing to move, and that is a
    // success.
    if (!fs::exists(unpacked, error)) return true;
    for (auto entry = fs::recursive_directory_iterator(unpacked, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path target = destDir / fs::relative(entry->path(), unpacked, error);
        if (error) break;
        // The iterator gives a folder before what is in it, so a file's folder exists by the time
        // the file is moved.
        if (entry->is_directory(error)) {
            fs::create_directories(target, error);
        } else {
            fs::rename(entry->path(), target, error);
        }
    }
    return !error || refuse("解凍したファイルを置けませんでした", error.message());
}

}  // namespace

bool ZipClient::unzip(const std::string& zipPath, const std::string& destDir, std::uint64_t mostBytes) {
    // Beside the archive, on the same device, so that what is unpacked moves into place without being copied.
    const std::string unpacked = zipPath + ".unpacked";
    std::error_code ignored;
    // Leftovers of an interrupted run would otherwise be moved into `destDir` along with the new
    // files.
    std::filesystem::remove_all(unpacked, ignored);
    const bool isExtracted = extractAll(zipPath, unpacked, std::min(mostBytes, kMostUnpackedBytes)) &&
                             CommonUtility::createDirectory(destDir) && moveAll(unpacked, destDir);
    std::filesystem::remove_all(unpacked, ignored);
    return isExtracted && CommonUtility::deleteFile(zipPath);
}

bool ZipClient::staysInside(const std::string& path) {
    // With a slash put at both ends, "..", "../a" and "a/.." all contain "/../", while a name such
    // as "a..b" does not.
    return !path.empty() && !path.starts_with('/') && path.find('\0') == std::string::npos &&
           ("/" + path + "/").find("/../") == std::string::npos;
}

bool ZipClient::isPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        // `isalnum` is undefined for negative values, which a plain `char` above 0x7F may have.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}
