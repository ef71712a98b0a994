#pragma once

#include "UtilClasses/Prelude.h"
#include "UtilClasses/Resources/DownloadType.h"

/// The database that remembers which resources are installed and which are still to be downloaded.
class ResourceDBHelper {
public:
    static constexpr char kDatabaseName[] = "RevudaVezoruMasterManage.db";

    /// Creates whatever is missing, and keeps every row.
    static void createTable();
    /// False for a database of an earlier version of the app.
    static bool isCreateTimeTable();
    static void createMasterCreateTime();

    // The version file that was read last.
    static std::string getLastUpdateHash();
    static void updateUrlAndHash(const std::string& url, const std::string& hash);

    // The creation time of the archive extracted last; 0 for none.
    static int getTimeByType(const std::string& type);
    static void updateTimeByType(const std::string& type, int timestamp);
    static int getTimeByChapterId(int chapterId);
    static void updateTimeByChapterId(int chapterId, int timestamp);

    static void addDownloadQue(const std::string& type, const std::string& url, const std::string& hash, int size);
    /// Rows of "url", "type", "hash" and "size", oldest first. A selection whose file is missing selects nothing.
    static VariantList getDownloadQue(DownloadType downloadType);
    static int getCountDownloadQue(DownloadType downloadType);
    static std::string getTypeFromDownloadUrl(const std::string& url);
    static void removeDownloadQue(const std::string& url);
    static void removeAllDownloadQue();

    // The creation times of queued archives.
    static void addCreateTime(const std::string& url, int createdAt);
    static int getCreateTime(const std::string& url);
    static void removeCreateTime(const std::string& url);
    static void removeAllCreateTime();

private:
    static void createMasterInfoTable();
    static void createMasterLastUpdateTable();
    static void createMasterStoryLastUpdateTable();
    static void createMasterDownloadQue();
};
