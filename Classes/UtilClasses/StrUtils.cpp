#include "UtilClasses/StrUtils.h"

#include <bit>
#include <sstream>

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Platform/UtilityAndroid.h"
#include "UtilClasses/Print.h"
#include "platform/Url.h"

namespace {

constexpr std::pair<int, int> kEmojiRanges[] = {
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
    {0x3299, 0x3299},   {0xD800, 0xD8FF},   {0x1D100, 0x1D1FF}, {0x1F000, 0x1F02F}, {0x1F0A0, 0x1F0FF},
    {0x1F170, 0x1F251}, {0x1F300, 0x1F8FF},
};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The invisible format characters, by Unicode's general category Cf.
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

/// Controls, invisible format characters, line and paragraph separators and non-characters.
bool isUnseen(char32_t c) {
    const bool isControl = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool isSeparator = c == 0x2028 || c == 0x2029;
    const bool isNonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return isControl || isSeparator || isNonCharacter ||
           std::ranges::any_of(kFormatCharacters, [c](auto range) { return range.first <= c && c <= range.second; });
}

/// Takes the first character off `text`: its code point, or nothing when its UTF-8 is malformed (overlong, a
/// surrogate, past U+10FFFF or cut short), in which case only its first byte is taken.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool isWhole = length > 0 && length <= text.size();
    for (std::size_t i = 1; isWhole && i < length; ++i) {
        isWhole = isContinuation(text[i]);
        code = code << 6 | (text[i] & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    isWhole = isWhole && code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    text.remove_prefix(isWhole ? length : 1);
    return isWhole ? std::optional(code) : std::nullopt;
}

std::string firstCharacterWhere(std::string_view text, const std::function<bool(std::string_view)>& test) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, StrUtils::getStringCount(1, text));
        if (test(character)) return std::string(character);
        text.remove_prefix(character.size());
    }
    return {};
}

VariantList readEntries(const char* path, const char* complaint) {
    const VariantMap file = JsonUtils::getMapFromFilePath(path);
    if (file.empty()) LOG("%s", complaint);
    return getList(file, "commands");
}

std::string firstListed(const std::string& text, const VariantList& entries, const char* key, const char* logPattern) {
    for (const Variant& entry : entries) {
        const std::string word = getString(entry.asMap(), key);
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
        messages[key] = fails ? message : "";
        hasFailed |= fails;
    };
    const int width = stringDisplayWidth(text);
    std::string offender = checkNGWords(convertToLowerCase(text));
    if (offender.empty() && !allowSymbols) offender = checkSymbol(text);
    if (offender.empty() && checkBlank) offender = checkUnseenCharacter(text);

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
        const int code = UTF82Unicode(character);
        return std::ranges::any_of(kEmojiRanges,
                                   [code](auto range) { return range.first <= code && code <= range.second; });
    });
}

std::string StrUtils::checkEmojiByList(const std::string& text) {
    std::set<std::uint32_t> listed;
    for (const Variant& entry : readEntries("ngword/json/emoji_ios6.json", "絵文字のJSON(iOS6)形式が不正")) {
        listed.insert(hexadecimal(getString(entry.asMap(), "utf8")));
    }
    if (listed.empty()) return {};
    return firstCharacterWhere(text, [&](std::string_view character) {
        std::uint32_t bytes = 0;
        for (const std::uint8_t byte : character) bytes = bytes << 8 | byte;
        return character.starts_with("\xF0\x9F") || listed.contains(bytes);
    });
}

bool StrUtils::isBlankString(const std::string& text) {
    constexpr char32_t kIdeographicSpace = 0x3000;
    for (std::string_view rest = text; !rest.empty();) {
        const auto code = takeCodePoint(rest);
        if (!code || (*code != ' ' && *code != kIdeographicSpace && !isUnseen(*code))) return false;
    }
    return true;
}

std::string StrUtils::checkUnseenCharacter(const std::string& text) {
    for (std::string_view rest = text; !rest.empty();) {
        const auto lead = static_cast<std::uint8_t>(rest.front());
        const auto code = takeCodePoint(rest);
        if (!code) return engine::format("0x%02X", lead);
        if (isUnseen(*code)) return engine::format("U+%04X", static_cast<unsigned>(*code));
    }
    return {};
}

std::string StrUtils::convertToLowerCase(std::string text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return text;
}

int StrUtils::wordCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, std::not_fn(isContinuation)));
}

int StrUtils::getStringCount(int count, std::string_view text) {
    std::size_t length = 0;
    for (; count > 0 && length < text.size(); --count) {
        do ++length;
        while (length < text.size() && isContinuation(text[length]));
    }
    return static_cast<int>(length);
}

int StrUtils::UTF82Unicode(std::string_view text) {
    constexpr int kMalformed = 1;
    const std::uint8_t lead = text.empty() ? 0 : text[0];
    if (lead < 0xC0) return lead;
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
    if (codePoint >> 31) return {};
    // A sequence of n bytes holds 5n + 1 bits.
    const int length = (std::bit_width(codePoint) + 3) / 5;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, codePoint >>= 6) bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    bytes[0] = static_cast<char>(0xFF00 >> length | codePoint);
    return bytes;
}

bool StrUtils::replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t place = text.find(from);
    if (place != std::string::npos) text.replace(place, from.size(), to);
    return place != std::string::npos;
}

void StrUtils::ReplaceStringInPlace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t place = 0; (place = text.find(from, place)) != std::string::npos; place += to.size()) {
        text.replace(place, from.size(), to);
    }
}

std::string StrUtils::parseNewLine(std::string text) {
    ReplaceStringInPlace(text, "<br />", "\n");
    ReplaceStringInPlace(text, "<br>", "\n");
    return text;
}

std::string StrUtils::getFileName(const std::string& path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string StrUtils::urlEncode(const std::string& text) {
    return platform::url::encode(text);
}

std::string StrUtils::commaSeperated(int number) {
    return (number < 0 ? "-" : "") + formatString(std::to_string(std::llabs(number)), 3, ",");
}

std::string StrUtils::formatString(std::string text, int groupSize, const std::string& separator) {
    for (auto place = std::ssize(text) - groupSize; groupSize > 0 && place > 0; place -= groupSize)
        text.insert(place, separator);
    return text;
}

std::string StrUtils::vectorIntToString(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + " ";
    return text;
}

std::vector<int> StrUtils::stringToVectorInt(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    for (int number; stream >> number;) numbers.push_back(number);
    return numbers;
}

Color3B StrUtils::converRGB(const std::string& hex) {
    const int rgb = hexadecimal(hex.substr(0, 6));
    return {rgb >> 16, rgb >> 8, rgb};
}

Color4B StrUtils::getColorFromString(const std::string& text) {
    std::array<int, 4> parts{0, 0, 0, 255};
    std::istringstream stream(text);
    std::string piece;
    for (int& part : parts) {
        if (std::getline(stream, piece, ',')) part = Variant(piece).asInt();
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}
