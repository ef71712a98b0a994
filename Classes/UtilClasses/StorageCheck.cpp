#include "UtilClasses/StorageCheck.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>

#include "UtilClasses/CommonUtility.h"

namespace {

/// Room for the databases and the version file, besides whatever is being written.
constexpr std::uint64_t kMarginBytes = 1 << 20;

std::optional<std::uint64_t> freeBytesForTests;

/// Whether a file can be made in the folder: a read-only mount, or a folder whose permissions forbid it.
bool isWritable(const std::string& folder) {
    const std::string probe = folder + ".storage-check";
    FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) return errno == ENOSPC || errno == EDQUOT;
    std::fclose(file);
    std::remove(probe.c_str());
    return true;
}

}  // namespace

StorageCheck::Fault StorageCheck::check(std::uint64_t bytes) {
    const std::string folder = CommonUtility::getWritablePath();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return Fault::Failed;
    if ((disk.f_flag & ST_RDONLY) || !isWritable(folder)) return Fault::ReadOnly;
    const std::uint64_t free = freeBytesForTests.value_or(static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize);
    return free < bytes + kMarginBytes ? Fault::Full : Fault::None;
}

StorageCheck::Fault StorageCheck::ofSQLite(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL: return Fault::Full;
        case SQLITE_READONLY: return Fault::ReadOnly;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            // SQLite does not always say why a file could not be written; the folder does.
            const Fault found = check();
            return found == Fault::None ? Fault::Failed : found;
        }
        default: return Fault::None;
    }
}

void StorageCheck::setFreeBytesForTests(std::optional<std::uint64_t> bytes) {
    freeBytesForTests = bytes;
}

const char* StorageCheck::titleOf(Fault fault) {
    return fault == Fault::Full ? "空き容量が足りません" : "データを保存できません";
}

const char* StorageCheck::messageOf(Fault fault) {
    switch (fault) {
        case Fault::Full:
            return "端末の空き容量が足りないため\nデータを保存できませんでした。\n空きを作ってから再度お試し下さい";
        case Fault::ReadOnly: return "データの保存先に書き込めませんでした。\n端末の設定をご確認の上\n再度お試し下さい";
        default: return "データを保存できませんでした。\n再度お試し下さい";
    }
}
