/*
 * Loads the scenes of one ticket from its JSON file into a map by scene id, then tracks which
 * scene is current and which came before it. The script has to be parsed first, since until then
 * each lookup finds nothing. updateCurrentSceneID shifts the two ids and logs the scene just left;
 * clearUnusedResource compares the same two ids, so it belongs after that move.
 */
#include "Models/Story/StoryModelManager.h"

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "UtilClasses/UserConfig.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"

// Chapter 3 and ticket 12 lead to "story/3/json/12.json". Any other story type is logged and
// leaves the folder empty.
StoryModelManager::StoryModelManager(int chapterId, int ticketId, StoryType storyType, bool storesBackLog)
    : ticketId_(ticketId), storesBackLog_(storesBackLog) {
    if (storyType == StoryType::Main || storyType == StoryType::Other || storyType == StoryType::Replay) {
        chapterFolder_ = engine::format("story/%d", chapterId);
    } else {
        Print::error("予想外のストーリータイプ");
    }
}

std::string StoryModelManager::getJsonFile() const {
    return engine::format("%s/json/%d.json", chapterFolder_.c_str(), ticketId_);
}

bool StoryModelManager::parseJsonAndCheckHash() {
    const std::string path = getJsonFile();
    if (!engine::FileUtils::isFileExist(path)) {
        Print::error("jsonファイル %s が存在していません", path.c_str());
        return false;
    }
    const VariantMap script = JsonUtils::getMapFromFilePath(path);
    const VariantList& entries = getList(getMap(script, "tickets"), "scenes");
    for (StorySceneModel* scene : recordsFrom<StorySceneModel>(entries, chapterFolder_ + "/thumbnail")) {
        // The end's id must stay out of the map, or looking up the end would find a scene.
        if (scene->getSceneID() == StorySceneModel::kEnd) continue;
        // The map has no order, so the first scene of the script is noted here. If an id comes
        // twice, the later entry replaces the earlier one.
        if (scenes_.empty()) firstSceneId_ = scene->getSceneID();
        scenes_[scene->getSceneID()] = scene;
    }
    if (scenes_.empty()) Print::error("シーンの情報がありませんでした / ファイル: %s", path.c_str());
    return !scenes_.empty();
}

void StoryModelManager::updateCurrentSceneID(int id) {
    // The exchange puts the scene being left into previousSceneId_ before the back-log is written
    // from it. On the first move that is kEnd, which names no scene, so nothing is logged.
    previousSceneId_ = std::exchange(currentSceneId_, id);
    updateScriptRead();
}

void StoryModelManager::updateScriptRead() {
    const StorySceneModel* scene = recordAt(scenes_, previousSceneId_);
    if (!scene || scene->getStoryText().empty()) return;
    std::string history = getHistoryScript();
    if (!scene->getSpeaker().empty()) history += scene->getSpeaker() + ":";
    setHistoryScript(history + scene->getStoryText() + "<>");
}

void StoryModelManager::resetScriptRead() {
    setHistoryScript("");
}

// Reads from the same place that setHistoryScript writes to, chosen once in the constructor by
// storesBackLog.
std::string StoryModelManager::getHistoryScript() const {
    return storesBackLog_ ? UserConfig::getInstance()->getHistoryScript() : backLog_;
}

void StoryModelManager::setHistoryScript(std::string history) {
    if (storesBackLog_) return UserConfig::getInstance()->setHistoryScript(history);
    backLog_ = std::move(history);
}

std::string StoryModelManager::addBGImagePath(int id) const {
    const StorySceneModel* scene = recordAt(scenes_, id);
    return scene ? scene->getBackgroundImg() : std::string();
}

// The bodies come sorted by path, not in script order, because the characters are kept in a map
// keyed by that path. An expression directly follows its body.
std::vector<std::string> StoryModelManager::getAllCharaImageNames(int id) const {
    const StorySceneModel* scene = recordAt(scenes_, id);
    if (!scene) return {};
    std::vector<std::string> paths;
    for (const auto& [body, character] : scene->getCharacters()) {
        paths.push_back(body);
        if (!character->getSubImagePath().empty()) paths.push_back(character->getSubImagePath());
    }
    return paths;
}

std::vector<std::string> StoryModelManager::getScenePictures(int id) const {
    std::vector<std::string> paths = getAllCharaImageNames(id);
    // The background goes in front of the figures, and the mask of a memory comes last.
    if (std::string background = addBGImagePath(id); !background.empty()) paths.insert(paths.begin(), background);
    const StorySceneModel* scene = recordAt(scenes_, id);
    if (scene && scene->getFilterType() == StorySceneModel::Filter::Memory)
        paths.push_back(StorySceneModel::kMemoryMask);
    return paths;
}

std::vector<int> StoryModelManager::getNextSceneIDs() const {
    const StorySceneModel* scene = getCurrentScene();
    if (!scene) return {};
    // The scene's own next id is included even when it is kEnd, and the same id may appear twice.
    std::vector<int> ids{scene->getNextSceneID()};
    for (const auto& choice : scene->getChoices()) ids.push_back(choice->getNextSceneID());
    return ids;
}

// Must run after updateCurrentSceneID. With scenes 4 and then 5, it drops from the texture cache
// what 4 used and 5 does not. The memory mask is in neither comparison, so it stays cached.
void StoryModelManager::clearUnusedResource() const {
    auto* textures = engine::TextureCache::getInstance();
    const std::string background = addBGImagePath(previousSceneId_);
    if (!background.empty() && background != addBGImagePath(currentSceneId_)) {
        LOG("シーンの背景画像が変わりました");
        textures->removeTextureForKey(background);
    }
    const std::vector<std::string> shown = getAllCharaImageNames(currentSceneId_);
    for (const std::string& path : getAllCharaImageNames(previousSceneId_)) {
        if (std::ranges::count(shown, path) > 0) {
            LOG("%s still in use, won't remove texture", path.c_str());
        } else {
            LOG("clear texture %s", path.c_str());
            textures->removeTextureForKey(path);
        }
    }
}
