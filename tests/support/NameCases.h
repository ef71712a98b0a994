#pragma once

#include <string>

namespace test {

/// Names as a player might type them, and whether both the game and the server take them: at most six full-width or
/// twelve half-width characters, no NG word, symbol or emoji, not blank, and nothing unseen.
struct NameCase {
    std::string name;
    bool isTaken;
};

inline const NameCase kNameCases[] = {
    {"ローズマリー", true},
    {"abcdefghijkl", true},
    {" a ", true},
    {"Élise", true},
    {"リリアnne", true},
    {"ローズマリーx", false},
    {"abcdefghijklm", false},
    {"HTTP", false},
    {"a<b", false},
    {"ab😀", false},
    {"©", false},
    {"", false},
    {"　 ", false},
    {"\u200B\u200B\u200B\u200B\u200B\u200B", false},
    {"あ\u200Bい", false},
    {"ab\u202Ecd", false},
    {"\u00ADab", false},
    {"\uFEFFab", false},
    {"a\u2028b", false},
    {"a\u2029b", false},
    {"a\nb", false},
    {"a\tb", false},
    {"a\x7F"
     "b",
     false},
    {"a\u0085b", false},
    {"a\uFFFEb", false},
    {"a\uFDD0b", false},
    {"a\U0010FFFF", false},
    {"a\xED\xA0\x80", false},
    {"a\xF0\x9F", false},
    {"a\xC0\xAF", false},
    // Characters that show nothing: a name of them alone has no visible character, but they may stand among others.
    {"\u3164\u3164\u3164", false},
    {"\uFFA0", false},
    {"\u2800\u2800", false},
    {"\u00A0", false},
    {"\u2003\u2003", false},
    {"\u034F", false},
    {"\uFE0F", false},
    {"\U000E0100", false},
    {"\u17B4", false},
    {"\u3000\u3164 \u2800", false},
    // Marks without a character to sit on, and stand-ins for what is missing, have nothing to read either.
    {"\u0301", false},
    {"\u0301\u0308\u20DD", false},
    {"\u0903", false},
    {"\U00011001", false},
    {"\uFFFC", false},
    {"\uFFFD\uFFFD", false},
    {"\u3000\u0301 \uFFFD", false},
    {"ア\u3164リ", true},
    {"\u2003a", true},
    {"e\u0301", true},
    {"\u0301a", true},
    {"ア\uFFFD", true},
};

}  // namespace test
