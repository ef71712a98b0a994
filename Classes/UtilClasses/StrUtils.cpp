/*
 * Checks typed text and converts between text, numbers and colours, without keeping any state.
 * `inputValidate` joins the separate checks into one map of complaints. Two readings of UTF-8 live
 * side by side: `takeCodePoint` is strict and serves the checks for blank and unseen characters,
 * while `getStringCount` and `UTF82Unicode` are lenient and serve the emoji checks and the
 * counting. Word, symbol and emoji lists are read from JSON files at every check.
 */
#include "UtilClasses/StrUtils.h"

#include <bit>
#include <span>
#include <sstream>

#include "TextCharacters.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Platform/UtilityAndroid.h"
#include "UtilClasses/Print.h"
#include "platform/Url.h"

namespace {

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Both ends of a range belong to it.
bool isIn(std::span<const text_characters::Range> ranges, char32_t c) {
    return std::ranges::any_of(ranges, [c](auto range) { return range.first <= c && c <= range.second; });
}

/// Controls, invisible format characters, line and paragraph separators and non-characters.
bool isUnseen(char32_t c) {
    return isIn(text_characters::kUnseen, c);
}

/// What shows nothing that a player can read by itself: blanks and stand-ins, combining marks and unseen characters.
bool showsNothingAlone(char32_t c) {
    return isIn(text_characters::kBlank, c) || isIn(text_characters::kMark, c) || isUnseen(c);
}

/// Takes the first character off `text`: its code point, or nothing when its UTF-8 is malformed (overlong, a
/// surrogate, past U+10FFFF or cut short), in which case only its first byte is taken.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // 0xF5 upwards would pass U+10FFFF. All of these get length 0, which means malformed.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    // The mask keeps the lead byte's own bits: 0x0F for three bytes. E3 81 82 thus gives 3, then 3
    // << 6 | 1, then 0x3042.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool isWhole = length > 0 && length <= text.size();
    for (std::size_t i = 1; isWhole && i < length; ++i) {
        isWhole = isContinuation(text[i]);
        code = code << 6 | (text[i] & 0x3F);
    }
    // The least code point that needs each length, indexed by that length. E0 80 80 decodes to 0,
    // below 0x800, and so is refused as overlong.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    isWhole = isWhole && code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // At least one byte goes every time, which is what ends the callers' loops.
    text.remove_prefix(isWhole ? length : 1);
    return isWhole ? std::optional(code) : std::nullopt;
}

std::string firstCharacterWhere(std::string_view text, const std::function<bool(std::string_view)>& test) {
    while (!text.empty()) {
        // A character here is a byte and the continuation bytes after it, well formed or not, so
        // `test` must cope with malformed ones.
        const std::string_view character = text.substr(0, StrUtils::getStringCount(1, text));
        if (test(character)) return std::string(character);
        text.remove_prefix(character.size());
    }
    return {};
}

VariantList readEntries(const char* path, const char* complaint) {
    const VariantMap file = JsonUtils::getMapFromFilePath(path);
    // A file that gives no entries is logged and not treated as a failed check.
    if (file.empty()) LOG("%s", complaint);
    return getList(file, "commands");
}

std::string firstListed(const std::string& text, const VariantList& entries, const char* key, const char* logPattern) {
    for (const Variant& entry : entries) {
        const std::string word = getString(entry.asMap(), key);
        // An empty word would be found in every text, so it is passed over.
        if (word.empty() || text.find(word) == std::string::npos) continue;
        Print::log(logPattern, getInt(entry.asMap(), "ng_word_id"), word.c_str());
        return word;
    }
    return {};
}

int hexadecimal(const std::string& digits) {
    return static_cast<int>(std::strtoul(digits.c_str(), nullptr, 16));
}

}  // namespace

bool StrUtils::inputValidate(const std::string& text, VariantMap& messages, int limit, const char* lengthFormat,
                             bool allowSymbols, bool checkBlank) {
    bool hasFailed = false;
    const auto check = [&](const char* key, bool fails, const std::string& message) {
        // Written when the check passes too, so a map used before keeps no old complaint.
        messages[key] = fails ? message : "";
        hasFailed |= fails;
    };
    const int width = stringDisplayWidth(text);
    // Words, symbols and unseen characters share one complaint, so only the first offender found
    // is named and the later searches are skipped. The word search gets lower-case text; the
    // others get it as typed.
    std::string offender = checkNGWords(convertToLowerCase(text));
    if (offender.empty() && !allowSymbols) offender = checkSymbol(text);
    if (offender.empty()) offender = checkUnseenCharacter(text);

    // The width counts half-width units, two to a full-width character: a limit of 6 lets a width
    // of 12 pass and fails 13.
    check("Length", width > 2 * limit, engine::format(lengthFormat, limit));
    check("NgWords", !offender.empty(), "不正な文字列\"" + offender + "\"が含まれています。");
    check("Emoji", !checkEmojiByRange(text).empty(), "絵文字は入力できません。");
    check("EmptyName", checkBlank && (isBlankString(text) || width == 0), "名前に空白は入力できません。");
    return hasFailed;
}

