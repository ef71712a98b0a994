#include "BaseClasses/AutoTypingText.h"

#include <algorithm>
#include <utility>

#include "UtilClasses/CommonUtility.h"
#include "UtilClasses/StrUtils.h"
#include "engine/text/Label.h"

namespace {

/// The marks that may not begin a line.
constexpr std::string_view kClosingMarks[] = {"。", "、", "」", "）", "…"};

bool isClosingMark(std::string_view character) {
    return std::ranges::find(kClosingMarks, character) != std::end(kClosingMarks);
}

std::string_view firstCharacter(std::string_view text) {
    return text.substr(0, std::max(StrUtils::getStringCount(1, text), 1));
}

/// The closing marks that `text` starts with.
std::string_view closingRun(std::string_view text) {
    size_t size = 0;
    while (size < text.size() && isClosingMark(firstCharacter(text.substr(size))))
        size += firstCharacter(text.substr(size)).size();
    return text.substr(0, size);
}

}  // namespace

std::vector<AutoTypingText> AutoTypingText::breakIntoLines(const std::string& text, const engine::TTFConfig& font,
                                                           float width) {
    auto* ruler = engine::Label::createWithTTF(font, "");
    if (!ruler) return {};
    ruler->setDimensions(std::trunc(width), 0);
    const auto fits = [ruler](const std::string& candidate) {
        ruler->setString(candidate);
        return ruler->getStringNumLines() <= 1;
    };

    std::vector<AutoTypingText> lines;
    for (const std::string& paragraph : CommonUtility::split(text, "\n")) {
        std::string line;
        // Where the line's last character other than a closing mark begins.
        size_t lastWord = 0;
        for (std::string_view rest = paragraph; !rest.empty();) {
            const std::string_view character = firstCharacter(rest);
            // A character that is too wide even alone still gets a line.
            if (line.empty() || fits(line + std::string(character))) {
                if (line.empty() || !isClosingMark(character)) lastWord = line.size();
                line += character;
                rest.remove_prefix(character.size());
            } else if (!isClosingMark(character)) {
                lines.emplace_back(std::exchange(line, ""), WrapMode::Normal);
            } else if (const std::string_view run = closingRun(rest); run == character || lastWord == 0) {
                // One mark hangs past the end; so does a run of them when nothing could go down with it.
                lines.emplace_back(std::exchange(line, "") + std::string(run), WrapMode::HangingMark);
                rest.remove_prefix(run.size());
            } else {
                // Hanging the first mark of a run would put the next at the head of a line, so the character before
                // the run goes down with it.
                lines.emplace_back(line.substr(0, lastWord), WrapMode::Normal);
                line = line.substr(lastWord) + std::string(run);
                lastWord = 0;
                rest.remove_prefix(run.size());
            }
        }
        if (!line.empty()) lines.emplace_back(line, WrapMode::Normal);
    }
    return lines;
}
