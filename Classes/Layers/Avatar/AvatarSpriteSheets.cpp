#include "Layers/Avatar/AvatarSpriteSheets.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

int users = 0;
bool releasesWhenUnused = false;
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

void startLoading(int number);

void loadNextInBackground() {
    while (!loading && !waiting.empty()) {
        const auto first = waiting.begin();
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
        } else if (users == 0) {
            // The avatars that asked for it have gone meanwhile.
            engine::TextureCache::getInstance()->removeTexture(texture);
        } else {
            load(number);
        }
        for (const auto& loaded : callbacks.mapped()) loaded();
        loadNextInBackground();
    });
}

}  // namespace

AvatarSpriteSheets::Use::Use() {
    ++users;
}

AvatarSpriteSheets::Use::~Use() {
    if (--users == 0 && releasesWhenUnused) releaseAll();
}

void AvatarSpriteSheets::releaseOnceUnused() {
    releasesWhenUnused = true;
    if (users == 0) releaseAll();
}

engine::SpriteFrame* AvatarSpriteSheets::frameNamed(const std::string& name) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) return frame;
    const int sheet = sheetOf(name);
    if (sheet < 0) return nullptr;
    load(sheet);
    return frames->getSpriteFrameByName(name);
}

AvatarSpriteSheets::Lookup AvatarSpriteSheets::findFrame(const std::string& name, std::function<void()> loaded) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return {frame};
    }
    const int sheet = sheetOf(name);
    if (sheet < 0 || broken.contains(sheet)) return {};
    waiting[sheet].push_back(std::move(loaded));
    loadNextInBackground();
    return {.isLoading = true};
}

void AvatarSpriteSheets::releaseAll() {
    auto* textures = engine::TextureCache::getInstance();
    for (const int number : std::exchange(loaded, {})) {
        engine::Texture* texture = textures->getTextureForKey(texturePath(number));
        if (!texture) continue;
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromTexture(texture);
        textures->removeTexture(texture);
    }
    releasesWhenUnused = false;
}
