#pragma once

#include <string>

namespace engine {

/// Which font a label is set in. Sizes are in points.
struct TTFConfig {
    std::string fontFilePath;
    int fontSize = 12;
    int outlineSize = 0;

    bool operator==(const TTFConfig&) const = default;
};

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace engine
