/*
 * Replaces the expressions in braces within a text by their values. For each opening brace,
 * substitute() starts a Parser just behind it, which evaluates while it reads: comparison() calls
 * sum(), which calls product(), which calls atom(), so the deeper rules bind tighter. Values
 * travel between these steps as text; toNumber() and toText() convert them around each piece of
 * arithmetic. Functions are dispatched by name in call(), once their arguments have been
 * evaluated.
 */
#include "tools/content/Expression.h"

#include <charconv>
#include <numbers>
#include <stdexcept>

namespace content {
namespace {

using Arguments = std::vector<std::string>;

std::string mix(const std::string& from, const std::string& to, double share) {
    const auto channel = [](const std::string& color, int index) {
        if (color.size() != 7 || color[0] != '#')
            throw std::runtime_error("\"" + color + "\" is not a colour like #rrggbb.");
        return std::stoi(color.substr(1 + 2 * index, 2), nullptr, 16);
    };
    std::string mixed = "#000000";
    // The digits of channel i start at 1 + 2 * i. snprintf's terminator lands on the next
    // channel's first digit, which the next round overwrites, so the order must stay ascending.
    // Half of #000000 and #ffffff is 127.5, rounded to 128, or "80".
    for (int i = 0; i < 3; ++i) {
        const auto value = static_cast<unsigned char>(std::lround(std::lerp(channel(from, i), channel(to, i), share)));
        std::snprintf(&mixed[1 + 2 * i], 3, "%02x", value);
    }
    return mixed;
}

/// In ems, for a font whose ASCII is a little over half as wide as the rest.
double widthOf(const std::string& text) {
    double width = 0;
    // UTF-8 continuation bytes, 0x80 to 0xBF, add nothing, so each character counts once: "aé" is
    // 0.62 + 1 = 1.62.
    for (const unsigned char byte : text) width += byte < 0x80 ? 0.62 : byte >= 0xC0 ? 1 : 0;
    return std::max(width, 0.5);
}

// Drops one leading line per step: "a|b|c" with index 1 becomes "b|c" and gives "b". Past the last
// line the result is empty.
std::string lineOf(std::string text, int index) {
    for (; index > 0; --index) text = text.find('|') == std::string::npos ? "" : text.substr(text.find('|') + 1);
    return text.substr(0, text.find('|'));
}

std::string call(const std::string& function, const Arguments& arguments) {
    const auto text = [&](std::size_t i) -> const std::string& {
        if (i >= arguments.size()) throw std::runtime_error(function + "() needs more arguments.");
        return arguments[i];
    };
    const auto number = [&](std::size_t i) { return toNumber(text(i)); };
    constexpr double kDegree = std::numbers::pi / 180;

    if (function == "min") return toText(std::min(number(0), number(1)));
    if (function == "max") return toText(std::max(number(0), number(1)));
    if (function == "floor") return toText(std::floor(number(0)));
    if (function == "sin") return toText(std::sin(number(0) * kDegree));
    if (function == "cos") return toText(std::cos(number(0) * kDegree));
    // The same input always gives the same fraction. toText() rounds it, so 0.99996 comes out as
    // 1.
    if (function == "noise") return toText(std::fmod(std::abs(std::sin(number(0) * 12.9898)) * 43758.5453, 1));
    if (function == "mix") return mix(text(0), text(1), number(2));
    if (function == "light") return mix(text(0), "#ffffff", number(1));
    if (function == "dark") return mix(text(0), "#2a1018", number(1));
    if (function == "width") return toText(widthOf(text(0)));
    if (function == "line") return lineOf(text(0), static_cast<int>(number(1)));
    if (function == "eq") return text(0) == text(1) ? "1" : "0";
    // Both branches were evaluated before the call, so a fault in the one not chosen still throws.
    if (function == "if") return text(0).empty() || text(0) == "0" ? text(2) : text(1);
    throw std::runtime_error("There is no function " + function + "().");
}

class Parser {
public:
    // Keeps references to the text and the variables, so both must outlive the parser.
    Parser(const std::string& text, std::size_t place, const Variables& variables)
        : text_(text), place_(place), variables_(variables) {}

