#pragma once

#include <string>

#include "engine/render/TextureCache.h"

namespace engine {

/// The path of the picture that an effect or particle file names: beside that file or, with a leading slash, anywhere
/// in the game.
inline std::string effectTexturePath(const std::string& definitionPath, const std::string& name) {
    const std::string folder = definitionPath.substr(0, definitionPath.rfind('/') + 1);
    return name.starts_with('/') ? name.substr(1) : folder + name;
}

inline Texture* loadEffectTexture(const std::string& definitionPath, const std::string& name) {
    return TextureCache::getInstance()->addImage(effectTexturePath(definitionPath, name));
}

}  // namespace engine
