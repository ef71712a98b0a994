/*
 * Builds each label empty, sets its text through the overriding `setString`, and colours it last,
 * so text given at creation has its break tags converted just like text set later. Shortening
 * works by trial: it sets one candidate after another on the label itself and asks how many lines
 * it takes.
 */
#include "BaseClasses/BaseLabel.h"

#include "UtilClasses/StrUtils.h"

BaseLabel* BaseLabel::createWithTTF(const engine::TTFConfig& config, const std::string& text,
                                    engine::TextHAlignment alignment, int maxLineWidth) {
    auto* label = engine::makeWith<BaseLabel>(&BaseLabel::initWithTTF, config, "", alignment, maxLineWidth);
    if (label) label->setString(text);
    return label;
}

BaseLabel* BaseLabel::createBold(const std::string& text, int size, engine::TextHAlignment alignment,
                                 int maxLineWidth) {
    return createWithTTF(FontUtils::getConfig(size, FontUtils::FontType::Bold), text, alignment, maxLineWidth);
}

BaseLabel* BaseLabel::createBold(const std::string& text, int size, Color4B color, engine::TextHAlignment alignment,
                                 int maxLineWidth) {
    BaseLabel* label = createBold(text, size, alignment, maxLineWidth);
    if (label) label->setTextColor(color);
    return label;
}

BaseLabel* BaseLabel::createBoldTinted(const std::string& text, int size, Color3B tint,
                                       engine::TextHAlignment alignment, int maxLineWidth) {
    BaseLabel* label = createBold(text, size, alignment, maxLineWidth);
    if (label) label->setColor(tint);
    return label;
}

void BaseLabel::setString(const std::string& text) {
    std::string converted = text;
    for (const char* tag : {"<br />", "<BR>", "<br>"}) StrUtils::ReplaceStringInPlace(converted, tag, "\n");
    Label::setString(converted);
}

// Tries 0 units of the text with the suffix, then 1, and so on. If 12 fit, the try with 13
// overflows and `best`, still holding 12, is set. When no try overflows, the full text comes back
// without the suffix.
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
