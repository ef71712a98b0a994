#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Where a picture lies in a texture. A sheet may trim a picture's empty margins and store it turned.
struct TextureRegion {
    /// In pixels from the texture's top left, with the size that the picture has when upright.
    Rect rect;
    /// The size before trimming.
    Size originalSize = rect.size;
    /// From the middle of the untrimmed picture to the middle of what was kept.
    Vec2 offset;
    /// Stored a quarter turn clockwise.
    bool rotated = false;
};

/// A picture that is part of a texture.
class SpriteFrame : public Ref {
public:
    /// The whole of a file. Null when it cannot be loaded.
    static SpriteFrame* create(const std::string& path);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) {
        return make<SpriteFrame>(texture, TextureRegion{rect});
    }
    SpriteFrame(Texture* texture, const TextureRegion& region, std::string name = {})
        : texture_(texture), region_(region), name_(std::move(name)) {}

    Texture* getTexture() const { return texture_; }
    const TextureRegion& getRegion() const { return region_; }
    const std::string& getName() const { return name_; }

private:
    RefPtr<Texture> texture_;
    TextureRegion region_;
    std::string name_;
};

}  // namespace engine
