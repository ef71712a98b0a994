#pragma once

#include "UtilClasses/Prelude.h"

/// The checks on what players type, and small helpers for UTF-8 text.
class StrUtils {
public:
    /// Sets "Length", "NgWords", "Emoji" and "EmptyName" in `messages`, each to its complaint or to the empty text.
    /// `limit` counts full-width characters and fills the %d of `lengthFormat`. True when any check FAILED. No text may
    /// hold an unseen character either, and a name (with `checkBlank`) of nothing to read counts as blank.
    static bool inputValidate(const std::string& text, VariantMap& messages, int limit, const char* lengthFormat,
                              bool allowSymbols, bool checkBlank);
    /// A half-width character counts 1, any other 2.
    static int stringDisplayWidth(const std::string& text);
    // Each gives the first offender, or the empty text.
    static std::string checkNGWords(const std::string& text);
    static std::string checkSymbol(const std::string& text);
    static std::string checkEmojiByRange(const std::string& text);
    static std::string checkEmojiByList(const std::string& text);
    /// True for a text in which a player can read nothing: of nothing but blanks (spaces, fillers, stand-ins for what
    /// is missing), combining marks without a character to sit on, and unseen characters.
    static bool isBlankString(const std::string& text);
    /// The first character that is a control or invisible format character, a line or paragraph separator or a
    /// non-character, or a piece of malformed UTF-8 (such as half a surrogate pair), as "U+XXXX" or "0xXX"; the
    /// empty text when there is none.
    static std::string checkUnseenCharacter(const std::string& text);
    static std::string convertToLowerCase(std::string text);

    static int wordCount(std::string_view text);
    /// The bytes that the first `count` characters take.
    static int getStringCount(int count, std::string_view text);
    /// The first character's code point; 1 when it is malformed.
    static int UTF82Unicode(std::string_view text);
    static std::string Unicode2UTF8(std::uint32_t codePoint);

    /// Only the first occurrence. False when there is none.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
    static void ReplaceStringInPlace(std::string& text, const std::string& from, const std::string& to);
    /// Turns HTML line breaks into line feeds.
    static std::string parseNewLine(std::string text);
    static std::string getFileName(const std::string& path);
    static std::string urlEncode(const std::string& text);

    static std::string intToString(int number) { return std::to_string(number); }
    static std::string commaSeperated(int number);
    /// Puts `separator` between groups of `groupSize` characters, counted from the end.
    static std::string formatString(std::string text, int groupSize, const std::string& separator);
    static std::string vectorIntToString(const std::vector<int>& numbers);
    static std::vector<int> stringToVectorInt(const std::string& text);
    /// From "RRGGBB".
    static Color3B converRGB(const std::string& hex);
    /// From "r,g,b,a".
    static Color4B getColorFromString(const std::string& text);
};
