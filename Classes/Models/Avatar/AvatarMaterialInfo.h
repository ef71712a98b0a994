#pragma once

#include "Models/Store/Record.h"
#include "engine/scene/Sprite.h"

/// A piece that an avatar has drawn, with the sprite that shows it.
class AvatarMaterialInfo final : public Ref {
public:
    PROPERTY(int, MaterialID);
    REF_PROPERTY(engine::Sprite, Sprite);
};