int StrUtils::stringDisplayWidth(const std::string& text) {
    return UtilityAndroid::getStringLength(text);
}

std::string StrUtils::checkNGWords(const std::string& text) {
    return firstListed(text, readEntries("ngword/json/ng_words.json", "NG Word: JSON形式が不正"), "ng_word",
                       "NGワードを検索しちゃった：（%d）%s");
}

std::string StrUtils::checkSymbol(const std::string& text) {
    return firstListed(text, readEntries("ngword/json/symbols.json", "Symbols: JSON形式が不正"), "symbols",
                       "記号を検索した：（%d）%s");
}

std::string StrUtils::checkEmojiByRange(const std::string& text) {
    return firstCharacterWhere(text, [](std::string_view character) {
        return isIn(text_characters::kEmoji, static_cast<char32_t>(UTF82Unicode(character)));
    });
}

std::string StrUtils::checkEmojiByList(const std::string& text) {
    std::set<std::uint32_t> listed;
    for (const Variant& entry : readEntries("ngword/json/emoji_ios6.json", "絵文字のJSON(iOS6)形式が不正")) {
        listed.insert(hexadecimal(getString(entry.asMap(), "utf8")));
    }
    // Without the list the whole check finds nothing, not even what the prefix below would catch.
    if (listed.empty()) return {};
    return firstCharacterWhere(text, [&](std::string_view character) {
        std::uint32_t bytes = 0;
        // Packs the UTF-8 bytes, not the code point, into one number to match the list: U+2600 is
        // E2 98 80 and becomes 0xE29880. The prefix F0 9F covers U+1F000 to U+1FFFF without the
        // list.
        for (const std::uint8_t byte : character) bytes = bytes << 8 | byte;
        return character.starts_with("\xF0\x9F") || listed.contains(bytes);
    });
}

bool StrUtils::isBlankString(const std::string& text) {
    for (std::string_view rest = text; !rest.empty();) {
        const auto code = takeCodePoint(rest);
        // Malformed bytes make the text not blank; `checkUnseenCharacter` is what reports them. An
        // empty text never gets here and counts as blank.
        if (!code || !showsNothingAlone(*code)) return false;
    }
    return true;
}

std::string StrUtils::checkUnseenCharacter(const std::string& text) {
    for (std::string_view rest = text; !rest.empty();) {
        // Kept before `takeCodePoint` removes it, since a malformed piece has no code point to
        // name.
        const auto lead = static_cast<std::uint8_t>(rest.front());
        const auto code = takeCodePoint(rest);
        if (!code) return engine::format("0x%02X", lead);
        if (isUnseen(*code)) return engine::format("U+%04X", static_cast<unsigned>(*code));
    }
    return {};
}

std::string StrUtils::convertToLowerCase(std::string text) {
    for (char& byte : text) {
        // Only ASCII letters change. Every byte of a longer UTF-8 character is above 0x7F and is
        // left alone.
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return text;
}

int StrUtils::wordCount(std::string_view text) {
    // Counts characters, not words: every byte that does not continue another one.
    return static_cast<int>(std::ranges::count_if(text, std::not_fn(isContinuation)));
}

int StrUtils::getStringCount(int count, std::string_view text) {
    std::size_t length = 0;
    for (; count > 0 && length < text.size(); --count) {
        // Takes the first byte unconditionally, so a stray continuation byte still moves the loop
        // on. One character of "あa" gives 3.
        do ++length;
        while (length < text.size() && isContinuation(text[length]));
    }
    return static_cast<int>(length);
}

int StrUtils::UTF82Unicode(std::string_view text) {
    constexpr int kMalformed = 1;
    const std::uint8_t lead = text.empty() ? 0 : text[0];
    if (lead < 0xC0) return lead;
    // The leading one bits tell the length: 0xE3 is 11100011, so 3. Lengths of 5 and 6 are
    // accepted, and overlong forms and surrogates are not refused, unlike in `takeCodePoint`.
    const std::size_t length = std::countl_one(lead);
    if (length > 6 || length > text.size()) return kMalformed;
    int code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) return kMalformed;
        code = code << 6 | (byte & 0x3F);
    }
    return code;
}

