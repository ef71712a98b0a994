/*
 * Turns one line of a layout source into a LayoutLine by looking at the shape of each word.
 * LayoutLine::parse walks along the line, cuts off quoted texts and words, and hands each word to
 * addWord, which tries the shapes in a fixed order and stores the first that fits. Every number
 * goes through numberIn, so its strictness decides what counts as a place, a size or a tag. A
 * broken rule, such as a second place, stops the parse with a LayoutError, while a word that fits
 * no shape is kept as a name.
 */
#include "tools/content/LayoutLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <tuple>

namespace content {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::optional<LayoutLine::Pair> pairIn(std::string_view word, char separator) {
    const std::size_t at = word.find(separator);
    if (at == word.npos) return std::nullopt;
    const auto first = numberIn(word.substr(0, at));
    const auto second = numberIn(word.substr(at + 1));
    if (!first || !second) return std::nullopt;
    return LayoutLine::Pair{*first, *second};
}

/// One side of a place from a fraction and a distance, `0.5-150`: the fraction and the distance.
std::optional<std::pair<double, double>> offsetIn(std::string_view side) {
    const std::size_t sign = side.find_last_of("+-");
    if (sign == side.npos || sign == 0) return std::nullopt;
    const auto fraction = numberIn(side.substr(0, sign));
    // A minus stays with the distance, but a plus is skipped, because numberIn refuses a leading
    // one: `0.5-150` gives 0.5 and -150, `0.5+20` gives 0.5 and 20.
    const auto distance = numberIn(side.substr(sign + (side[sign] == '+')));
    if (!fraction || !distance) return std::nullopt;
    return std::pair{*fraction, *distance};
}

/// `0.5-150,0.5+20`: a place with a distance from a fraction on either side or both; with `x` between its sides, a
/// size such as `1+40x1+150`.
std::optional<std::pair<LayoutLine::Pair, LayoutLine::Pair>> offsetPairIn(std::string_view word, char separator) {
    const std::size_t at = word.find(separator);
    if (at == word.npos) return std::nullopt;
    // Both given, since Clang takes the nested struct to have no default constructor here.
    std::pair<LayoutLine::Pair, LayoutLine::Pair> place{LayoutLine::Pair{}, LayoutLine::Pair{}};
    bool hasOffset = false;
    // The pointers lead into `place`, so one body fills both sides: `0.5-150,0.5` ends as {0.5,
    // 0.5} and {-150, 0}.
    for (const auto& [side, fraction, distance] : {std::tuple{word.substr(0, at), &place.first.x, &place.second.x},
                                                   std::tuple{word.substr(at + 1), &place.first.y, &place.second.y}}) {
        if (const auto number = numberIn(side)) {
            *fraction = *number;
        } else if (const auto split = offsetIn(side)) {
            // Throws instead of returning nothing, so that `150-20,3` gets a sentence and does not
            // pass as a name.
            if (split->first < 0 || split->first > 1)
                throw LayoutError("In \"" + std::string(word) + "\" a distance must follow a fraction, as in 0.5-150.");
            std::tie(*fraction, *distance) = *split;
            hasOffset = true;
        } else {
            return std::nullopt;
        }
    }
    // Two plain numbers give nothing here, since they are the shape that pairIn reads.
    return hasOffset ? std::optional(place) : std::nullopt;
}

/// Spells out each {N} as the game's placeholder token.
std::string withPlaceholderTokens(std::string text) {
    for (std::size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        // Only digits between braces count, so `{}`, `{name}` and an unclosed `{1` stay as they
        // are.
        if (close == text.npos || close == open + 1 || text[close] != '}') continue;
        // The closing brace goes first, as the longer text put in at `open` would shift it: `{12}`
        // becomes `%PLACEHOLDER12%`.
        text.replace(close, 1, "%").replace(open, 1, "%PLACEHOLDER");
    }
    return text;
}

/// Reads the quoted text at the start of `rest`, and moves past it.
std::string readText(std::string_view& rest) {
    std::string text;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        // Steps over the backslash, so an escaped quote does not end the text. `\n` is a line
        // break, and any other escaped character stands for itself. A backslash at the very end
        // adds nothing and leads to the error below.
        const bool isEscaped = rest[i] == '\\' && ++i < rest.size();
        if (i < rest.size()) text += isEscaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw LayoutError("The text has no closing quote.");
}

template <class T>
void setOnce(std::optional<T>& field, T value, const char* what) {
    if (field) throw LayoutError(std::string("The line has more than one ") + what + ".");
    field = std::move(value);
}

bool isName(std::string_view word) {
    const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return !word.empty() && std::islower(static_cast<unsigned char>(word[0])) &&
           std::ranges::all_of(word, isLetterOrDigit);
}

/// `name:number`.
void setTag(LayoutLine& line, std::string_view word, std::size_t colon) {
    const std::string_view name = word.substr(0, colon);
    const auto number = numberIn(word.substr(colon + 1));
    // `history:1.5` is refused, while `history:2.0` passes as 2.
    if (!number || *number != static_cast<int>(*number))
        throw LayoutError("\"" + std::string(word) + "\" is not a name and a whole number, as in history:1.");
    if (!isName(name))
        throw LayoutError("The name \"" + std::string(name) +
                          "\" must start with a small letter and hold only letters and digits, as in receiveAll.");
    setOnce(line.tag, static_cast<int>(*number), "tag");
    line.name = name;
}

// The order of the tests matters. The first word is the kind, whatever its shape. Plain pairs come
// before pairs with distances. Options come after the sizes, and `repeat=4x2` still gets there
// because `repeat=4` is no number. A word with a colon is a tag only without `=` and `/`, so paths
// and option values may hold colons.
void addWord(LayoutLine& line, std::string_view word) {
    const std::size_t equals = word.find('=');
    const std::size_t colon = word.find(':');
    if (line.kind.empty()) {
        line.kind = word;
    } else if (numberIn(word)) {
        throw LayoutError("The tag " + std::string(word) +
                          " needs a name for the code, as in history:" + std::string(word) + ".");
    } else if (colon != word.npos && equals == word.npos && word.find('/') == word.npos) {
        setTag(line, word, colon);
    } else if (const auto place = pairIn(word, ',')) {
        setOnce(line.place, *place, "place");
    } else if (const auto place = offsetPairIn(word, ',')) {
        setOnce(line.place, place->first, "place");
        line.offset = place->second;
    } else if (const auto size = pairIn(word, 'x')) {
        setOnce(line.size, *size, "size");
    } else if (const auto size = offsetPairIn(word, 'x')) {
        setOnce(line.size, size->first, "size");
        line.sizeOffset = size->second;
    } else if (equals != word.npos) {
        // Splits at the first `=`, so the value may hold more of them. A repeated option keeps its
        // last value.
        line.options[std::string(word.substr(0, equals))] = word.substr(equals + 1);
    } else {
        line.names.push_back(withPlaceholderTokens(std::string(word)));
    }
}

}  // namespace

