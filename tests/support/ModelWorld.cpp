/*
 * Gives model tests a world of their own and short ways to feed it. The constructor points the
 * file paths at a fresh folder and the built content, then makes a new registry and its tables,
 * and the destructor takes this down again. Server answers go through the same dispatch as JSON
 * text parsed here, and logged errors are collected for the test to take.
 */
#include "tests/support/ModelWorld.h"

#include "Models/AnswerDispatch.h"
#include "Models/Avatar/AvatarItemDBHelper.h"
#include "Models/ModelManager.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/ShownManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Settings.h"

namespace test {

using engine::FileUtils;

ModelWorld::ModelWorld() {
    FileUtils::setDataPath(folder_.path().string() + "/");
    FileUtils::setAssetsPath((buildFolder() / "content/assets/").string());
    FileUtils::clearSearchPaths();
    // Stands in for the downloads.
    FileUtils::addSearchPath(buildFolder() / "content/server/masters");
    FileUtils::clearMissingFiles();
    engine::Settings::getInstance()->open({});
    engine::clearLoggedErrors();

    // Drops what an earlier test may have left, so that `getInstance` builds a new registry.
    ModelManager::destroyInstance();
    ModelManager::getInstance()->initTable();
    ShownManager::getInstance()->initTable();
    AvatarItemDBHelper::createAllTables();
    setServerTime(kNow);
}

// The registry goes first, then the objects waiting in the pool, then the databases. `folder_` is
// removed after this body, when the databases are closed.
ModelWorld::~ModelWorld() {
    ModelManager::destroyInstance();
    engine::drainAutoreleasePool();
    DBHelper::closeAllDatabases();
}

Variant ModelWorld::json(const std::string& text) {
    // The parser gives a map, so the text is wrapped in one; that lets a bare `5` or `[1,2]`
    // through. Text that does not parse leaves the map empty and logs an error.
    const VariantMap wrapped = JsonUtils::getMapFromJsonString("{\"value\": " + text + "}");
    if (wrapped.empty()) engine::logError("Not JSON: %s", text.c_str());
    return getValue(wrapped, "value");
}

// Numbers start at 1: a count of 3 with the entry "%1$d" gives "[1,2,3]", and a count of 0 gives
// "[]".
std::string ModelWorld::numbered(std::int64_t count, const char* entry) {
    std::string list = "[";
    for (int id = 1; id <= count; ++id) list += (id > 1 ? "," : "") + engine::format(entry, id);
    return list + "]";
}

void ModelWorld::answer(const std::string& action, const std::string& data) {
    AnswerDispatch().saveResponse({{"action", action}, {"data", json(data)}});
}

void ModelWorld::setServerTime(int time) {
    AnswerDispatch().setServerTime(time);
}

void ModelWorld::writeFile(const std::string& path, const std::string& content) {
    FileUtils::writeFile(path, content);
}

std::vector<std::string> ModelWorld::takeErrors() {
    std::vector<std::string> errors = engine::loggedErrors();
    engine::clearLoggedErrors();
    return errors;
}

}  // namespace test
