#include "UtilClasses/Resources/ResourceDownloadClient.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "BuildSettings.h"
#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/Resources/ChapterDownload.h"
#include "UtilClasses/Resources/DownloadClient.h"
#include "UtilClasses/Resources/QueueDownload.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "UtilClasses/Resources/ResourceRequests.h"
#include "UtilClasses/Resources/ZipClient.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Json.h"
#include "engine/scene/Director.h"

namespace {

constexpr char kVersionFile[] = "version.json";
/// A download takes the version file's place only once it has proved readable.
constexpr char kIncomingVersionFile[] = "version.json.new";
/// The game's lists a few hundred archives in some tens of kilobytes.
constexpr std::uint64_t kMostVersionFileBytes = 4 << 20;

std::map<std::string, std::function<void()>> extractedHooks;

std::optional<VariantMap> parseVersionFile(const engine::Bytes& bytes) {
    const auto plain = CommonUtility::decryptByAES(settings::kResourceKey, settings::kResourceIv, bytes);
    const std::string text(plain.begin(), plain.end());
    const auto versions = engine::parseJson(text);
    if (!versions || !versions->isMap()) return std::nullopt;
    LOG("バージョン管理ファイル: %s", text.c_str());
    return versions->asMap();
}

std::optional<VariantMap> readVersionFile(const std::string& path) {
    if (!engine::FileUtils::isFileExist(path)) return std::nullopt;
    return parseVersionFile(engine::FileUtils::getDataFromFile(path));
}

/// The version file as it was last read: its bytes, which tell whether the file is still the same, and what they say.
struct ReadVersions {
    std::mutex mutex;
    std::optional<engine::Bytes> bytes;
    std::shared_ptr<const VariantMap> versions;
};

ReadVersions& lastRead() {
    static ReadVersions instance;
    return instance;
}

std::optional<engine::Bytes> versionFileBytes() {
    if (!engine::FileUtils::isFileExist(kVersionFile)) return std::nullopt;
    return engine::FileUtils::getDataFromFile(kVersionFile);
}

/// What the bytes say, as they were last read if they are the same.
std::shared_ptr<const VariantMap> versionsIn(std::optional<engine::Bytes> bytes) {
    ReadVersions& read = lastRead();
    {
        const std::lock_guard lock(read.mutex);
        if (read.versions && read.bytes == bytes) return read.versions;
    }
    auto versions =
        std::make_shared<const VariantMap>(bytes ? parseVersionFile(*bytes).value_or(VariantMap()) : VariantMap());
    const std::lock_guard lock(read.mutex);
    read.bytes = std::move(bytes);
    read.versions = versions;
    return versions;
}

/// Makes the downloaded file, which reads as `versions`, the version file, and queues what it has that is new.
bool adoptVersionFile(const std::string& path, const VariantMap& versions) {
    const std::string finalPath = CommonUtility::getWritablePath() + kVersionFile;
    if (std::rename(path.c_str(), finalPath.c_str()) != 0) return false;
    const DBHelper::Transaction transaction(ResourceDBHelper::kDatabaseName);
    ResourceDBHelper::removeAllDownloadQue();
    ResourceDBHelper::removeAllCreateTime();
    ResourceDownloadClient::addDownloadQueByInfo(versions);
    return true;
}

/// The types whose archives have been fetched again in this run because a file of theirs was damaged: once a launch,
/// so that an archive that comes damaged again is not fetched over and over.
std::set<std::string> refetchedTypes;

/// Main thread.
void refetchArchivesOf(const std::string& fullPath) {
    const std::string root = CommonUtility::getWritablePath();
    if (!fullPath.starts_with(root)) return;
    const std::string inside = fullPath.substr(root.size());
    const std::string type = inside.substr(0, inside.find('/'));
    if (type.size() == inside.size() || !ZipClient::isPlainName(type)) return;
    const auto versions = ResourceDownloadClient::getVersionFileMap();
    const auto listed = versions->find(type);
    if (listed == versions->end() || !listed->second.isList()) return;
    const VariantList entries = ResourceDownloadClient::getDownloadResourceInfoList(0, listed->second.asList());
    if (entries.empty() || !refetchedTypes.insert(type).second) return;

    LOG("ダウンロードしたファイルを読み込めませんでした。もう一度ダウンロードします: %s", fullPath.c_str());
    std::remove(fullPath.c_str());
    {
        const DBHelper::Transaction transaction(ResourceDBHelper::kDatabaseName);
        // From the type's first archive on, also when a new version file rebuilds the queue meanwhile.
        ResourceDBHelper::updateTimeByType(type, 0);
        std::set<std::string> queued;
        for (const Variant& row : ResourceDBHelper::getDownloadQue(DownloadType::All))
            queued.insert(getString(row.asMap(), "url"));
        for (const Variant& entry : entries) {
            const VariantMap& archive = entry.asMap();
            const std::string url = getString(archive, "zip_url");
            if (queued.contains(url)) continue;
            ResourceDBHelper::addDownloadQue(type, url, getString(archive, "zip_hash"), getInt(archive, "zip_size"));
            ResourceDBHelper::addCreateTime(url, getInt(archive, "zip_created_at"));
        }
    }
    auto* client = ResourceDownloadClient::create();
    client->setIsRetry(false);
    client->download(nullptr, ResourceDownloadClient::ThreadType::Network, DownloadType::All);
}

/// The dialog after a version file that could not be fetched. Its retry asks the game server where the version file
/// is now, since the address that failed may be gone for good, and the server's answer fetches it.
void askWhereTheVersionFileIs(KRTHttpClientApi::krtHttpClientApiCallback callback) {
    ArchiveDownload::showFailureDialog([callback] {
        const auto didAnswer = [callback](KRTHttpClientApi::UpdateType type, RequestError* error) {
            if (type == KRTHttpClientApi::UpdateType::Failed) return askWhereTheVersionFileIs(callback);
            if (callback) callback(type, error);
        };
        KRTHttpClientApi::create()->post(VariantList(1, requests::top()), didAnswer, false);
    });
}

}  // namespace

