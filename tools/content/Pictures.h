#pragma once

#include <span>

#include "tools/content/Catalogue.h"
#include "tools/content/Expression.h"

namespace content {

/// Turns recipes and the parts that they name into SVG (docs/content.md, "Pictures").
class Pictures {
public:
    struct Picture {
        std::string path;
        std::string origin;
        int width;
        int height;
        std::string svg;
    };

    /// Faults go to the catalogue.
    Pictures(Catalogue& catalogue, const std::vector<Source>& parts, const std::vector<Source>& recipes);

    void addTo(Catalogue& catalogue) const;

    /// From the words of a recipe without loops. The SVG's ids start with `idPrefix`.
    Picture draw(const std::vector<std::string>& recipe, const std::string& idPrefix = {});
    std::string withConstants(const std::string& text) const;

private:
    using Words = std::vector<std::string>;

    struct Part {
        Variables defaults;
        std::string body;
    };

    void readParts(Catalogue& catalogue, const Source& source);
    void readConstants(const Words& words);
    void readRecipe(const Words& words, const Variables& variables, const std::string& origin);

    std::string drawLayers(const Words& words, const Variables& outer);
    std::string drawPart(const Words& words, const Variables& outer);
    std::string drawBody(const std::string& body, const Variables& variables);

    Variables constants_;
    std::map<std::string, Part> parts_;
    std::vector<Picture> pictures_;
    /// Numbers the uses of parts within one picture, to keep their ids apart.
    int partsDrawn_ = 0;
    /// How many parts enclose the one being drawn.
    int depth_ = 0;
    std::string idPrefix_;
};

/// "key=value" words. A word without "=" is the text.
Variables argumentsIn(std::span<const std::string> words);

}  // namespace content
