#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

/// A list of patterns, each matched against a whole path as it was given, such as those of the enciphered files.
class PathPatterns {
public:
    explicit PathPatterns(const std::vector<std::string>& patterns) : patterns_(patterns.begin(), patterns.end()) {}

    bool matches(const std::string& path) const {
        return std::ranges::any_of(patterns_,
                                   [&](const std::regex& pattern) { return std::regex_match(path, pattern); });
    }

private:
    std::vector<std::regex> patterns_;
};
