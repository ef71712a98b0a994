#pragma once

#include "Animations/ShaderSprite.h"

/// A picture in shades of grey.
class GreyScaleSprite final : public ShaderSprite, public ShaderSpriteCreator<GreyScaleSprite> {
public:
    using ShaderSpriteCreator::create;

    GreyScaleSprite() : ShaderSprite("story/grey_scale/greyScale.fsh") {}
};
