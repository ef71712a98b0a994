#pragma once

#include "Animations/ShaderSprite.h"

/// A picture in shades of sepia.
class SepiaSprite final : public ShaderSprite, public ShaderSpriteCreator<SepiaSprite> {
public:
    using ShaderSpriteCreator::create;

    SepiaSprite() : ShaderSprite("story/grey_scale/sepia.fsh") {}
};
