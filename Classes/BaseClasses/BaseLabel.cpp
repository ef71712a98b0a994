#include "BaseClasses/BaseLabel.h"

#include "UtilClasses/StrUtils.h"

BaseLabel* BaseLabel::createWithTTF(const engine::TTFConfig& config, const std::string& text,
                                    engine::TextHAlignment alignment, int maxLineWidth) {
    auto* label = engine::makeWith<BaseLabel>(&BaseLabel::initWithTTF, config, "", alignment, maxLineWidth);
    if (label) label->setString(text);
    return label;
}

void BaseLabel::setString(const std::string& text) {
    std::string converted = text;
    for (const char* tag : {"<br />", "<BR>", "<br>"}) StrUtils::ReplaceStringInPlace(converted, tag, "\n");
    Label::setString(converted);
}

void BaseLabel::setAbbrForLine(int maxLines, const std::string& suffix) {
    const std::string full = getString();
    std::string best;
    for (int count = 0, length = StrUtils::wordCount(full); count < length; ++count) {
        const std::string head = full.substr(0, StrUtils::getStringCount(count, full));
        setString(head + suffix);
        if (getStringNumLines() > maxLines) return setString(best + suffix);
        best = head;
    }
    setString(full);
}