void ResourceDownloadClient::fetchDamagedAgain(const std::string& fullPath) {
    engine::Director::getInstance()->getScheduler()->post([fullPath] { refetchArchivesOf(fullPath); });
}

void ResourceDownloadClient::setExtractedHook(const std::string& type, std::function<void()> hook) {
    extractedHooks[type] = std::move(hook);
}

void ResourceDownloadClient::runExtractedHook(const std::string& type) {
    if (const auto hook = extractedHooks.find(type); hook != extractedHooks.end() && hook->second) hook->second();
}

void ResourceDownloadClient::createTable() {
    ResourceDBHelper::createTable();
}

void ResourceDownloadClient::initTable() {
    DBHelper::createAfresh(ResourceDBHelper::kDatabaseName, ResourceDBHelper::createTable);
}

void ResourceDownloadClient::prepareInitTable() {
    DBHelper::prepareAfresh(ResourceDBHelper::kDatabaseName, ResourceDBHelper::createTable);
}

std::string ResourceDownloadClient::getLatestHash() {
    return ResourceDBHelper::getLastUpdateHash();
}

bool ResourceDownloadClient::isExistsDownloadQue(DownloadType downloadType) {
    return ResourceDBHelper::getCountDownloadQue(downloadType) > 0;
}

int ResourceDownloadClient::getDownloadSize(DownloadType downloadType) {
    std::int64_t total = 0;
    for (const Variant& row : ResourceDBHelper::getDownloadQue(downloadType)) total += getInt(row.asMap(), "size");
    return Variant(total).asInt();
}

