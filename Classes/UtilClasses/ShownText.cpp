#include "UtilClasses/ShownText.h"

namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string ShownText::cut(const std::string& text, int most, int mostLines) {
    // The bytes are bounded too, since a run of stray continuation bytes would count as one character.
    const std::size_t mostBytes = 4 * static_cast<std::size_t>(std::max(most, 0));
    std::size_t end = 0;
    for (int characters = 0, lines = 1; end < text.size(); ++characters) {
        if (characters == most || end >= mostBytes || (text[end] == '\n' && ++lines > mostLines))
            return text.substr(0, end) + "…";
        do ++end;
        while (end < text.size() && end < mostBytes && isContinuation(text[end]));
    }
    return text;
}
