#pragma once

#include "UtilClasses/FontUtils.h"
#include "engine/text/Label.h"

/// The game's label: it turns HTML line breaks into line feeds, and can cut its text to a number of lines.
class BaseLabel : public engine::Label {
public:
    /// Null when the font cannot be loaded. A `maxLineWidth` of 0 means no wrapping.
    static BaseLabel* createWithTTF(const engine::TTFConfig& config, const std::string& text,
                                    engine::TextHAlignment alignment = engine::TextHAlignment::Left,
                                    int maxLineWidth = 0);

    void setString(const std::string& text) override;
    /// Cuts a text that is too long so that, with `suffix` after it, it fills `maxLines` lines.
    virtual void setAbbrForLine(int maxLines, const std::string& suffix);
};
