#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says; docs/content.md describes its keys. The default emits nothing.
struct ParticleDefinition {
    /// A value that differs from one particle to the next.
    struct Spread {
        float middle = 0;
        float variance = 0;
    };

    /// A file that is missing or malformed gives the default.
    static ParticleDefinition load(const std::string& path);
    /// The path of the picture that the file names, for decoding ahead; empty if it names none.
    static std::string pictureOf(const std::string& path);

    RefPtr<Texture> texture;
    BlendMode blendMode = BlendMode::Normal;
    int maxParticles = 0;
    float duration = 0;
    float emissionRate = 0;
    Spread life, x, y, angle, speed, size, rotation, spin;
    Vec2 gravity;
    float endScale = 1;
    float fadeIn = 0;
    Color4B startColor, endColor;

    /// Whether its particles move so slowly that they may be drawn at a slower pace than the frames
    /// (`Redraw::notePaced`): sparkles that glow and fade where they are born, or drift, rather than fly.
    bool isSlow() const;
};

}  // namespace engine
