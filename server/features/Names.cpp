/*
 * Decides whether a text typed by a player may be kept, and words the reason when it may not.
 * `faultOf` does the work: it decodes the UTF-8 strictly, tests the code points for unseen
 * characters, emoji, blankness and width, and then searches the text for the masters' listed
 * words. The yes-or-no functions only ask whether its message is empty, with a rule for names and
 * another for introductions.
 */
#include "server/features/Names.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace server {
namespace {

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

// Both ends of a range belong to it, so a single code point is written with equal ends.
bool isIn(const Ranges& ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](const auto& range) { return range.first <= c && c <= range.second; });
}

/// The code points that the game takes for emoji.
const Ranges kEmoji = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2122, 0x2122},
    {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x231A, 0x231B},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0},
    {0x25FB, 0x25FE},   {0x2600, 0x2601},   {0x260E, 0x260E},   {0x2611, 0x2611},   {0x2614, 0x2615},
    {0x261D, 0x261D},   {0x263A, 0x263A},   {0x2648, 0x2653},   {0x2660, 0x2660},   {0x2663, 0x2663},
    {0x2665, 0x2666},   {0x2668, 0x2668},   {0x267B, 0x267B},   {0x267F, 0x267F},   {0x2693, 0x2693},
    {0x26A0, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},   {0x2702, 0x27B0},   {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},
    {0x3299, 0x3299},   {0x1D100, 0x1D1FF}, {0x1F000, 0x1F02F}, {0x1F0A0, 0x1F0FF}, {0x1F170, 0x1F251},
    {0x1F300, 0x1F8FF},
};

/// Unicode's invisible format characters (general category Cf).
const Ranges kFormatCharacters = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isUnseen(char32_t c) {
    const bool isControl = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool isSeparator = c == 0x2028 || c == 0x2029;
    // The mask ignores the lowest bit and the plane, so it catches the last two code points of
    // each plane, such as 0x1FFFE and 0x1FFFF.
    const bool isNonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return isControl || isSeparator || isNonCharacter || isIn(kFormatCharacters, c);
}

/// The code points of well-formed UTF-8; nothing for anything else.
std::optional<std::u32string> decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Zero marks a byte that cannot start a character: 0x80 to 0xBF only continue one, 0xC0
        // and 0xC1 could only start an overlong form, and from 0xF5 on the code would pass
        // 0x10FFFF.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // The second test catches a character cut off by the end of the text, and keeps the loop
        // below within bounds.
        if (length == 0 || at + length > text.size()) return std::nullopt;
        // The shift leaves the lead byte's payload bits: 0x0F for three bytes. E3 81 82 starts as
        // 3, becomes 0xC1 with the second byte and 0x3042 with the third.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        // Indexed by length, the smallest code that needs that many bytes. E0 80 80 decodes to 0,
        // below 0x800, and is refused as overlong; surrogates and codes past 0x10FFFF are refused
        // with it.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        codes += code;
        at += length;
    }
    return codes;
}

/// As the device measures it: ASCII and half-width katakana take one column, anything else two.
int widthOf(const std::u32string& codes) {
    // Two kanji and three ASCII letters make 2 * 2 + 3 = 7 columns.
    int width = 0;
    for (const char32_t c : codes) width += c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
    return width;
}

/// The first of the master's words that `text` holds; empty when it holds none.
std::string firstListed(const std::string& text, Masters& masters, const char* path, const char* key) {
    for (const Json& entry : masters.list(path, "commands")) {
        const std::string word = entry.value(key, "");
        // An empty word would be found in every text, so entries without one are skipped.
        if (!word.empty() && text.find(word) != std::string::npos) return word;
    }
    return {};
}

}  // namespace

// The first fault found is the one reported, so a text that is both too wide and holds an emoji is
// told of the emoji, unless the byte limit already stopped it.
std::string faultOf(const std::string& text, Masters& masters, const TextRule& rule) {
    // No character takes more than four bytes, and each takes a column at least: a longer text need not be read.
    if (text.size() > 4 * static_cast<std::size_t>(rule.widest)) return rule.tooLong;
    const auto codes = decode(text);
    // Malformed text gets the same message as unseen characters. The test of `codes` comes first
    // because the later checks dereference it.
    if (!codes || std::ranges::any_of(*codes, isUnseen)) return "表示されない文字は使えません。";
    if (std::ranges::any_of(*codes, [](char32_t c) { return isIn(kEmoji, c); })) return "絵文字は入力できません。";
    // True for an empty text as well, so the stricter rule also covers that case. 0x3000 is the
    // full-width space.
    const bool isBlank = std::ranges::all_of(*codes, [](char32_t c) { return c == ' ' || c == 0x3000; });
    if (rule.refusesBlank ? isBlank : codes->empty()) return "入力してください。";
    if (widthOf(*codes) > rule.widest) return rule.tooLong;
    std::string lowered = text;
    // Only ASCII capitals change. Bytes of longer characters are all 0x80 or above, so the UTF-8
    // stays intact, and a listed word matches only if its own ASCII letters are in lower case.
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    std::string word = firstListed(lowered, masters, "ngword/json/ng_words.json", "ng_word");
    // Symbols are looked for in the text as typed, and only when no listed word was found.
    if (word.empty() && rule.refusesSymbols) word = firstListed(text, masters, "ngword/json/symbols.json", "symbols");
    return word.empty() ? "" : "不正な文字列\"" + word + "\"が含まれています。";
}

bool isAcceptableText(const std::string& text, Masters& masters, const TextRule& rule) {
    // An empty message means acceptance, so a rule's `tooLong` must not be empty, or texts that
    // are too long would pass.
    return faultOf(text, masters, rule).empty();
}

bool isAcceptableName(const std::string& name, Masters& masters) {
    // `tooLong` keeps its default, since the message is dropped here.
    return isAcceptableText(name, masters, {.widest = 12, .refusesSymbols = true, .refusesBlank = true});
}

bool isAcceptableIntroduction(const std::string& text, Masters& masters) {
    return isAcceptableText(text, masters, {.widest = 60, .refusesSymbols = false, .refusesBlank = false});
}

}  // namespace server
