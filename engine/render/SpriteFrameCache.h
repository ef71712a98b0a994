#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Variant.h"

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name.
///
/// A sheet is a property list with a dictionary "frames" of name -> {"frame": "{{x,y},{w,h}}", and optionally
/// "rotated", "offset": "{x,y}" and "sourceSize": "{w,h}"}, and a dictionary "metadata" with "textureFileName".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Loads a sheet, unless it is loaded. Without `texturePath`, the texture is the one the sheet names, beside it.
    bool addSpriteFramesWithFile(const std::string& sheetPath, const std::string& texturePath = {});
    void addSpriteFrame(SpriteFrame* frame, const std::string& name) { frames_[name] = frame; }
    /// Null, without complaint, when there is none.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromTexture(Texture* texture);
    /// Where an entry of a sheet's "frames" puts its picture; nothing when it names no rectangle.
    static std::optional<TextureRegion> readRegion(const VariantMap& entry);
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    /// The texture of each sheet whose frames are all here.
    std::unordered_map<std::string, const Texture*> sheets_;
};

}  // namespace engine
