/*
 * Reads particle files into the definitions that ParticleSystem runs on, and judges whether the
 * motion they describe is slow. `load` takes the texture first, because the default size comes
 * from its width and a definition without one has to stay inert. `pictureOf` reads the same file
 * but yields just the picture's path, without loading the texture.
 */
#include "engine/effects/ParticleDefinition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/effects/EffectTexture.h"

namespace engine {
namespace {

constexpr int kDefaultParticles = 50;
constexpr int kMostParticles = 5000;
constexpr float kUpwards = 90;
constexpr float kEndless = -1;

Color4B parseColor(const std::string& text, Color4B fallback) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    // `sscanf` returns how many pairs it read: "#ff8000" gives 3 and leaves the alpha at 255,
    // while "#ff80" gives 2 and empty text gives less, so both take the fallback.
    return std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) >= 3 ? Color4B(r, g, b, a) : fallback;
}

}  // namespace

std::string ParticleDefinition::pictureOf(const std::string& path) {
    const VariantMap file = readPropertyList(path);
    return has(file, "texture") ? effectTexturePath(path, getString(file, "texture")) : std::string();
}

ParticleDefinition ParticleDefinition::load(const std::string& path) {
    ParticleDefinition result;
    const VariantMap file = readPropertyList(path);
    if (file.empty()) return result;
    if (has(file, "texture")) result.texture = loadEffectTexture(path, getString(file, "texture"));
    // Leaving here keeps `maxParticles` at 0, so ParticleSystem emits nothing and its `draw`
    // returns before it would use the null texture.
    if (!result.texture) {
        logError("The particle file %s names no usable texture", path.c_str());
        return result;
    }

    // With "speed" 100 and "speedVariance" 20, particles get speeds from 80 to 120. A missing
    // variance is not given a fallback by the caller.
    const auto spread = [&](const std::string& key, float fallback = 0) {
        return Spread{getFloat(file, key, fallback), getFloat(file, key + "Variance")};
    };
    result.life = spread("life", 1);
    result.x = spread("x");
    result.y = spread("y");
    result.angle = spread("angle", kUpwards);
    result.speed = spread("speed");
    result.size = spread("size", result.texture->getContentSize().width);
    result.rotation = spread("rotation");
    result.spin = spread("spin");

    result.blendMode = getBool(file, "additive") ? BlendMode::Add : BlendMode::Normal;
    result.maxParticles = std::clamp(getInt(file, "maxParticles", kDefaultParticles), 0, kMostParticles);
    result.duration = getFloat(file, "duration", kEndless);
    // By default, a full set is emitted over one middling lifetime: 50 particles that live 2
    // seconds make 25 a second.
    result.emissionRate = getFloat(file, "emissionRate", result.maxParticles / result.life.middle);
    result.gravity = {getFloat(file, "gravityX"), getFloat(file, "gravityY")};
    result.endScale = getFloat(file, "endScale", 1);
    result.fadeIn = getFloat(file, "fadeIn");
    result.startColor = parseColor(getString(file, "startColor"), color::kWhite);
    // Falls back on the start colour, which therefore has to be parsed first; a file with just a
    // start colour keeps it throughout.
    result.endColor = parseColor(getString(file, "endColor"), result.startColor);
    return result;
}

bool ParticleDefinition::isSlow() const {
    // Points a second: a petal that falls at this speed, drawn at every other frame, steps less than seven points of
    // the design, as at thirty frames a second, and turns by six degrees at most.
    constexpr float kSlowestSpeed = 200, kSlowestSpin = 180;
    // The largest magnitude that `ParticleSystem::pick` can return: a middle of -150 with a
    // variance of 40 reaches -190, so 190 is compared.
    const float fastest = std::abs(speed.middle) + std::abs(speed.variance);
    const float fastestSpin = std::abs(spin.middle) + std::abs(spin.variance);
    return fastest <= kSlowestSpeed && gravity.length() <= kSlowestSpeed && fastestSpin <= kSlowestSpin;
}

}  // namespace engine
