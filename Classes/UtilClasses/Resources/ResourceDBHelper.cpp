/*
 * Stores in one SQLite database which version file was read last, how new the installed archives
 * of each type and chapter are, and which archives still wait. A queued archive has a row in the
 * queue and its creation time in a second table, tied together by the URL alone. Once it is
 * extracted, that time becomes the type's timestamp and both rows are removed. The tables must
 * exist before the other methods are used.
 */
#include "UtilClasses/Resources/ResourceDBHelper.h"

#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"

// "Mater" is how installed databases spell three of their tables.

namespace {

VariantList execute(const std::string& sql, const VariantList& values = {}) {
    return DBHelper::executeSQL(ResourceDBHelper::kDatabaseName, sql, values);
}

/// The only column of the first row; null without one.
Variant selectValue(const std::string& sql, const VariantList& values = {}) {
    // The row is a map, so with several columns `begin()` would follow the map's order and not the
    // order of the select. The null for a missing row is what the getters below turn into 0 or an
    // empty string.
    const VariantList rows = execute(sql, values);
    return rows.empty() || rows.front().asMap().empty() ? Variant() : rows.front().asMap().begin()->second;
}

// For `Tutorial`, whose value is 1, this reads "json/download/download_1.json" and collects the
// "type" of each entry in its "download_list".
std::set<std::string> typesOfSelection(DownloadType downloadType) {
    const VariantMap file =
        JsonUtils::getMapFromFilePath(engine::format("json/download/download_%d.json", static_cast<int>(downloadType)));
    std::set<std::string> types;
    for (const Variant& entry : getList(file, "download_list")) types.insert(getString(entry.asMap(), "type"));
    return types;
}

}  // namespace

void ResourceDBHelper::createTable() {
    createMasterInfoTable();
    createMasterLastUpdateTable();
    createMasterStoryLastUpdateTable();
    createMasterDownloadQue();
    createMasterCreateTime();
}

void ResourceDBHelper::createMasterInfoTable() {
    execute(
        "create table if not exists MaterModelInfo (id integer primary key, resource_url text, resource_hash text)");
    // `updateUrlAndHash` only updates, so row 1 has to exist for it to have any effect. On later
    // runs the insert is ignored, which keeps the stored URL and hash.
    execute("insert or ignore into MaterModelInfo (id) values (1)");
}

void ResourceDBHelper::createMasterLastUpdateTable() {
    execute("create table if not exists MaterModelLastUpdate (type text primary key, timestamp integer)");
}

void ResourceDBHelper::createMasterStoryLastUpdateTable() {
    execute("create table if not exists MaterModelStoryLastUpdate (chapter_id integer, timestamp integer)");
}

void ResourceDBHelper::createMasterDownloadQue() {
    // The growing id records the order of insertion, by which the queue is worked off. The URL is
    // not unique: adding one twice makes two rows.
    execute(
        "create table if not exists MasterModelDownloadQue "
        "(id integer primary key autoincrement, type text, url text, hash text, size integer)");
}

void ResourceDBHelper::createMasterCreateTime() {
    execute(
        "create table if not exists MasterModelCreateTime "
        "(id integer primary key autoincrement, url text, created_at integer)");
}

bool ResourceDBHelper::isCreateTimeTable() {
    const auto count =
        selectValue("select count(*) from sqlite_master where type = 'table' and name = ?", {"MasterModelCreateTime"});
    return count.asInt() > 0;
}

std::string ResourceDBHelper::getLastUpdateHash() {
    return selectValue("select resource_hash from MaterModelInfo where id = 1").asString();
}

void ResourceDBHelper::updateUrlAndHash(const std::string& url, const std::string& hash) {
    execute("update MaterModelInfo set resource_url = ?, resource_hash = ? where id = 1", {url, hash});
}

int ResourceDBHelper::getTimeByType(const std::string& type) {
    return selectValue("select timestamp from MaterModelLastUpdate where type = ?", {type}).asInt();
}

void ResourceDBHelper::updateTimeByType(const std::string& type, int timestamp) {
    // The type is the primary key, so the new time takes the place of the old one.
    execute("insert or replace into MaterModelLastUpdate (type, timestamp) values (?, ?)", {type, timestamp});
}

int ResourceDBHelper::getTimeByChapterId(int chapterId) {
    // Should a chapter have several rows, the oldest time counts: of 100 and 200 it returns 100,
    // so that rather too much is taken as new than too little.
    return selectValue("select timestamp from MaterModelStoryLastUpdate where chapter_id = ? order by timestamp",
                       {chapterId})
        .asInt();
}

void ResourceDBHelper::updateTimeByChapterId(int chapterId, int timestamp) {
    // `chapter_id` has no unique key, so an insert alone would leave the old row, whose earlier
    // time `getTimeByChapterId` would go on returning.
    execute("delete from MaterModelStoryLastUpdate where chapter_id = ?", {chapterId});
    execute("insert into MaterModelStoryLastUpdate (chapter_id, timestamp) values (?, ?)", {chapterId, timestamp});
}

void ResourceDBHelper::addDownloadQue(const std::string& type, const std::string& url, const std::string& hash,
                                      int size) {
    execute("insert into MasterModelDownloadQue (type, url, hash, size) values (?, ?, ?, ?)", {type, url, hash, size});
}

VariantList ResourceDBHelper::getDownloadQue(DownloadType downloadType) {
    VariantList rows = execute("select url, type, hash, size from MasterModelDownloadQue order by id");
    // `All` needs no selection file, and an empty queue saves reading one.
    if (!rows.empty() && (downloadType == DownloadType::Tutorial || downloadType == DownloadType::AfterTutorial)) {
        const auto types = typesOfSelection(downloadType);
        // Erasing keeps the order by id: of rows typed a, b, a, a selection of a alone leaves the
        // first and the third.
        std::erase_if(rows, [&](const Variant& row) { return !types.contains(getString(row.asMap(), "type")); });
    }
    return rows;
}

int ResourceDBHelper::getCountDownloadQue(DownloadType downloadType) {
    // Counts the filtered rows, since the selection is made outside SQL; the result thus agrees
    // with what `getDownloadQue` returns.
    return static_cast<int>(getDownloadQue(downloadType).size());
}

std::string ResourceDBHelper::getTypeFromDownloadUrl(const std::string& url) {
    return selectValue("select type from MasterModelDownloadQue where url = ? order by id", {url}).asString();
}

void ResourceDBHelper::removeDownloadQue(const std::string& url) {
    // Removes every row with this URL, duplicates included.
    execute("delete from MasterModelDownloadQue where url = ?", {url});
}

void ResourceDBHelper::removeAllDownloadQue() {
    execute("delete from MasterModelDownloadQue");
}

void ResourceDBHelper::addCreateTime(const std::string& url, int createdAt) {
    execute("insert into MasterModelCreateTime (url, created_at) values (?, ?)", {url, createdAt});
}

int ResourceDBHelper::getCreateTime(const std::string& url) {
    // Gives 0 when the URL has no row, which `QueueDownload` takes as a sign to leave the type's
    // timestamp alone.
    return selectValue("select created_at from MasterModelCreateTime where url = ? order by id", {url}).asInt();
}

void ResourceDBHelper::removeCreateTime(const std::string& url) {
    execute("delete from MasterModelCreateTime where url = ?", {url});
}

void ResourceDBHelper::removeAllCreateTime() {
    // To be emptied along with the queue: a leftover row would win over a newer one for the same
    // URL, as `getCreateTime` takes the oldest.
    execute("delete from MasterModelCreateTime");
}
