#pragma once

#include <string_view>

#include "server/core/Json.h"

namespace server {

/// Copying, printing, merging and freeing JSON recurse, so nothing nested deeper than this gets in.
inline constexpr int kDeepestBody = 16;
/// The game's largest batch has about a dozen entries.
inline constexpr std::size_t kMostEntries = 100;
/// Of a batch's values at any depth, each member's key counted as one more: the game's largest batch has about 150,
/// and a parsed value takes about a hundred bytes, so no batch's tree takes more than about a megabyte.
inline constexpr std::size_t kMostValues = 10000;

/// Parses a request body, in time linear in its length. Throws `GameError` when it nests deeper than
/// `kDeepestBody`, and `Json::exception` when it is not JSON.
Json parseBody(std::string_view text);
/// Parses a batch's body as `parseBody` does, and refuses one with more than `kMostEntries` entries or more than
/// `kMostValues` values, counted before it is parsed.
Json parseBatch(std::string_view text);

}  // namespace server
