#include "server/features/TextRules.h"

#include "TextCharacters.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {
namespace {

bool isIn(std::span<const text_characters::Range> ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const auto& range) { return range.first <= c && c <= range.second; });
}

/// Emoji, and what cannot be seen or shows nothing by itself, as the game takes them.
bool isEmoji(char32_t c) {
    return isIn(text_characters::kEmoji, c);
}
bool isUnseen(char32_t c) {
    return isIn(text_characters::kUnseen, c);
}
/// Blanks, stand-ins for what is missing and combining marks: a text of nothing else has nothing to read.
bool isBlank(char32_t c) {
    return isIn(text_characters::kBlank, c) || isIn(text_characters::kMark, c);
}

/// The code points of well-formed UTF-8; nothing for anything else.
std::optional<std::u32string> decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        codes += code;
        at += length;
    }
    return codes;
}

/// As the device measures it: ASCII and half-width katakana take one column, anything else two.
int widthOf(const std::u32string& codes) {
    int width = 0;
    for (const char32_t c : codes) width += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
    return width;
}

/// The first of the master's words that `text` holds; empty when it holds none.
std::string firstListed(const std::string& text, Masters& masters, const char* path, const char* key) {
    for (const Json& entry : masters.list(path, "commands")) {
        const std::string word = entry.value(key, "");
        if (!word.empty() && text.find(word) != std::string::npos) return word;
    }
    return {};
}

std::string tooLongOf(const TextRule& rule) {
    std::string said = rule.tooLong;
    if (const auto place = said.find("%d"); place != std::string::npos)
        said.replace(place, 2, std::to_string(rule.widest / 2));
    return said;
}

}  // namespace

std::string faultOf(const std::string& text, Masters& masters, const TextRule& rule) {
    // No character takes more than four bytes, and each takes a column at least: a longer text need not be read.
    if (text.size() > 4 * static_cast<std::size_t>(rule.widest)) return tooLongOf(rule);
    const auto codes = decode(text);
    if (!codes || std::ranges::any_of(*codes, isUnseen)) return "表示されない文字は使えません。";
    if (std::ranges::any_of(*codes, isEmoji)) return "絵文字は入力できません。";
    const bool isBlankText = std::ranges::all_of(*codes, isBlank);
    if (rule.refuses == TextRule::Refuses::Blank ? isBlankText : codes->empty()) return "入力してください。";
    if (widthOf(*codes) > rule.widest) return tooLongOf(rule);
    std::string lowered = text;
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    std::string word = firstListed(lowered, masters, "ngword/json/ng_words.json", "ng_word");
    if (word.empty() && rule.checksAsTyped) word = firstListed(text, masters, "ngword/json/ng_words.json", "ng_word");
    if (word.empty() && rule.refusesSymbols) word = firstListed(text, masters, "ngword/json/symbols.json", "symbols");
    return word.empty() ? "" : "不正な文字列\"" + word + "\"が含まれています。";
}

}  // namespace server
