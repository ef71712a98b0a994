/*
 * Reads sprite sheets into frames kept by name. A sheet's texture is loaded first, then its
 * entries are parsed into regions, and last the sheet is recorded with its texture, so a failed
 * load leaves both maps as they were. Removing frames by texture drops the sheet's record too.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A text with one number fills `pair` halfway, so the fallback replaces both.
Vec2 readPair(const VariantMap& entry, const char* key, Vec2 fallback) {
    Vec2 pair;
    return std::sscanf(getString(entry, key).c_str(), " { %f , %f", &pair.x, &pair.y) == 2 ? pair : fallback;
}

}  // namespace

std::optional<TextureRegion> SpriteFrameCache::readRegion(const VariantMap& entry) {
    Rect rect;
    // "{{2,3},{40,50}}" gives the origin (2, 3) and the size 40 by 50.
    if (std::sscanf(getString(entry, "frame").c_str(), " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                    &rect.size.width, &rect.size.height) != 4) {
        return std::nullopt;
    }
    const Vec2 size = readPair(entry, "sourceSize", {rect.size.width, rect.size.height});
    return TextureRegion{rect, {size.x, size.y}, readPair(entry, "offset", {}), getBool(entry, "rotated")};
}

namespace {

std::string texturePathOf(const std::string& sheetPath, const VariantMap& sheet) {
    // Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0: the folder is empty.
    const std::string folder = sheetPath.substr(0, sheetPath.rfind('/') + 1);
    return folder + getString(getMap(sheet, "metadata"), "textureFileName");
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath) {
    if (sheets_.contains(sheetPath)) return true;
    const VariantMap sheet = readPropertyList(sheetPath);
    if (sheet.empty()) return false;
    Texture* texture =
        TextureCache::getInstance()->addImage(texturePath.empty() ? texturePathOf(sheetPath, sheet) : texturePath);
    if (!texture) return false;

    for (const auto& [name, entry] : getMap(sheet, "frames")) {
        if (const std::optional<TextureRegion> region = readRegion(entry.asMap())) {
            addSpriteFrame(make<SpriteFrame>(texture, *region, name), name);
        } else {
            // A bad entry is left out, and the sheet still counts as loaded.
            logError("%s: the frame %s has no rectangle", sheetPath.c_str(), name.c_str());
        }
    }
    sheets_[sheetPath] = texture;
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture* texture) {
    // A sheet still recorded here would make `addSpriteFramesWithFile` return early, with its
    // frames gone.
    std::erase_if(sheets_, [texture](const auto& sheet) { return sheet.second == texture; });
    std::erase_if(frames_, [texture](const auto& frame) { return frame.second->getTexture() == texture; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
