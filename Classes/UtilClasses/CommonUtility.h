#pragma once

#include <span>

#include "UtilClasses/Prelude.h"
#include "engine/base/FileUtils.h"

/// The small helpers that every part of the game uses. Times are seconds since 1970, and dates are local.
class CommonUtility {
public:
    enum class DateFormat {
        YearMonthDayDotted = 0,   ///< 2015.3.1
        YearMonthDay = 1,         ///< 2015/3/1
        MonthDay = 2,             ///< 3/1
        MonthDayTime = 3,         ///< 3/1 9:05
        MonthDayWeekdayTime = 4,  ///< 3/1(日) 9:05
        YearMonthDayTime = 5,     ///< 2015/3/1 9:05
        Digits = 6,               ///< 201503010905
        SecondsAgo = 7,
        MinutesAgo = 8,
        HoursAgo = 9,
    };

    /// What the levels above do on this class's behalf; the launch hook supplies them.
    struct Hooks {
        std::function<void(const std::string& text)> showPrompt;
        /// Deletes the API database and creates its tables again.
        std::function<void()> initApiTables;
        /// Makes ahead what `initApiTables` writes.
        std::function<void()> prepareApiTables;
    };
    static void setHooks(Hooks hooks);

    // The device and the app.
    static std::string getUUID();
    /// The device's advertising id, which this game never reads: always empty.
    static std::string getAdvertisingID() { return {}; }
    static void resetCacheUUID();
    static std::string getAppVersion();
    static std::string getPlatform() { return "Google"; }
    static std::string getDeviceName();
    static std::string getOSVersion();
    static int getClientTime();
    static void openURLWithBrowser(const std::string& url);
    static void showAppListView();
    /// Also tells the player so.
    static void copyToClipboard(const std::string& text);

    // Files. Folder paths end in a slash.
    static std::string getWritablePath();
    static std::string getCachePath();
    /// For the owner only. True also when it is there already.
    static bool createDirectory(const std::string& path);
    static bool deleteFile(const std::string& path);
    /// Empties the folder, which itself stays.
    static bool deleteFileInDirectory(const std::string& directory);
    static std::string getFileNameFromPath(const std::string& path);
    /// Throws away every download and database, and creates the databases again, empty.
    static void clearCache();
    /// Makes ahead the empty databases that `clearCache` writes, so that the clear itself is short.
    static void prepareToClearCache();
    static void clearApiCache();

    // Dates. The "ago" formats count from `reference`, the earlier moment.
    static std::string getDateFromTimestamp(int time, DateFormat format, int reference = 0);
    static std::string convertTimeFromInt(int seconds);
    static bool isSameDay(int a, int b);
    /// Both ends count, and an end of 0 never comes.
    static bool isAvailable(int now, int start, int end) { return start <= now && (end == 0 || now <= end); }

    // Text.
    /// Drops empty pieces. After `limit` pieces the rest stays whole.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter, int limit = -1);
    static std::string getReplaceString(std::string text, const std::string& from, const std::string& to);
    /// From "RRGGBB"; the empty text gives light brown.
    static Color4B getColor4B(const std::string& hex);
    static std::string getRandomString(int length);
    static std::string encodeBase64(std::span<const std::uint8_t> data);

    // AES-CBC with PKCS#7 padding. An initialisation vector of fewer than 16 characters stands for zeros.
    static std::string encryptToBase64ByAES(const std::string& key, const std::string& iv, std::string_view data);
    /// Empty when the length is not a multiple of 16. A padding that is not valid is left on.
    static engine::Bytes decryptByAES(const std::string& key, const std::string& iv,
                                      std::span<const std::uint8_t> data);
};
