#pragma once

#include <string>
#include <vector>

namespace content {

/// A path that the game's code composes, where, and what fills its holes.
struct ComposedPath {
    /// As the code writes it, with `%s` for a joined value: "chara/thumbnail/detail/character_detail_%d.png".
    std::string pattern;
    /// The file below Classes/ that composes it.
    std::string where;
    /// What each hole takes, in order:
    /// - "1..8", "on|off", or both: "1..4|6..9";
    /// - "MASTER:KEY", every value of that key in a master ("KEY|KEY" of either, "KEY/*" of every key in the object
    ///   under it; a `*` in MASTER takes every such file), or "MASTER:KEY?OTHER=VALUE", of its rows where another key
    ///   has that value;
    /// - "open#2", the literals that the code passes to any `open` as its second argument ("gate::open#2" where the
    ///   call is qualified, "->open#2" for a member's; "here:open#2" only those in the file that composes the path);
    /// - "=2", the same as the second hole;
    /// - "*", anything, so that the content must have at least one file that matches.
    std::vector<std::string> holes;
    /// Why the content is not asked for it (an address, a file that may be absent); empty when it is.
    std::string unchecked;
};

/// Every path that the code composes, and the whole paths that it names but the content need not make.
extern const std::vector<ComposedPath> kComposedPaths;

/// A file of the code whose number constants are ids in a catalogue.
struct CatalogueIds {
    std::string where;
    std::string master;
    std::string idKey;
};

extern const std::vector<CatalogueIds> kCatalogueIds;

}  // namespace content
