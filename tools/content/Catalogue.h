#pragma once

#include <functional>
#include <map>

#include "tools/content/Bytes.h"

namespace content {

/// One file of the game, not yet made.
struct Product {
    /// Its source, as "file:line".
    std::string origin;
    /// Changes whenever the bytes would.
    std::string fingerprint;
    /// May run on any thread.
    std::function<std::string()> make;
};

/// How many pixels each way the dense set draws for one of the usual set.
inline constexpr int kDensity = 2;

/// Everything that the sources describe, by the path that the game asks for. Paths under "web/" are the server's pages.
struct Catalogue {
    std::map<std::string, Product> products;
    /// The pictures drawn from recipes again at twice the size, for screens of twice the pixels, by the same paths.
    std::map<std::string, Product> densePictures;
    /// The path prefixes that are downloaded rather than shipped, by resource type.
    std::map<std::string, std::vector<std::string>> archives;
    /// Each is "file:line: a plain sentence".
    std::vector<std::string> faults;

    /// Reads all sources below `folder`.
    static Catalogue read(const fs::path& folder);

    void add(const std::string& path, const std::string& origin, std::string bytes);
    /// For what is slow to make: the result is kept in the user's cache folder, under the digest of `recipe`.
    void addCached(const std::string& path, const std::string& origin, const std::string& recipe,
                   std::function<std::string()> make);
    void add(const std::string& path, Product product);
};

/// A source file, with the name that faults call it by.
struct Source {
    std::string name;
    std::string text;

    /// Calls `read` with each line and its "file:line"; what it throws becomes a fault. Blank lines and "# comments"
    /// are skipped, and a line that starts with "+" continues the one before.
    void forEachLine(Catalogue& catalogue,
                     const std::function<void(const std::string& line, const std::string& origin)>& read) const;
};

/// The words of a line. Double quotes keep blanks within a word, and are dropped.
std::vector<std::string> wordsOf(const std::string& line);

}  // namespace content
