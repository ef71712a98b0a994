#include "Layers/Avatar/AvatarSpriteSheets.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

int users = 0;
bool releasesWhenUnused = false;
/// How many living avatar layers draw from each sheet.
std::map<int, int> usersOf;
/// Sheets that stay for the next screen once no avatar draws from them, until they are released.
std::set<int> kept;
/// Which sheet holds each frame, read from the sheets' frame lists again whenever a frame is not found there, which
/// follows a newly downloaded archive.
std::unordered_map<std::string, int> sheetOfFrame;
std::set<int> loaded;
/// Sheets that failed to load, which are not tried again until the frame lists are read again.
std::set<int> broken;
/// What waits for each sheet that is to be loaded in the background. One is loaded at a time, so that the memory of
/// only one is unpacked at once.
std::map<int, std::vector<std::function<void()>>> waiting;
std::optional<int> loading;

std::string sheetPath(int number) {
    return engine::format("avatar/texture/texture%d.plist", number);
}

std::string texturePath(int number) {
    return engine::format("avatar/texture/texture%d.pvr.ccz", number);
}

/// Finds the texture in the cache when it has been loaded in the background.
void load(int number) {
    if (engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(number), texturePath(number))) {
        loaded.insert(number);
    }
}

void indexSheets() {
    sheetOfFrame.clear();
    broken.clear();
    for (int number = 0; engine::FileUtils::isFileExist(sheetPath(number)); ++number) {
        const engine::VariantMap sheet = engine::readPropertyList(sheetPath(number));
        for (const auto& [name, frame] : getMap(sheet, "frames")) sheetOfFrame.emplace(name, number);
    }
}

/// The number of the sheet that holds the frame, or -1.
int sheetOf(const std::string& name) {
    if (!sheetOfFrame.contains(name)) indexSheets();
    const auto sheet = sheetOfFrame.find(name);
    return sheet == sheetOfFrame.end() ? -1 : sheet->second;
}

bool isCached(int number) {
    return engine::TextureCache::getInstance()->getTextureForKey(texturePath(number)) != nullptr;
}

/// No avatar draws from it, nor is it kept for the next one.
bool isUnwanted(int number) {
    return usersOf[number] == 0 && !kept.contains(number);
}

void startLoading(int number);

void loadNextInBackground() {
    while (!loading && !waiting.empty()) {
        const auto first = waiting.begin();
        if (isUnwanted(first->first)) {
            // Only avatars that have gone meanwhile waited for it.
            waiting.erase(first);
            continue;
        }
        if (isCached(first->first)) {
            // A picture that had to be drawn at once has loaded it meanwhile.
            load(first->first);
            const auto callbacks = waiting.extract(first);
            for (const auto& done : callbacks.mapped()) done();
            continue;
        }
        startLoading(first->first);
    }
}

void startLoading(int number) {
    loading = number;
    engine::TextureCache::getInstance()->addImageAsync(texturePath(number), [number](engine::Texture* texture) {
        loading.reset();
        const auto callbacks = waiting.extract(number);
        if (!texture) {
            broken.insert(number);
        } else if (users == 0 || isUnwanted(number)) {
            // The avatars that asked for it have gone meanwhile.
            engine::TextureCache::getInstance()->removeTexture(texture);
        } else {
            load(number);
        }
        for (const auto& loaded : callbacks.mapped()) loaded();
        loadNextInBackground();
    });
}

/// Removes the sheet's frames and texture from the caches; pictures still shown keep theirs.
void release(int number) {
    loaded.erase(number);
    kept.erase(number);
    auto* textures = engine::TextureCache::getInstance();
    engine::Texture* texture = textures->getTextureForKey(texturePath(number));
    if (!texture) return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(texture);
    textures->removeTexture(texture);
}

}  // namespace

AvatarSpriteSheets::Use::Use() {
    ++users;
}

AvatarSpriteSheets::Use::~Use() {
    for (const int sheet : sheets_) {
        --usersOf[sheet];
        if (!isUnwanted(sheet)) continue;
        // A frame later, so that the avatars of a screen built in place of this one's are there to hold it.
        engine::Director::getInstance()->getScheduler()->post([sheet] {
            if (loaded.contains(sheet) && isUnwanted(sheet)) release(sheet);
        });
    }
    if (--users == 0 && releasesWhenUnused) releaseAll();
}

void AvatarSpriteSheets::Use::uses(int sheet) {
    if (sheets_.insert(sheet).second) ++usersOf[sheet];
    if (keepsSheets_) kept.insert(sheet);
}

void AvatarSpriteSheets::releaseOnceUnused() {
    releasesWhenUnused = true;
    if (users == 0) releaseAll();
}

engine::SpriteFrame* AvatarSpriteSheets::Use::cachedFrame(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (const auto sheet = sheetOfFrame.find(name); frame && sheet != sheetOfFrame.end()) uses(sheet->second);
    return frame;
}

engine::SpriteFrame* AvatarSpriteSheets::Use::frameNamed(const std::string& name) {
    if (engine::SpriteFrame* frame = cachedFrame(name)) return frame;
    const int sheet = sheetOf(name);
    if (sheet < 0) return nullptr;
    uses(sheet);
    load(sheet);
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

AvatarSpriteSheets::Lookup AvatarSpriteSheets::Use::findFrame(const std::string& name, std::function<void()> loaded) {
    if (engine::SpriteFrame* frame = cachedFrame(name)) return {frame};
    const int sheet = sheetOf(name);
    if (sheet < 0 || broken.contains(sheet)) return {};
    uses(sheet);
    waiting[sheet].push_back(std::move(loaded));
    loadNextInBackground();
    return {.isLoading = true};
}

void AvatarSpriteSheets::releaseAll() {
    for (const int number : std::set(loaded)) release(number);
    kept.clear();
    releasesWhenUnused = false;
}
