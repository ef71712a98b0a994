#pragma once

#include <string>

namespace engine {
class SpriteFrame;
}

/// The numbered sheets that avatar pieces are cut from. A sheet is loaded when a piece of it is first drawn, and stays
/// for the next screen that shows an avatar, since loading one takes longer than building a screen. The story, which
/// shows none and needs the memory, lets them go.
class AvatarSpriteSheets {
public:
    /// Held by every avatar layer for as long as it lives.
    class Use {
    public:
        Use();
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

    /// The frame of a piece, from the sheet that holds it. Null when no sheet has it.
    static engine::SpriteFrame* frameNamed(const std::string& name);
    /// Releases the sheets as soon as no avatar layer is left, which may be now.
    static void releaseOnceUnused();
    /// Removes the loaded sheets' frames and textures from the caches; pictures still shown keep theirs.
    static void releaseAll();
};
