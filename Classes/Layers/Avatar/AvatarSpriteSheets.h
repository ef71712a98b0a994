#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {
class SpriteFrame;
}

/// The numbered sheets that avatar pieces are cut from. A sheet is loaded when a piece of it is first drawn, and stays
/// for the next screen that shows an avatar. A sheet that only avatars which let their sheets go have drawn from (the
/// side that the player does not show, off screen on the pages that have both) is let go the frame after the last of
/// them goes. The story, which shows none and needs the memory, lets them all go. Loading a sheet takes longer than
/// building a screen, so screens have them loaded in the background.
class AvatarSpriteSheets {
public:
    struct Lookup {
        engine::SpriteFrame* frame = nullptr;
        /// Its sheet is on its way.
        bool isLoading = false;
    };

    /// Held by every avatar layer for as long as it lives: the sheets it draws from stay loaded meanwhile.
    class Use {
    public:
        Use();
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        /// Whether the sheets drawn from stay for the next screen once this user goes. Set before the first lookup.
        void setKeepsSheets(bool keeps) { keepsSheets_ = keeps; }
        bool keepsSheets() const { return keepsSheets_; }

        /// The frame of a piece, from the sheet that holds it, loaded now if need be. Null when no sheet has it.
        engine::SpriteFrame* frameNamed(const std::string& name);
        /// The same without waiting: while the sheet is loaded in the background, no frame, and `loaded` runs later.
        Lookup findFrame(const std::string& name, std::function<void()> loaded);

    private:
        /// A frame already loaded, from whichever sheet.
        engine::SpriteFrame* cachedFrame(const std::string& name);
        /// Counts the sheet as one this user draws from.
        void uses(int sheet);

        bool keepsSheets_ = true;
        std::set<int> sheets_;
    };

    /// Releases the sheets as soon as no avatar layer is left, which may be now.
    static void releaseOnceUnused();

private:
    /// Removes the loaded sheets' frames and textures from the caches; pictures still shown keep theirs.
    static void releaseAll();
};
