#include "Layers/Avatar/AvatarSpriteSheets.h"

#include <set>
#include <unordered_map>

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

std::string sheetPath(int number) {
    return engine::format("avatar/texture/texture%d.plist", number);
}

std::string texturePath(int number) {
    return engine::format("avatar/texture/texture%d.pvr.ccz", number);
}

void load(int number) {
    if (engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(number), texturePath(number))) {
        loaded.insert(number);
    }
}

void indexSheets() {
    sheetOfFrame.clear();
    for (int number = 0; engine::FileUtils::isFileExist(sheetPath(number)); ++number) {
        const engine::VariantMap sheet = engine::readPropertyList(sheetPath(number));
        for (const auto& [name, frame] : getMap(sheet, "frames")) {
            sheetOfFrame.emplace(name, number);
        }
    }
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
    if (!sheetOfFrame.contains(name)) indexSheets();
    const auto sheet = sheetOfFrame.find(name);
    if (sheet == sheetOfFrame.end()) return nullptr;
    load(sheet->second);
    return frames->getSpriteFrameByName(name);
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