// The word must be used up and end in a digit. That shuts out `5.`, which from_chars accepts, as
// well as `inf` and `nan`; the fixed format shuts out `1e5`. An empty word already fails in
// from_chars, so back() is never called on it.
std::optional<double> numberIn(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isdigit(static_cast<unsigned char>(word.back()))) return {};
    return value;
}

LayoutLine LayoutLine::parse(std::string_view rest) {
    LayoutLine line;
    // Counts characters, a tab as one. On a line of nothing but blanks this is npos, so it is no
    // column there.
    line.indent = rest.find_first_not_of(kBlanks);
    while (true) {
        // With only blanks left the search gives npos, and remove_prefix must not go past the end.
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        // A `#` opens a comment only where a word could start; inside a word or a text it is an
        // ordinary character.
        if (rest.empty() || rest.front() == '#') return line;
        if (rest.front() == '"') {
            setOnce(line.text, withPlaceholderTokens(readText(rest)), "text");
        } else {
            const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
            addWord(line, word);
            rest.remove_prefix(word.size());
        }
    }
}

// Because the option leaves the map, a second call with the same key gives the fallback, and what
// remains in `options` is what nobody has taken.
std::string LayoutLine::take(const std::string& key, std::string_view fallback) {
    const auto option = options.extract(key);
    return option ? option.mapped() : std::string(fallback);
}

}  // namespace content
