#pragma once

namespace engine {

/// Whether a line of text may break between two characters. Japanese may break between any two, except inside a
/// word of katakana or of letters and digits, which stays whole, before a mark that may not begin a line (a
/// closing bracket, a comma or stop, a small kana, the long vowel mark) and after one that may not end it (an opening
/// bracket).
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