void ResourceDownloadClient::createDownloadQueFromUrl(const std::string& url, const std::string& hash,
                                                      KRTHttpClientApi::krtHttpClientApiCallback callback) {
    if (url.empty()) LOG_ERROR("リソースのURLを取得できませんでした / %s", hash.c_str());
    // The network thread writes the file, reads and deciphers it; the main thread does the bookkeeping.
    const auto didDownload = [url, hash, callback](DownloadClient* downloader, RequestError* error) {
        std::optional<VariantMap> versions = error ? std::nullopt : readVersionFile(downloader->getFilePath());
        const auto adopt = [url, hash, callback, downloader = RefPtr(downloader), versions = std::move(versions)] {
            if (!versions || !adoptVersionFile(downloader->getFilePath(), *versions)) {
                Print::log("リソースバージョン管理ファイルのダウンロードに失敗しました: %s", url.c_str());
                return askWhereTheVersionFileIs(callback);
            }
            ResourceDBHelper::updateUrlAndHash(url, hash);
            if (callback) callback(KRTHttpClientApi::UpdateType::ResourcesChanged, nullptr);
        };
        engine::Director::getInstance()->getScheduler()->post(adopt);
    };
    auto* downloader = DownloadClient::create();
    downloader->setCreateFileName(kIncomingVersionFile);
    downloader->setMostBytes(kMostVersionFileBytes);
    downloader->start(url, didDownload, ThreadType::Network);
}

std::shared_ptr<const VariantMap> ResourceDownloadClient::getVersionFileMap() {
    // Deciphering and parsing the file cost far more than reading it, and a story's ticket asks for it several times.
    return versionsIn(versionFileBytes());
}

void ResourceDownloadClient::readVersionFileAhead() {
    static engine::BackgroundQueue reader;
    reader.add([] { versionsIn(versionFileBytes()); });
}

void ResourceDownloadClient::addDownloadQueByInfo(const VariantMap& versions) {
    for (const auto& [type, entries] : versions) {
        if (type == "story" || type == "otherstory") continue;
        if (!ZipClient::isPlainName(type)) {
            LOG_ERROR("フォルダの外には解凍できません: %s", type.c_str());
            continue;
        }
        for (const Variant& entry :
             getDownloadResourceInfoList(ResourceDBHelper::getTimeByType(type), entries.asList())) {
            const VariantMap& archive = entry.asMap();
            const std::string url = getString(archive, "zip_url");
            ResourceDBHelper::addDownloadQue(type, url, getString(archive, "zip_hash"), getInt(archive, "zip_size"));
            ResourceDBHelper::addCreateTime(url, getInt(archive, "zip_created_at"));
        }
    }
}

VariantList ResourceDownloadClient::getDownloadResourceInfoList(int lastUpdate, const VariantList& entries) {
    VariantList newer;
    std::ranges::copy_if(entries, std::back_inserter(newer),
                         [&](const Variant& entry) { return getInt(entry.asMap(), "zip_created_at") > lastUpdate; });
    return newer;
}

void ResourceDownloadClient::recreateDownloadQue(KRTHttpClientApi::krtHttpClientApiCallback callback) {
    // The hash goes first: an empty queue under a current hash would mean that everything is installed.
    ResourceDBHelper::updateUrlAndHash("", "");
    ResourceDBHelper::removeAllDownloadQue();
    ResourceDBHelper::removeAllCreateTime();
    KRTHttpClientApi::create()->post(VariantList(1, requests::top()), std::move(callback), false);
}

void ResourceDownloadClient::download(didFinishDownloadCallback finishCallback, ThreadType threadType,
                                      DownloadType downloadType) {
    engine::make<QueueDownload>(this, std::move(finishCallback), threadType, downloadType)->processDownload();
}

void ResourceDownloadClient::downloadChapter(StoryType storyType, std::vector<int> chapterIds,
                                             didFinishDownloadCallback finishCallback, ThreadType threadType) {
    engine::make<ChapterDownload>(this, std::move(finishCallback), threadType, storyType, std::move(chapterIds))
        ->processDownload();
}
