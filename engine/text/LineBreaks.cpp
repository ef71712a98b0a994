#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kMayNotBeginLine =
    U"、。，．・：；！？ー〜～…‥」』）】〉》〕］｝ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ”’,.:;!?)]}%";
constexpr std::u32string_view kMayNotEndLine = U"「『（【〈《〔［｛“‘([{";

/// Latin letters and digits with their punctuation, and the other alphabets before the general punctuation.
bool isAlphabetic(char32_t c) {
    return c > U' ' && c < 0x2000;
}

/// The middle dot that parts two katakana words is not part of either.
bool isKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    const bool isInWord = (isAlphabetic(before) && isAlphabetic(after)) || (isKatakana(before) && isKatakana(after));
    return !isInWord && kMayNotBeginLine.find(after) == std::u32string_view::npos &&
           kMayNotEndLine.find(before) == std::u32string_view::npos;
}

}  // namespace engine
