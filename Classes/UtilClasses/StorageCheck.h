#pragma once

#include "UtilClasses/Prelude.h"

/// Tells the player apart a device that cannot store what the game fetched from a connection that failed: a full or
/// read-only writable folder says so, rather than passing for a failed download.
class StorageCheck {
public:
    enum class Fault { None, Full, ReadOnly, Failed };

    /// What keeps the writable folder, as it is now, from taking `bytes` more.
    static Fault check(std::uint64_t bytes = 0);
    /// For an error code of SQLite; `None` for one that has nothing to do with the disk.
    static Fault ofSQLite(int code);

    /// Stands in for the free space of the disk, so that a test can fill it; none for the disk's own.
    static void setFreeBytesForTests(std::optional<std::uint64_t> bytes);

    /// The dialog's title and message for a fault.
    static const char* titleOf(Fault fault);
    static const char* messageOf(Fault fault);
};