std::string StrUtils::Unicode2UTF8(std::uint32_t codePoint) {
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    // Six bytes hold 31 bits at most, so a larger value gives the empty text.
    if (codePoint >> 31) return {};
    // A sequence of n bytes holds 5n + 1 bits.
    const int length = (std::bit_width(codePoint) + 3) / 5;
    std::string bytes(length, '\0');
    // Filled from the end, six bits a byte; what remains goes into the lead byte. 0x3042 has 14
    // bits, so 3 bytes: 82, then 81, then 0xE0 | 3, which is E3.
    for (int i = length - 1; i > 0; --i, codePoint >>= 6) bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    bytes[0] = static_cast<char>(0xFF00 >> length | codePoint);
    return bytes;
}

bool StrUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t place = text.find(from);
    // An empty `from` is found at the start, so `to` is put in front and the answer is true.
    if (place != std::string::npos) text.replace(place, from.size(), to);
    return place != std::string::npos;
}

void StrUtils::ReplaceStringInPlace(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would be found at the same place for ever, and the loop below would not end.
    if (from.empty()) return;
    // Built anew rather than replaced in place, which would move the rest of the text at every occurrence.
    std::string replaced;
    std::size_t done = 0;
    // Searches only the original text, past the last occurrence, so a `to` that contains `from` is
    // not replaced again.
    for (std::size_t place = 0; (place = text.find(from, done)) != std::string::npos; done = place + from.size()) {
        replaced.append(text, done, place - done).append(to);
    }
    // `from` is not empty here, so 0 means that nothing was found and the text can stay untouched.
    if (done == 0) return;
    text = std::move(replaced.append(text, done));
}

std::string StrUtils::parseNewLine(std::string text) {
    ReplaceStringInPlace(text, "<br />", "\n");
    ReplaceStringInPlace(text, "<br>", "\n");
    return text;
}

std::string StrUtils::getFileName(const std::string& path) {
    // Without a separator the search gives `npos`, and adding 1 wraps to 0, so the whole path is
    // the name. A path that ends in a separator gives the empty text.
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string StrUtils::urlEncode(const std::string& text) {
    return platform::url::encode(text);
}

std::string StrUtils::commaSeperated(int number) {
    // Widened before the sign is dropped, because the lowest `int` has no positive counterpart.
    // The sign is added after grouping; otherwise -123 would become "-,123".
    return (number < 0 ? "-" : "") + formatString(std::to_string(std::llabs(number)), 3, ",");
}

std::string StrUtils::formatString(std::string text, int groupSize, const std::string& separator) {
    // Goes from the end, so an insertion does not shift the places still to come: "1234567" in
    // threes is split at 4, then at 1. The length is signed so that `place` can drop below zero.
    // Groups are counted in bytes.
    for (auto place = std::ssize(text) - groupSize; groupSize > 0 && place > 0; place -= groupSize)
        text.insert(place, separator);
    return text;
}

std::string StrUtils::vectorIntToString(const std::vector<int>& numbers) {
    std::string text;
    // Leaves a space after the last number too, which `stringToVectorInt` reads back without
    // trouble.
    for (const int number : numbers) text += std::to_string(number) + " ";
    return text;
}

std::vector<int> StrUtils::stringToVectorInt(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    // Stops at the first piece that is not a number and keeps those before it: "1 2 x 3" gives 1
    // and 2.
    for (int number; stream >> number;) numbers.push_back(number);
    return numbers;
}

Color3B StrUtils::converRGB(const std::string& hex) {
    // Digits past the sixth are dropped, since they would push red out of its place in the shifts
    // below.
    const int rgb = hexadecimal(hex.substr(0, 6));
    return {rgb >> 16, rgb >> 8, rgb};
}

Color4B StrUtils::getColorFromString(const std::string& text) {
    std::array<int, 4> parts{0, 0, 0, 255};
    std::istringstream stream(text);
    std::string piece;
    for (int& part : parts) {
        // A part that is missing keeps its default, so "10,20,30" is opaque with an alpha of 255.
        if (std::getline(stream, piece, ',')) part = Variant(piece).asInt();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}
