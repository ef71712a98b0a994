/*
 * Loads a table from code point to width category once, in the constructor, and answers width
 * questions from it. Text is cut into UTF-8 characters, each is decoded and looked up, and its
 * category becomes 1 or 2 columns, which are summed for a whole text or per line for wrapping.
 */
#include "UtilClasses/UnicodeData.h"

#include <utf8cpp/utf8.h>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/Print.h"

UnicodeData::UnicodeData() {
    const std::string path = engine::FileUtils::fullPathForFilename("ngword/json/EastAsianWidth.txt");
    LOG("ファイルのパス: %s", path.c_str());
    if (path.empty()) {
        LOG("File do not exist.");
        return;
    }
    for (const std::string& line : CommonUtility::split(engine::FileUtils::getStringFromFile(path), "\n")) {
        const std::size_t semicolon = line.find(';');
        if (line.starts_with('#') || line.find('#') == std::string::npos || semicolon == std::string::npos) continue;
        const std::string rest = line.substr(semicolon + 1);
        // strtoul stops at the semicolon, so "0041;Na # L" is stored as 0x41 with "Na". A code
        // point listed twice keeps its first category.
        categories_.try_emplace(std::strtoul(line.c_str(), nullptr, 16), rest.substr(0, rest.find(' ')));
    }
}

int UnicodeData::getNumberOfCharactersAsHalfWidthCharacter(const std::string& text) const {
    int width = 0;
    for (const std::string& character : splitChar(text)) width += widthOf(character);
    return width;
}

std::string UnicodeData::wrapStringByDisplayLength(const std::string& text, int limit) const {
    std::string wrapped;
    int lineWidth = 0;
    for (const std::string& character : splitChar(text)) {
        const int width = widthOf(character);
        // A character that exactly fills the line stays on it: with a limit of 4, widths 2, 2 and
        // 1 break before the third.
        if (lineWidth + width > limit) {
            wrapped += '\n';
            lineWidth = 0;
        }
        wrapped += character;
        lineWidth += width;
    }
    return wrapped;
}

int UnicodeData::widthOf(const std::string& character) const {
    const std::string category = getEastAsianWidthCategory(character);
    return category == "H" || category == "Na" ? 1 : 2;
}

std::string UnicodeData::getEastAsianWidthCategory(const std::string& character) const {
    return getEastAsianWidthCategoryByCodePoint(convertUtf8ToCodePoint(character));
}

std::string UnicodeData::getEastAsianWidthCategoryByCodePoint(std::uint32_t codePoint) const {
    const auto found = categories_.find(codePoint);
    return found == categories_.end() ? "N" : found->second;
}

std::vector<std::string> UnicodeData::splitChar(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t place = 0; place < text.size(); place += characters.back().size()) {
        const std::uint8_t lead = text[place];
        // The lead byte tells the length. substr cuts a truncated last character short, and the
        // loop advances by the size really taken, so it ends exactly at the end of the text.
        characters.push_back(text.substr(place, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4));
    }
    return characters;
}

std::uint32_t UnicodeData::convertUtf8ToCodePoint(const std::string& character) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    if (character.empty() || !utf8::is_valid(character.begin(), character.end())) return kReplacement;
    // The unchecked read relies on the validity test above.
    return utf8::unchecked::peek_next(character.begin());
}
