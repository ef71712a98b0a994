#pragma once

#include "UtilClasses/Prelude.h"

/// Measures and wraps text by display width: a half-width character counts 1, any other 2.
class UnicodeData {
public:
    /// Reads the table of East Asian widths. Without it every character counts 2.
    UnicodeData();

    int getNumberOfCharactersAsHalfWidthCharacter(const std::string& text) const;
    /// Inserts a line feed wherever a line would grow wider than `limit`.
    std::string wrapStringByDisplayLength(const std::string& text, int limit) const;
    /// "N" for a character that the table lacks.
    std::string getEastAsianWidthCategory(const std::string& character) const;
    std::string getEastAsianWidthCategoryByCodePoint(std::uint32_t codePoint) const;

    static std::vector<std::string> splitChar(const std::string& text);
    /// U+FFFD for a malformed sequence.
    static std::uint32_t convertUtf8ToCodePoint(const std::string& character);

private:
    int widthOf(const std::string& character) const;

    std::map<std::uint32_t, std::string> categories_;
};
