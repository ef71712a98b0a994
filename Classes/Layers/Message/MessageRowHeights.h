#pragma once

#include <string>
#include <unordered_map>

/// The heights of a list's message rows by their texts, each text measured once however often its table asks: a table
/// asks for every row's height whenever it reloads, which a long history does several times as it opens.
class MessageRowHeights {
public:
    /// For rows whose texts wrap at `wrapWidth`, with `gap` added below each.
    explicit MessageRowHeights(float wrapWidth, float gap = 0) : wrapWidth_(wrapWidth), gap_(gap) {}

    float of(const std::string& text);

private:
    float wrapWidth_;
    float gap_;
    std::unordered_map<std::string, float> heights_;
};
