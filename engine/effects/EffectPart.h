#pragma once

#include <string>
#include <vector>

#include "engine/effects/KeyframeTrack.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One moving piece of a keyframe effect, with the pieces that hang on it; docs/content.md describes its keys.
class EffectPart {
public:
    /// `path` is the effect's file, beside which its pictures lie.
    EffectPart(const VariantMap& source, const std::string& path);

    /// The paths of the pictures that a part's source and those hanging on it name, each once, in the order met.
    static void listPictures(const VariantMap& source, const std::string& path, std::vector<std::string>& pictures);

    /// How many pictures it draws at most.
    double countPictures() const;
    void draw(Renderer& renderer, const Transform& parentToWorld, float seconds, float parentOpacity) const;

private:
    void drawPicture(Renderer& renderer, const Transform& toWorld, float opacity) const;

    KeyframeTrack x_, y_, scale_, scaleX_, scaleY_, rotation_, opacity_;
    int copies_;
    float copyRotation_;
    float copyDelay_;
    BlendMode blendMode_;
    RefPtr<Texture> texture_;
    /// Around the pivot; empty when the part only groups others.
    Rect area_;
    Color3B color_ = color::kWhite;
    std::vector<EffectPart> children_;
};

}  // namespace engine
