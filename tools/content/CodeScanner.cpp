/*
 * Reads C++ sources as a flat list of tokens, without really parsing them, and collects the texts
 * that may be paths, the literals passed to functions, the number constants and the lookups of
 * parts by tag. Files are first split into tokens, brackets are paired, and constants are read;
 * only then does the scanner go over each file, because a name may get its value from another one.
 * Positions in the token list tie the steps together: composed texts are stored by them, and a
 * function's body is a range of them.
 */
#include "tools/content/CodeScanner.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>

namespace content {
namespace {

// Text is the body of a string literal without its quotes, Word an identifier or keyword, and Mark
// an operator, a bracket or other punctuation.
enum class Kind { Text, Word, Number, Mark };

struct Token {
    Kind kind;
    std::string text;
    int line;
};

using Tokens = std::vector<Token>;
// The same value that std::string::find returns for no match, so search results and missing
// partners are tested alike.
constexpr std::size_t kNone = std::string::npos;

/// The functions that look a part up by its tag, and which of their arguments is the tag.
const std::map<std::string, std::size_t> kTagArguments = {
    {"findByTag", 1},    {"findOptionalTag", 1}, {"setText", 1}, {"setPicture", 1},    {"setShown", 1},
    {"setTouchable", 1}, {"setToggled", 1},      {"onTap", 1},   {"getChildByTag", 0},
};

bool isMark(const Token& token, const char* text) {
    // The kind matters: a string literal "(" has the same text as a bracket but must not act as
    // one.
    return token.kind == Kind::Mark && token.text == text;
}

bool isConstantName(const std::string& name) {
    return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
}

/// The body of a string literal from its opening quote; `end` comes back past the closing one.
std::string literalAt(const std::string& source, std::size_t start, std::size_t& end) {
    std::string text;
    std::size_t i = start + 1;
    for (; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
        // Drops the backslash and keeps the character after it, so an escaped quote does not end
        // the literal. A line's end does, which limits the harm of an unpaired quote to one line.
        if (source[i] == '\\' && i + 1 < source.size()) ++i;
        text += source[i];
    }
    end = i + 1;
    return text;
}

/// Comments, directives, character and raw literals leave no tokens. Neighbouring literals join as in C++.
Tokens lex(const std::string& source) {
    // Read as one mark so that later steps are not misled: "++" and "+=" must not look like the
    // "+" that joins a path, nor "==" like the "=" of a constant. ">>" is not listed and gives two
    // marks.
    static const std::vector<std::string> kPairs = {"::", "->", "++", "--", "+=", "-=", "<<",
                                                    "==", "!=", "<=", ">=", "&&", "||"};
    Tokens tokens;
    int line = 1;
    // True while only blanks have been seen on the line, the one position where "#" starts a
    // directive.
    bool isLineStart = true;
    std::size_t i = 0;
    // The only way forward: it counts the line breaks it passes, so `line` stays right across
    // block comments and raw literals. Tokens are added before the call to get the line they start
    // on. An `end` past the source, kNone included, is cut to its size.
    const auto skipTo = [&](std::size_t end) {
        end = std::min(end, source.size());
        line += std::count(source.begin() + i, source.begin() + end, '\n');
        i = end;
    };
    while (i < source.size()) {
        const char c = source[i];
        const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        if (c == '\n' || std::isspace(static_cast<unsigned char>(c))) {
            isLineStart = isLineStart || c == '\n';
            skipTo(i + 1);
        } else if (isLineStart && c == '#') {
            // A backslash moves two characters on, over the line break behind it, so a macro of
            // several lines goes as a whole. Only directives are dropped; the code in both
            // branches of an #if stays.
            std::size_t end = i;
            while (end < source.size() && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
            skipTo(end);
        } else if (source.compare(i, 2, "//") == 0) {
            skipTo(source.find('\n', i));
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", i + 2);
            skipTo(end == kNone ? kNone : end + 2);
        } else if (source.compare(i, 2, "R\"") == 0) {
            const std::size_t open = source.find('(', i);
            // The delimiter between quote and parenthesis belongs to the end: R"re(a)re" closes at
            // `)re"`. Quotes and brackets in between are skipped unseen.
            const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
            // This mark stands for the raw literal. It keeps the ordinary literals on either side
            // from joining and counts as a token in an argument.
            tokens.push_back({Kind::Mark, "R\"", line});
            const std::size_t end = source.find(close, open);
            skipTo(end == kNone ? kNone : end + close.size());
        } else if (c == '"') {
            std::size_t end = 0;
            std::string text = literalAt(source, i, end);
            // "ui/" "a.png" becomes one text "ui/a.png" on the line of the first part. Blanks and
            // comments between them do not matter, since they leave no token.
            if (!tokens.empty() && tokens.back().kind == Kind::Text) {
                tokens.back().text += text;
            } else {
                tokens.push_back({Kind::Text, std::move(text), line});
            }
            skipTo(end);
        } else if (c == '\'') {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '\'' && source[end] != '\n')
                end += source[end] == '\\' ? 2 : 1;
            // A placeholder, so that the literal still counts as an operand or argument. Its
            // content is skipped, as a quoted bracket or quote mark would upset what follows.
            tokens.push_back({Kind::Number, "0", line});
            skipTo(end + 1);
        } else if (isWordChar(c)) {
            std::size_t end = i;
            while (end < source.size() && (isWordChar(source[end]) || (std::isdigit(c) && source[end] == '.'))) ++end;
            const std::string word = source.substr(i, end - i);
            // An encoding prefix is dropped, so that u8"a" is read as the plain text "a" and can
            // join its neighbours.
            const bool isPrefix = end < source.size() && source[end] == '"' &&
                                  (word == "u8" || word == "L" || word == "u" || word == "U");
            if (!isPrefix) tokens.push_back({std::isdigit(c) ? Kind::Number : Kind::Word, word, line});
            skipTo(end);
        } else {
            const auto pair =
                std::ranges::find_if(kPairs, [&](const std::string& p) { return !source.compare(i, 2, p); });
            const std::size_t length = pair == kPairs.end() ? 1 : 2;
            tokens.push_back({Kind::Mark, source.substr(i, length), line});
            skipTo(i + length);
        }
        if (c != '\n' && !std::isspace(static_cast<unsigned char>(c))) isLineStart = false;
    }
    return tokens;
}

/// For each bracket, the index of its partner.
std::vector<std::size_t> partnersOf(const Tokens& tokens) {
    // Pairs are entered in both directions, and a bracket without a partner keeps kNone. So a
    // partner with a higher index marks an opening bracket, which the loops below use to jump over
    // a group. The kinds of the two brackets are not compared; the code is expected to be
    // balanced.
    std::vector<std::size_t> partners(tokens.size(), kNone);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != Kind::Mark) continue;
        if (token.text == "(" || token.text == "[" || token.text == "{") {
            open.push_back(i);
        } else if ((token.text == ")" || token.text == "]" || token.text == "}") && !open.empty()) {
            partners[i] = open.back();
            partners[open.back()] = i;
            open.pop_back();
        }
    }
    return partners;
}

