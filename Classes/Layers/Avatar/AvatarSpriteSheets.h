#pragma once

#include <functional>
#include <string>

namespace engine {
class SpriteFrame;
}

/// The numbered sheets that avatar pieces are cut from. A sheet is loaded when a piece of it is first drawn, and stays
/// for the next screen that shows an avatar. The story, which shows none and needs the memory, lets them go. Loading a
/// sheet takes longer than building a screen, so screens have them loaded in the background.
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

    struct Lookup {
        engine::SpriteFrame* frame = nullptr;
        /// Its sheet is on its way.
        bool isLoading = false;
    };

    /// The frame of a piece, from the sheet that holds it, loaded now if need be. Null when no sheet has it.
    static engine::SpriteFrame* frameNamed(const std::string& name);
    /// The same without waiting: while the sheet is loaded in the background, no frame, and `loaded` runs later.
    static Lookup findFrame(const std::string& name, std::function<void()> loaded);
    /// Releases the sheets as soon as no avatar layer is left, which may be now.
    static void releaseOnceUnused();

private:
    /// Removes the loaded sheets' frames and textures from the caches; pictures still shown keep theirs.
    static void releaseAll();
};