    std::size_t place() const { return place_; }

    std::string comparison() {
        const std::string left = sum();
        if (take('<')) return toNumber(left) < toNumber(sum()) ? "1" : "0";
        if (take('>')) return toNumber(left) > toNumber(sum()) ? "1" : "0";
        // Without a comparison the text passes through untouched, which lets colours and quoted
        // strings be results.
        return left;
    }

    void expect(char c) {
        if (!take(c))
            throw std::runtime_error(std::string("Expected ") + c + " before \"" + text_.substr(place_, 30) + "\".");
    }

private:
    bool take(char c) {
        while (text_[place_] == ' ') ++place_;
        // Spaces stay skipped even without a match; the character itself is passed only on one.
        return text_[place_] == c && ++place_;
    }

    std::string sum() {
        for (std::string value = product();;) {
            // Works from left to right: 8-3-2 is 5, then 3.
            const double sign = take('+') ? 1 : take('-') ? -1 : 0;
            if (sign == 0) return value;
            value = toText(toNumber(value) + sign * toNumber(product()));
        }
    }

    std::string product() {
        for (std::string value = atom();;) {
            if (take('*')) {
                value = toText(toNumber(value) * toNumber(atom()));
            } else if (take('/')) {
                value = toText(toNumber(value) / toNumber(atom()));
            } else if (take('%')) {
                value = toText(std::fmod(toNumber(value), toNumber(atom())));
            } else {
                return value;
            }
        }
    }

    std::string atom() {
        if (take('-')) return toText(-toNumber(atom()));
        if (take('\'')) return closedBy('\'', scan([](char c) { return c != '\''; }));
        if (take('(')) return closedBy(')', comparison());

        const std::string word = scan([](char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty()) expect('?');
        // Numbers and colours such as #ff8800 end here unchecked; toNumber() complains only if
        // arithmetic needs them.
        if (!std::isalpha(word[0])) return word;
        if (take('(')) return call(word, arguments());
        if (!variables_.contains(word)) throw std::runtime_error("\"" + word + "\" has no value.");
        return variables_.at(word);
    }

    Arguments arguments() {
        Arguments values{comparison()};
        while (take(',')) values.push_back(comparison());
        expect(')');
        return values;
    }

    std::string closedBy(char closer, std::string value) {
        expect(closer);
        return value;
    }

    std::string scan(bool (*belongs)(char)) {
        const std::size_t start = place_;
        while (place_ < text_.size() && belongs(text_[place_])) ++place_;
        return text_.substr(start, place_ - start);
    }

    const std::string& text_;
    std::size_t place_;
    const Variables& variables_;
};

}  // namespace

std::string substitute(const std::string& text, const Variables& variables) {
    std::string result;
    std::size_t done = 0;
    // The search goes on in the source behind the closing brace, so braces inside a value are not
    // expanded. In "a{1+2}b" the parser starts at 2 and ends at 6.
    for (std::size_t open; (open = text.find('{', done)) != std::string::npos;) {
        Parser parser(text, open + 1, variables);
        result.append(text, done, open - done).append(parser.comparison());
        parser.expect('}');
        done = parser.place();
    }
    return result.append(text, done);
}

double toNumber(const std::string& text) {
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, since strtod then stops at the terminator as if all were
    // read.
    if (text.empty() || *end != '\0') throw std::runtime_error("\"" + text + "\" is not a number.");
    return number;
}

std::string toText(double number) {
    // Keeps four decimals, so 1/3 becomes "0.3333"; adding 0.0 turns a negative zero into "0".
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), std::round(number * 1e4) / 1e4 + 0.0,
                                  std::chars_format::general, 10)
                        .ptr};
}

}  // namespace content
