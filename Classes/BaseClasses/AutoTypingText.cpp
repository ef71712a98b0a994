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
        for (std::string_view rest = paragraph; !rest.empty();) {
            const std::string character(rest.substr(0, std::max(StrUtils::getStringCount(1, rest), 1)));
            rest.remove_prefix(character.size());
            // A character that is too wide even alone still gets a line.
            if (line.empty() || fits(line + character)) {
                line += character;
            } else if (isClosingMark(character)) {
                lines.emplace_back(std::exchange(line, "") + character, WrapMode::HangingMark);
            } else {
                lines.emplace_back(std::exchange(line, character), WrapMode::Normal);
            }
        }
        if (!line.empty()) lines.emplace_back(line, WrapMode::Normal);
    }
    return lines;
}
