/*
 * Expands the text of recipes and parts into SVG drawings and hands each one to the catalogue for
 * rendering as PNG. The constructor reads the constants of all recipe sources first, then the
 * parts, and then draws every recipe, so a constant or a part may stand after its first use. A
 * drawing goes down through draw, drawLayers, drawPart and drawBody, and a "[[...]]" in a body
 * leads back to drawLayers. The depth, the count of drawn parts and the id prefix are members that
 * those calls share and draw sets anew for each picture.
 */
#include "tools/content/Pictures.h"

#include <sstream>

#include "tools/content/Raster.h"

namespace content {
namespace {

using Words = std::vector<std::string>;

// The outermost part counts as 1, so 40 may stand within one another and the 41st stops the
// drawing. Without a limit, a part that draws itself would recurse until the stack ran out.
constexpr int kDeepestNesting = 40;

// The added separator keeps an empty last piece: "a," gives "a" and "", where getline alone would
// give just "a". Empty text gives one empty piece.
Words split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// "12,34" or "12x34"; one number stands for both.
std::pair<double, double> pairIn(const std::string& text) {
    // Without a separator this is npos, and npos + 1 wraps to 0, so the second substr is the whole
    // text again: "12" gives 12 and 12.
    const std::size_t separator = text.find_first_of(",x");
    return {toNumber(text.substr(0, separator)), toNumber(text.substr(separator + 1))};
}

/// The values of a loop: "1..5" counts, "a:b" gives two variables theirs, and "a,b" lists.
std::vector<Words> loopValues(const std::string& list) {
    std::vector<Words> rows;
    for (const std::string& item : split(list, ',')) {
        int first = 0, last = 0;
        // Both numbers must be read for a range, so "7" or "red" goes on to the list. "3..1" is a
        // range without values, and gives no rounds.
        if (std::sscanf(item.c_str(), "%d..%d", &first, &last) != 2) {
            rows.push_back(split(item, ':'));
            continue;
        }
        for (int value = first; value <= last; ++value) rows.push_back({std::to_string(value)});
    }
    return rows;
}

/// Calls `visit` once or, for words that start with "for NAMES=VALUES", once for each value.
void forEachRound(const Words& words, Variables variables,
                  const std::function<void(const Words&, const Variables&)>& visit) {
    // The words are filled in here, once the loops before them have set their variables. The
    // recursion below strips one "for" at a time, so loops nest from left to right.
    if (words.size() < 3 || words[0] != "for") {
        Words filled;
        for (const std::string& word : words) filled.push_back(substitute(word, variables));
        return visit(filled, variables);
    }
    const std::size_t equals = words[1].find('=');
    const Words names = split(words[1].substr(0, equals), ':');
    // The values are filled in before they are split, so an inner loop can depend on an outer one:
    // "for i=1..3 for j=1..{i} dot" makes 1 + 2 + 3 = 6 rounds.
    for (const Words& values : loopValues(substitute(words[1].substr(equals + 1), variables))) {
        if (values.size() != names.size())
            throw std::runtime_error("Each round of \"" + words[1] + "\" needs a value for each name.");
        for (std::size_t i = 0; i < names.size(); ++i) variables[names[i]] = values[i];
        forEachRound({words.begin() + 2, words.end()}, variables, visit);
    }
}

/// Takes the placing arguments out, and gives the transform that they ask for. Sets the part's own "w" and "h".
std::string place(Variables& arguments, const Variables& outer) {
    // Takes the key out of the map, so that drawPart does not hand the placing argument on to the
    // body as a variable.
    const auto take = [&](const char* key, const std::string& fallback) {
        const auto entry = arguments.extract(key);
        return entry ? entry.mapped() : fallback;
    };
    const double outerWidth = toNumber(outer.at("w")), outerHeight = toNumber(outer.at("h"));
    // As in layouts: up to 1 is a fraction of the whole, and a negative number counts from the far side.
    const auto within = [](double value, double whole) {
        // In a whole of 200, -20 gives 180, 0.5 gives 100, 1 gives 200 and 40 stays 40.
        return value < 0 ? whole + value : value <= 1 ? value * whole : value;
    };
    const auto [askedWidth, askedHeight] = pairIn(take("size", "1"));
    const double width = within(askedWidth, outerWidth), height = within(askedHeight, outerHeight);
    const auto [askedX, askedY] = pairIn(take("at", "0.5"));
    // Added as it is, without the rule for fractions: "at=0.5 move=-10" in a width of 200 puts the
    // middle at x = 90.
    const auto [moveX, moveY] = pairIn(take("move", "0"));
    const std::string turn = take("turn", "0");
    const std::string mirror = take("flip", "0") == "0" ? "1" : "-1";

    // SVG applies the list from its right end: the view's middle goes to the origin, then it is
    // scaled, mirrored, turned and moved. So "at" places the part's middle, and turning and
    // mirroring keep that middle where it is.
    std::string transform = "translate(" + toText(within(askedX, outerWidth) + moveX) + " " +
                            toText(within(askedY, outerHeight) + moveY) + ") rotate(" + turn + ") scale(" + mirror +
                            " 1)";
    const std::string view = take("view", "");
    const std::string fit = take("fit", "contain");
    const auto [viewWidth, viewHeight] = view.empty() ? std::pair(width, height) : pairIn(view);
    // A view of 100x100 in a size of 50x200 gives 0.5 and 2: "contain" takes 0.5 for both, "cover"
    // takes 2, and "stretch" keeps the two apart. Without a view both are 1.
    double scaleX = width / viewWidth, scaleY = height / viewHeight;
    if (fit != "stretch") scaleX = scaleY = fit == "cover" ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    // The body measures in units of the view, not of the size it takes up in the enclosing part.
    arguments["w"] = toText(viewWidth);
    arguments["h"] = toText(viewHeight);
    return "transform=\"" + transform + " scale(" + toText(scaleX) + " " + toText(scaleY) + ") translate(" +
           toText(-viewWidth / 2) + " " + toText(-viewHeight / 2) + ")\" opacity=\"" + take("opacity", "1") + "\"";
}

}  // namespace

Variables argumentsIn(std::span<const std::string> words) {
    Variables arguments;
    for (const std::string& word : words) {
        // Only the first "=" cuts, so "a=b=c" gives a the value "b=c". Of a repeated key, the last
        // value holds, and likewise of several words without "=".
        const std::size_t equals = word.find('=');
        equals == std::string::npos ? arguments["text"] = word
                                    : arguments[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return arguments;
}

Pictures::Pictures(Catalogue& catalogue, const std::vector<Source>& parts, const std::vector<Source>& recipes) {
    for (const Source& source : recipes) {
        source.forEachLine(catalogue, [this](const std::string& line, const std::string&) {
            if (line.starts_with("set ")) readConstants(wordsOf(line));
        });
    }
    for (const Source& source : parts) readParts(catalogue, source);
    for (const Source& source : recipes) {
        source.forEachLine(catalogue, [this](const std::string& line, const std::string& origin) {
            if (!line.starts_with("set ")) readRecipe(wordsOf(withConstants(line)), {}, origin);
        });
    }
}

void Pictures::addTo(Catalogue& catalogue) const {
    for (const Picture& picture : pictures_) {
        // The function holds its own copy of the picture, so it does not depend on this object
        // when it runs.
        catalogue.addCached(picture.path, picture.origin, picture.svg,
                            [picture] { return Raster(picture.svg, picture.width, picture.height).png(); });
        // The same drawing on a canvas of twice the pixels each way.
        Catalogue dense;
        // The path is the same as the plain picture's, hence the separate catalogue, of which just
        // the products are kept. The suffix tells this drawing from the plain one, whose SVG is
        // the same.
        dense.addCached(picture.path, picture.origin, picture.svg + " at " + std::to_string(kDensity), [picture] {
            return Raster(picture.svg, picture.width * kDensity, picture.height * kDensity).png();
        });
        catalogue.densePictures.insert(dense.products.begin(), dense.products.end());
    }
}

// When a name is set twice, the last value holds for all parts and recipes, even those that stand
// before it.
void Pictures::readConstants(const Words& words) {
    for (const auto& [name, value] : argumentsIn(std::span(words).subspan(1))) constants_[name] = value;
}

std::string Pictures::withConstants(const std::string& text) const {
    std::string result;
    std::size_t done = 0;
    for (std::size_t sign; (sign = text.find('$', done)) != std::string::npos;) {
        // The name runs as far as it can: "$a-b" asks for "a", but "$a_b" asks for "a_b".
        const auto end =
            std::find_if(text.begin() + sign + 1, text.end(), [](char c) { return !std::isalnum(c) && c != '_'; });
        const std::string name(text.begin() + sign + 1, end);
        if (!constants_.contains(name)) throw std::runtime_error("There is no constant $" + name + ".");
        result.append(text, done, sign - done).append(constants_.at(name));
        // The search goes on behind the name in the original text, so a "$" inside a constant's
        // value stays as it is.
        done = end - text.begin();
    }
    return result.append(text, done);
}

void Pictures::readParts(Catalogue& catalogue, const Source& source) {
    std::istringstream lines(source.text);
    // Null until the first part begins, so lines before it are passed over. A std::map does not
    // move its elements, so the pointer outlasts later insertions.
    Part* part = nullptr;
    int number = 0;
    for (std::string line; ++number, std::getline(lines, line);) {
        try {
            if (line.starts_with("part ")) {
                const Words words = wordsOf(withConstants(line));
                if (parts_.contains(words.at(1)))
                    throw std::runtime_error("There is a part \"" + words[1] + "\" already.");
                part = &(parts_[words[1]] = {argumentsIn(std::span(words).subspan(2))});
            } else if (part && !line.starts_with('#')) {
                part->body += withConstants(line) + "\n";
            }
        } catch (const std::exception& error) {
            // Caught for each line, so that one fault does not keep the rest of the source from
            // being read.
            catalogue.faults.push_back(source.name + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void Pictures::readRecipe(const Words& recipe, const Variables& variables, const std::string& origin) {
    // Loops may stand before the path, and fill in every word after them: "for i=1..3 star{i}.png
    // 64 star" makes three pictures.
    forEachRound(recipe, variables,
                 [&](const Words& words, const Variables&) { pictures_.emplace_back(draw(words)).origin = origin; });
}

Pictures::Picture Pictures::draw(const Words& recipe, const std::string& idPrefix) {
    if (recipe.size() < 3) throw std::runtime_error("A recipe is a path, a size and a part.");
    const auto [width, height] = pairIn(recipe[1]);
    const Variables canvas{{"w", toText(width)}, {"h", toText(height)}};
    // A drawing that threw leaves depth_ raised, so it must be set back here. Counting from 0 also
    // keeps a picture's ids independent of what was drawn before it.
    partsDrawn_ = depth_ = 0;
    // An XML id may not start with a digit, so the "p" has to come before the count.
    idPrefix_ = "p" + idPrefix;
    const std::string svg = substitute(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">)", canvas) +
                            drawLayers({recipe.begin() + 2, recipe.end()}, canvas) + "</svg>";
    return {recipe[0], {}, static_cast<int>(width), static_cast<int>(height), svg};
}

std::string Pictures::drawLayers(const Words& words, const Variables& outer) {
    std::string svg;
    for (auto start = words.begin(); start < words.end();) {
        // A "+" ends a layer. SVG paints in document order, so in "a + b" the part b lies over a.
        const auto end = std::find(start, words.end(), "+");
        svg += drawPart({start, end}, outer);
        start = end == words.end() ? end : end + 1;
    }
    return svg;
}

std::string Pictures::drawPart(const Words& words, const Variables& outer) {
    // Lets a variable leave a layer out: "hat-{kind}" draws nothing when kind is "none".
    if (words.empty() || words[0] == "none" || words[0].ends_with("-none")) return {};
    const auto part = parts_.find(words[0]);
    if (part == parts_.end()) throw std::runtime_error("There is no part \"" + words[0] + "\".");
    if (++depth_ > kDeepestNesting) throw std::runtime_error("The part \"" + words[0] + "\" seems to contain itself.");
    // Fixed before the body is drawn, since nested parts raise the count.
    const std::string idPrefix = idPrefix_ + std::to_string(++partsDrawn_) + "-";

    // What the caller says holds over the part's defaults, and those over what the enclosing part knows.
    Variables variables = argumentsIn(std::span(words).subspan(1));
    // insert keeps keys that are there already, so the order of these steps is the order of
    // precedence. place must come before the outer variables, or their "w" and "h" would stand
    // where the part's own belong.
    variables.insert(part->second.defaults.begin(), part->second.defaults.end());
    const std::string placement = place(variables, outer);
    variables.insert(outer.begin(), outer.end());

    std::string body = part->second.body;
    // With the prefix "p3-", "@glow" becomes "p3-glow", also in the arguments for nested parts,
    // which can thus refer to this part's ids. The prefix itself must hold no "@", or the loop
    // would not end.
    for (std::size_t at; (at = body.find('@')) != std::string::npos;) body.replace(at, 1, idPrefix);
    try {
        body = drawBody(body, variables);
    } catch (const std::runtime_error& error) {
        // Each enclosing part puts its name in front, so the message shows the way down, as in
        // "house > window > ...".
        throw std::runtime_error(words[0] + " > " + error.what());
    }
    --depth_;
    return "<g " + placement + ">" + body + "</g>";
}

std::string Pictures::drawBody(const std::string& body, const Variables& variables) {
    std::string svg;
    std::size_t done = 0;
    for (std::size_t open; (open = body.find("[[", done)) != std::string::npos;) {
        // The first "]]" closes, so one block cannot hold another; deeper nesting goes through
        // parts.
        const std::size_t close = body.find("]]", open);
        if (close == std::string::npos) throw std::runtime_error("A [[ is not closed.");
        svg += substitute(body.substr(done, open - done), variables);
        // The round's variables become the outer ones of the parts drawn in it, so their bodies
        // can use the loop's variable too. What comes back is not substituted a second time.
        forEachRound(wordsOf(body.substr(open + 2, close - open - 2)), variables,
                     [&](const Words& words, const Variables& round) { svg += drawLayers(words, round); });
        done = close + 2;
    }
    return svg + substitute(body.substr(done), variables);
}

}  // namespace content