std::optional<int> numberOf(const std::string& text) {
    try {
        // Base 0 follows the prefix: "0x10" is 16 and "010" is 8. Reading stops at the first
        // character that does not fit, so "12u" is 12. A number too large for int gives nothing.
        return std::stoi(text, nullptr, 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// One file, read into tokens, with the constants that it defines.
struct File {
    // Relative to the scanned folder, the form in which places are reported and headers are looked
    // up.
    std::string name;
    Tokens tokens;
    // As long as `tokens`, index by index.
    std::vector<std::size_t> partners;
    std::map<std::string, std::string> texts;
    /// Empty for a name that the file gives two values.
    std::map<std::string, std::optional<int>> numbers;
    std::map<std::string, int> lines;

    const Token& at(std::size_t i) const {
        // Looking past the end gives an empty mark that equals no real one, so callers can peek
        // ahead without testing the size.
        static const Token kEnd{Kind::Mark, "", 0};
        return i < tokens.size() ? tokens[i] : kEnd;
    }

    void defineNumber(const Token& token, std::optional<int> value) {
        const std::string& name = token.text;
        lines.try_emplace(name, token.line);
        const auto [earlier, isNew] = numbers.try_emplace(name, value);
        // Scopes are not tracked, so one name with two values is ambiguous and becomes empty. It
        // then stays empty, whatever comes later; the same value twice does no harm.
        if (!isNew && earlier->second != value) earlier->second = std::nullopt;
    }

    void readEnum(std::size_t open) {
        // One below the first enumerator: { A, B = 5, C } gives 0, 5 and 6. After a value that
        // cannot be read, the following ones are unknown too, until the next plain number.
        std::optional<int> value = -1;
        for (std::size_t i = open + 1; i < partners[open]; ++i) {
            if (tokens[i].kind != Kind::Word) continue;
            if (isMark(at(i + 1), "=")) {
                const bool isNegative = isMark(at(i + 2), "-");
                const Token& number = at(i + 2 + isNegative);
                // The number must be the whole initializer, followed by a comma or the closing
                // brace. "1 << 3" is not taken for 1.
                const bool isPlain = number.kind == Kind::Number &&
                                     (isMark(at(i + 3 + isNegative), ",") || i + 3 + isNegative == partners[open]);
                value = isPlain ? numberOf(number.text) : std::nullopt;
                if (value && isNegative) value = -*value;
            } else if (value) {
                ++*value;
            }
            defineNumber(tokens[i], value);
            // Moves to the comma that ends this enumerator and jumps over bracket groups, so that
            // a comma inside a call does not seem to start a new name.
            while (i < partners[open] && !isMark(tokens[i], ","))
                i = partners[i] != kNone && partners[i] > i ? partners[i] + 1 : i + 1;
        }
    }

    void readConstants() {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == Kind::Word && tokens[i].text == "enum") {
                // The name and the underlying type may stand before the brace. A semicolon that
                // comes first means a declaration without a body.
                std::size_t open = i;
                while (open < tokens.size() && !isMark(tokens[open], "{") && !isMark(tokens[open], ";")) ++open;
                if (open < tokens.size() && isMark(tokens[open], "{")) readEnum(open);
                // The tokens of the enum are walked again by this loop. A "kName = 3" in it is
                // then defined a second time with the same value, which defineNumber accepts.
                continue;
            }
            if (tokens[i].kind != Kind::Word || !isConstantName(tokens[i].text)) continue;
            std::size_t next = i + 1;
            if (isMark(at(next), "[") && isMark(at(next + 1), "]")) next += 2;
            if (!isMark(at(next), "=") && !isMark(at(next), "{")) continue;
            const bool isNegative = isMark(at(next + 1), "-");
            const Token& value = at(next + 1 + isNegative);
            const Token& after = at(next + 2 + isNegative);
            // Takes only an initializer of a single value: "kA = 2;" and "kA{2}" count, "kA = 2 *
            // kB" does not.
            if (!isMark(after, ";") && !isMark(after, ",") && !isMark(after, "}")) continue;
            if (value.kind == Kind::Text && !isNegative) texts[tokens[i].text] = value.text;
            if (value.kind == Kind::Number) {
                const std::optional<int> number = numberOf(value.text);
                defineNumber(tokens[i], number && isNegative ? std::optional(-*number) : number);
            }
        }
    }
};

// Walks one file at a time, with the constants of the whole set at hand. It keeps references to
// the files and to `isLayout`, so both must outlive it, and the constants must have been read
// before it is made.
class Scanner {
public:
    Scanner(std::vector<File>& files, const std::function<bool(const std::string&)>& isLayout)
        : files_(files), isLayout_(isLayout) {
        for (const File& file : files) {
            for (const auto& [name, text] : file.texts) {
                const auto [earlier, isNew] = sharedTexts_.try_emplace(name, text);
                // A name with different texts in different files is left empty, so that a path is
                // never built from the wrong one.
                if (!isNew && earlier->second != text) earlier->second = std::nullopt;
            }
        }
    }

    void scan(File& file, CodeNames& names) {
        file_ = &file;
        // Ordered by token index, so the texts come out in the order of the source and
        // readFunctions can pick those between two braces.
        std::map<std::size_t, ComposedText> texts;
        std::vector<bool> isTaken(file.tokens.size());
        for (std::size_t i = 0; i + 1 < file.tokens.size(); ++i) {
            const std::optional<std::string> folder = folderJoinedAt(i);
            if (!folder) continue;
            // pathFrom(entry, "icon", "ui/items") becomes "ui/items/%s", with a hole for the file
            // that the entry names.
            texts[i] = {{file.name, file.tokens[i].line}, *folder + "/%s", true};
            // Takes the literals in the call away from the next loop, which would otherwise report
            // the key and the folder as texts of their own.
            std::fill(isTaken.begin() + i, isTaken.begin() + partner(i + 1), true);
        }
        for (std::size_t i = 0; i < file.tokens.size(); ++i) {
            if (file.tokens[i].kind != Kind::Text || isTaken[i]) continue;
            const auto [start, end] = chainAround(i);
            // The whole chain is marked, so "a" + x + "b" gives one text, found from its first
            // literal, and not a second from "b".
            for (std::size_t j = start; j < end; ++j) isTaken[j] = true;
            texts[i] = composeChain(start, end);
        }
        for (const auto& [index, text] : texts) names.texts.push_back(text);
        readArguments(names);
        readFunctions(texts, names);
        for (const auto& [name, value] : file.numbers) {
            // Names with an unknown or ambiguous value are left out, and a file without any known
            // number gets no entry.
            if (value) names.numbers[file.name][name] = {*value, file.lines.at(name)};
        }
    }

private:
    const Tokens& tokens() const { return file_->tokens; }
    std::size_t partner(std::size_t i) const { return file_->partners[i]; }

    bool endsOperand(std::size_t i) const {
        const Token& token = tokens()[i];
        return token.kind != Kind::Mark || token.text == ")" || token.text == "]";
    }

    /// Past the operand that starts at `i`, or `i` when none does.
    std::size_t operandEnd(std::size_t i) const {
        const Tokens& all = tokens();
        if (i >= all.size()) return i;
        // Follows calls, indexes and members to the end of the operand: for `a.b(c)[0] + d` it
        // returns the position of the "+". The result `i` tells callers that no operand starts
        // there.
        std::size_t j = i + 1;
        if (isMark(all[i], "(")) {
            if (partner(i) == kNone) return i;
            j = partner(i) + 1;
        } else if (all[i].kind == Kind::Mark) {
            return i;
        }
        while (j < all.size()) {
            if ((isMark(all[j], "(") || isMark(all[j], "[")) && partner(j) != kNone) {
                j = partner(j) + 1;
            } else if ((isMark(all[j], "::") || isMark(all[j], ".") || isMark(all[j], "->")) && j + 1 < all.size() &&
                       all[j + 1].kind == Kind::Word) {
                j += 2;
            } else {
                break;
            }
        }
        return j;
    }

    /// The first token of the operand that ends at `e`.
    std::size_t operandStart(std::size_t e) const {
        const Tokens& all = tokens();
        for (;;) {
            std::size_t s = e;
            if (isMark(all[e], ")") || isMark(all[e], "]")) {
                if (partner(e) == kNone) return kNone;
                s = partner(e);
                // A word before the bracket is the function or array and belongs to the operand;
                // without one, the bracket is a plain group.
                if (s > 0 && all[s - 1].kind == Kind::Word) --s;
            } else if (all[e].kind == Kind::Mark) {
                return kNone;
            }
            if (s >= 2 && (isMark(all[s - 1], "::") || isMark(all[s - 1], ".") || isMark(all[s - 1], "->"))) {
                // Goes on with what stands left of the member access: from the ")" of `a.b(c)`,
                // the first round finds `b`, the second `a`. Any other mark at the end, or a
                // bracket without partner, gives kNone.
                e = s - 2;
                continue;
            }
            return s;
        }
    }

    /// The operands joined by `+` on either side of the literal at `i`.
    std::pair<std::size_t, std::size_t> chainAround(std::size_t i) const {
        const Tokens& all = tokens();
        // Recognises std::string("..."), whose first token lies four before the literal. Starting
        // from the literal itself, the parentheses would hide the "+" outside them.
        const bool isWrapped = i >= 4 && i + 1 < all.size() && isMark(all[i - 1], "(") && isMark(all[i + 1], ")") &&
                               all[i - 2].text == "string" && all[i - 4].text == "std";
        std::size_t start = isWrapped ? i - 4 : i;
        while (start >= 2 && isMark(tokens()[start - 1], "+") && endsOperand(start - 2)) {
            const std::size_t earlier = operandStart(start - 2);
            if (earlier == kNone) break;
            start = earlier;
        }
        // Measured again from the new start, not from the literal, so the range runs over every
        // operand: in `dir + "/" + name + ".png"`, starting at "/", it reaches from `dir` past
        // ".png".
        std::size_t end = operandEnd(start);
        while (end + 1 < tokens().size() && isMark(tokens()[end], "+")) {
            const std::size_t next = operandEnd(end + 1);
            if (next == end + 1) break;
            end = next;
        }
        return {start, end};
    }

    std::optional<std::string> textOf(const Token& token) const {
        if (token.kind == Kind::Text) return token.text;
        if (token.kind != Kind::Word) return std::nullopt;
        // The file's own constant wins over one of the same name elsewhere. An ambiguous shared
        // name gives nothing, just as an unknown one does.
        if (const auto own = file_->texts.find(token.text); own != file_->texts.end()) return own->second;
        if (const auto shared = sharedTexts_.find(token.text); shared != sharedTexts_.end()) return shared->second;
        return std::nullopt;
    }

    /// A literal, a text constant, or either inside `std::string(...)`.
    std::optional<std::string> valueOf(std::size_t start, std::size_t end) const {
        const Tokens& all = tokens();
        if (end - start == 1) return textOf(all[start]);
        // Six tokens: std, "::", string, "(", the value and ")".
        const bool isWrapped = end - start == 6 && all[start].text == "std" && all[start + 2].text == "string" &&
                               isMark(all[start + 3], "(");
        return isWrapped ? textOf(all[start + 4]) : std::nullopt;
    }

    ComposedText composeChain(std::size_t start, std::size_t end) const {
        static const std::regex kFormatHole(R"(\{\})"), kPaddedFormatHole(R"(\{:(0\d+)d?\})");
        static const std::regex kPrintfHole(R"(%(0\d+)?[ds])");
        ComposedText composed{{file_->name, tokens()[start].line}, "", false};
        for (std::size_t i = start; i < end;) {
            const std::size_t next = operandEnd(i);
            if (next == i) break;
            std::optional<std::string> value = valueOf(i, next);
            if (value && value->find('{') != std::string::npos) {
                // Rewrites format-style holes as printf ones, so that both styles are compared in
                // one form: "{}" becomes "%s", and "{:02}" or "{:02d}" becomes "%02d". Other forms
                // stay as written.
                value = std::regex_replace(std::regex_replace(*value, kFormatHole, "%s"), kPaddedFormatHole, "%$1d");
            }
            // An operand without a known text becomes a hole: "ui/" + name + ".png" gives
            // "ui/%s.png". The step to `next + 1` then passes over the "+".
            composed.pattern += value.value_or("%s");
            i = next + 1;
        }
        composed.hasHoles =
            composed.pattern.find('%') != std::string::npos && std::regex_search(composed.pattern, kPrintfHole);
        return composed;
    }

    /// The folder of `pathFrom(entry, key, folder)`, which joins the file that an entry names to a folder, when the
    /// folder is a literal or a constant.
    std::optional<std::string> folderJoinedAt(std::size_t i) const {
        const Tokens& all = tokens();
        if (all[i].text != "pathFrom" || !isMark(all[i + 1], "(") || partner(i + 1) == kNone) return std::nullopt;
        std::vector<std::size_t> commas;
        // Counts only the commas of this call, since each inner bracket group is jumped over.
        for (std::size_t j = i + 2; j < partner(i + 1); ++j) {
            if (isMark(all[j], ",")) commas.push_back(j);
            if (partner(j) != kNone && partner(j) > j) j = partner(j);
        }
        if (commas.size() != 2) return std::nullopt;
        return valueOf(commas[1] + 1, partner(i + 1));
    }

    void readArguments(CodeNames& names) const {
        const Tokens& all = tokens();
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            if (all[i].kind != Kind::Word || !isMark(all[i + 1], "(") || partner(i + 1) == kNone) continue;
            // The call is filed under its bare name and, where it has one, its qualified form:
            // menu.open("a") gives "open#1" and "->open#1". A dot and an arrow are filed alike, so
            // a table's word can be loose or strict.
            std::vector<std::string> callNames = {all[i].text};
            if (i >= 2 && isMark(all[i - 1], "::") && all[i - 2].kind == Kind::Word) {
                callNames.push_back(all[i - 2].text + "::" + all[i].text);
            } else if (i >= 1 && (isMark(all[i - 1], "->") || isMark(all[i - 1], "."))) {
                callNames.push_back("->" + all[i].text);
            }
            int position = 1;
            std::vector<const Token*> literals;
            bool isChoice = false;
            std::size_t count = 0;
            // Runs up to and including the closing parenthesis, which ends the last argument as a
            // comma ends the others.
            for (std::size_t j = i + 2; j <= partner(i + 1); ++j) {
                if (j == partner(i + 1) || isMark(all[j], ",")) {
                    // Takes a literal that is the whole argument, or the literals of a choice:
                    // `big ? "a" : "b"` gives both. For "a" + x the count is 3, so nothing is
                    // recorded.
                    if ((count == 1 && literals.size() == 1) || isChoice) {
                        for (const std::string& name : callNames) {
                            auto& passed = names.arguments[name + "#" + std::to_string(position)];
                            for (const Token* literal : literals)
                                passed.try_emplace(literal->text, CodePlace{file_->name, literal->line});
                        }
                    }
                    ++position;
                    literals.clear();
                    isChoice = false;
                    count = 0;
                    continue;
                }
                ++count;
                if (all[j].kind == Kind::Text) literals.push_back(&all[j]);
                if (isMark(all[j], "?")) isChoice = true;
                if (partner(j) != kNone && partner(j) > j) j = partner(j);
            }
        }
    }

    /// A function's body: a brace after a parameter list, outside any other function.
    bool opensFunction(std::size_t open) const {
        const Tokens& all = tokens();
        if (open == 0) return false;
        const Token& before = all[open - 1];
        static const std::set<std::string> kQualifiers = {"const", "override", "noexcept", "final", "mutable"};
        // Conditions and loops pass this test as well; inside a function they are not reached,
        // because readFunctions jumps over the whole body.
        if (!isMark(before, ")") && !(before.kind == Kind::Word && kQualifiers.contains(before.text))) return false;
        for (std::size_t i = open; i-- > 0;) {
            if (isMark(all[i], ";") || isMark(all[i], "{") || isMark(all[i], "}")) break;
            const std::string& word = all[i].text;
            // "struct Name final {" ends in a qualifier just as a method does, so the words back
            // to the previous statement decide.
            if (word == "class" || word == "struct" || word == "namespace" || word == "enum") return false;
        }
        return true;
    }

    void readFunctions(const std::map<std::size_t, ComposedText>& texts, CodeNames& names) const {
        const Tokens& all = tokens();
        for (std::size_t open = 0; open < all.size(); ++open) {
            if (!isMark(all[open], "{") || partner(open) == kNone || !opensFunction(open)) continue;
            const std::size_t close = partner(open);
            std::vector<std::string> layouts;
            for (auto text = texts.lower_bound(open); text != texts.end() && text->first < close; ++text) {
                // Only complete paths count, since a layout with holes cannot be read for its
                // tags.
                if (!text->second.hasHoles && isLayout_(text->second.pattern)) layouts.push_back(text->second.pattern);
            }
            readTagLookups(open, close, layouts, names);
            // Inner blocks and lambdas belong to the function around them, so its layouts apply to
            // their lookups too.
            open = close;
        }
    }

    void readTagLookups(std::size_t open, std::size_t close, const std::vector<std::string>& layouts,
                        CodeNames& names) const {
        const Tokens& all = tokens();
        for (std::size_t i = open; i < close; ++i) {
            const auto function = kTagArguments.find(all[i].text);
            if (all[i].kind != Kind::Word || function == kTagArguments.end()) continue;
            std::size_t call = i + 1;
            // Steps over a template argument, as in findByTag<Label>(root, kTitle), to reach the
            // parenthesis.
            if (isMark(all[call], "<")) {
                while (call < close && !isMark(all[call], ">")) ++call;
                ++call;
            }
            if (call >= close) continue;
            if (!isMark(all[call], "(") || partner(call) == kNone) continue;
            std::size_t argument = call + 1;
            // Ends just behind the comma before the wanted argument: for setText(root, kTitle,
            // "x") with index 1, it stops at `kTitle`. Commas in nested brackets do not count.
            for (std::size_t skipped = 0; skipped < function->second && argument < partner(call); ++argument) {
                if (isMark(all[argument], ",")) ++skipped;
                if (partner(argument) != kNone && partner(argument) > argument) argument = partner(argument);
            }
            // The tag must be a single token. An expression such as `kFirst + i`, or a qualified
            // name, is passed over.
            const bool isSingle = isMark(all[argument + 1], ",") || argument + 1 == partner(call);
            if (!isSingle) continue;
            // A bare number is a fault wherever it is; a name, only where the function loads a layout that lacks it.
            const bool isBare = all[argument].kind == Kind::Number;
            if (!isBare && layouts.empty()) continue;
            if (const std::optional<int> tag = tagOf(all[argument])) {
                names.tags.push_back({{file_->name, all[argument].line}, *tag, layouts, isBare});
            }
        }
    }

    std::optional<int> tagOf(const Token& token) const {
        if (token.kind == Kind::Number) return numberOf(token.text);
        if (token.kind != Kind::Word) return std::nullopt;
        // Looks in the file itself and then in the header of the same name: "game/Shop.cpp" is
        // followed by "game/Shop.h". A name found in the first ends the search, even when its
        // value is unknown; constants from other headers are not resolved.
        for (const std::string& name : {file_->name, fs::path(file_->name).replace_extension(".h").string()}) {
            const auto file = std::ranges::find(files_, name, &File::name);
            if (file == files_.end()) continue;
            if (const auto found = file->numbers.find(token.text); found != file->numbers.end()) return found->second;
        }
        return std::nullopt;
    }

    std::vector<File>& files_;
    const std::function<bool(const std::string&)>& isLayout_;
    // Text constants of all files; empty where files disagree.
    std::map<std::string, std::optional<std::string>> sharedTexts_;
    // The file being scanned. It is set at the start of scan, and the private methods rely on it.
    File* file_ = nullptr;
};

}  // namespace

CodeNames scanCode(const fs::path& folder, const std::function<bool(const std::string&)>& isLayout) {
    std::vector<File> files;
    for (const fs::path& path : filesBelow(folder)) {
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        // The reference is good only within this round, because the next file may move the
        // vector's contents.
        File& file = files.emplace_back();
        file.name = path.lexically_relative(folder).string();
        file.tokens = lex(readFile(path));
        // Needs the finished tokens, and readConstants needs both, so the order of these steps is
        // fixed.
        file.partners = partnersOf(file.tokens);
        file.readConstants();
    }
    CodeNames names;
    // Made after the loop, when the list of files no longer grows and the constants of each file
    // are known.
    Scanner scanner(files, isLayout);
    for (File& file : files) scanner.scan(file, names);
    return names;
}

}  // namespace content
