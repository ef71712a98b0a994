#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

/// The numbered sheets that avatar pieces are cut from. A screen draws only a few of a sheet's pieces, so only those
/// are kept: the sheet is decoded in the background when a piece of it is first drawn, the pieces asked for in that
/// frame are cut from it onto a picture of their own, and the sheet itself is let go. A piece asked for later has the
/// sheet decoded again. The pieces of the side that the player shows stay for the next screen that shows an avatar;
/// the others go the frame after the last avatar that drew them. Pieces that stay on a picture where much of what was
/// cut with them has gone are cut again onto one of their own, and move there. The story, which shows none and needs
/// the memory, lets them all go.
class AvatarSpriteSheets {
public:
    struct Lookup {
        engine::SpriteFrame* frame = nullptr;
        /// Its sheet is on its way.
        bool isLoading = false;
    };

    /// Held by every avatar layer for as long as it lives: the pieces it draws from stay loaded meanwhile.
    class Use {
    public:
        Use();
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        /// Whether the pieces drawn stay for the next screen once this user goes. Set before the first lookup.
        void setKeepsSheets(bool keeps) { keepsSheets_ = keeps; }
        bool keepsSheets() const { return keepsSheets_; }

        /// The frame of a piece, cut from its sheet now if need be. Null when no sheet has it.
        engine::SpriteFrame* frameNamed(const std::string& name);
        /// The same without waiting: while its sheet is decoded in the background, no frame, and `loaded` runs later.
        Lookup findFrame(const std::string& name, std::function<void()> loaded);
        /// Has the pieces cut in the background that a tap may soon draw, such as those of a page of items, and holds
        /// them instead of the ones named before.
        void prefetch(const std::vector<std::string>& names);
        /// Holds nothing from now on, as when it goes, and keeps nothing for the next screen: what it drew is asked
        /// for again when it draws again.
        void letGoOfAll();
        /// Runs once pieces have moved to another picture, for the user to give its sprites their frames again
        /// (`frameNowNamed`): a sprite keeps the picture that it was given, and the one left would stay for it.
        void whenPiecesMove(std::function<void()> moved);
        /// The frame of a piece that this user holds, as it lies now; null when it is not loaded.
        engine::SpriteFrame* frameNowNamed(const std::string& name) const;

    private:
        /// Counts the piece as one this user holds.
        void holds(const std::string& name);
        void letGo(const std::string& name);

        bool keepsSheets_ = true;
        std::set<std::string> held_;
        std::set<std::string> prefetched_;
    };

    /// Releases the pieces as soon as no avatar layer is left, which may be now.
    static void releaseOnceUnused();
    /// Tries again the sheets that failed to load when a piece of theirs is next asked for: for sheets that have just
    /// been downloaded. A piece that no sheet had is looked for in their frame lists again anyway.
    static void tryBrokenSheetsAgain();
    /// Whether the piece is loaded, for tests.
    static bool isLoaded(const std::string& name);

    /// Where a piece lies in the file of its sheet, in the sheet's points, for reading it from there again.
    struct Source {
        std::string file;
        engine::TextureRegion region;
        /// The file's pixels to the point.
        float density = 1;
    };
    /// None for a piece of no sheet.
    static std::optional<Source> sourceOf(const std::string& name);
    /// A frame of the piece's size and trim, for laying out what is read from the sheet's file elsewhere, as a
    /// thumbnail is: the loaded frame if there is one, else one without pixels, for which nothing is decoded or held.
    /// Null when no sheet has it.
    static engine::SpriteFrame* outlineNamed(const std::string& name);

private:
    static void releaseAll();
};
