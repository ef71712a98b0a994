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
    /// In the game's bold face, which most of the labels that screens make themselves are in.
    static BaseLabel* createBold(const std::string& text, int size,
                                 engine::TextHAlignment alignment = engine::TextHAlignment::Left, int maxLineWidth = 0);
    /// The same, with its text in `color`.
    static BaseLabel* createBold(const std::string& text, int size, Color4B color,
                                 engine::TextHAlignment alignment = engine::TextHAlignment::Left, int maxLineWidth = 0);
    /// The same, the whole node tinted `tint`.
    static BaseLabel* createBoldTinted(const std::string& text, int size, Color3B tint,
                                       engine::TextHAlignment alignment = engine::TextHAlignment::Left,
                                       int maxLineWidth = 0);

    void setString(const std::string& text) override;
    /// Cuts a text that is too long so that, with `suffix` after it, it fills `maxLines` lines.
    virtual void setAbbrForLine(int maxLines, const std::string& suffix);
};
