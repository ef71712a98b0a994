#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TTFConfig.h"

namespace engine {

class Font;
class GlyphAtlas;

/// UTF-8 text in a TrueType font, anchored at its middle. Its content size follows the text, in whole points, and is
/// zero while there is none. It is drawn in the text colour times the node's colour.
class Label : public Node {
public:
    /// Null when the font cannot be loaded. A `maxLineWidth` of 0 means no wrapping.
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment alignment = TextHAlignment::Left, int maxLineWidth = 0);
    /// In the device's own font.
    static Label* createWithSystemFont(const std::string& text, int fontSize, bool bold = false);
    static TTFConfig getSystemFontConfig(int fontSize, bool bold = false);
    /// The size that a label of this text would have, wrapped at `maxLineWidth` (0 for no wrapping), with no alignment
    /// or spacing of its own, laid out by the same rule as the label's but with no label made: a list can measure its
    /// rows by it. Any thread may ask, so that text can be laid out away from the main thread.
    static Size measure(const TTFConfig& config, const std::string& text, float maxLineWidth = 0);
    /// Asks ahead for the glyphs of `root`, if a label, and of the labels under it that will show once it does, though
    /// it may be hidden still, so that a view built out of sight draws its text a frame later without rasterising it.
    static void prepareGlyphsUnder(const Node& root);
    /// Rasterises now the glyphs of `root`, if a label, and of the visible labels under it, so that a view that cannot
    /// show in this frame, as one opening from a flat line whose clipped parts are not even visited, draws its text in
    /// the next without rasterising it.
    static void rasteriseGlyphsUnder(const Node& root);
    /// Rasterises now the glyphs of `root` and of the visible labels under it, and keeps them ready from then on, for a
    /// view built ahead and kept off the scene until it may show at any time, such as an alert.
    static void keepGlyphsUnder(const Node& root);
    Label();
    ~Label() override;

    bool initWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment alignment, int maxLineWidth);
    /// False, with nothing changed, when the font cannot be loaded.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return config_; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setTextColor(Color4B color) { Redraw::set(textColor_, color); }
    Color4B getTextColor() const { return textColor_; }
    /// A size of 0 or less keeps the font configuration's, which may be none. The outline takes no room.
    void enableOutline(Color4B color, int size = -1);

    void setHorizontalAlignment(TextHAlignment alignment);
    /// Counts only with a fixed height.
    void setVerticalAlignment(TextVAlignment alignment);

    /// Wraps at this width; the label is still only as wide as its longest line.
    void setMaxLineWidth(float width);
    /// Fixes the content size; a side of 0 follows the text. A fixed width also wraps.
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }

    /// The distance between lines, and the height of one. By default the font's.
    void setLineHeight(float height);
    float getLineHeight() const;
    /// Points added between characters.
    void setAdditionalKerning(float kerning);
    int getStringNumLines() const;

    /// Holds only until the text is next laid out.
    void setContentSize(Size size) override;
    Size getContentSize() const override;
    void describe(NodeDescription& description) const override { description.text = text_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Typeset;

    template <class T>
    void change(T& setting, const T& value);
    Typeset& layOut() const;
    /// Asks for the glyphs of the text, and of its outline, ahead of its first drawing, once the label is on a running
    /// scene: one that only measures a text is never drawn. Labels ask only when a view built out of sight asks for
    /// them, since rasterising ahead on another thread leaves the heap larger, and reading the story has no room.
    void prepareGlyphs() const;
    void rasteriseGlyphs() const;
    void keepGlyphs() const;
    using GlyphRequest = void (GlyphAtlas::*)(const Font*, std::u32string_view, float, float);
    void askForGlyphs(GlyphRequest ask) const;
    /// Runs `act` on `root`, if a label, and on the labels under it that show once it does.
    static void forEachShownUnder(const Node& root, void (Label::*act)() const);

    std::shared_ptr<Font> font_;
    TTFConfig config_;
    std::string text_;
    Color4B textColor_ = color::kWhite;
    Color4B outlineColor_ = color::kBlack;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    float kerning_ = 0;
    /// Null until the text is laid out, and again after every change.
    mutable std::unique_ptr<Typeset> typeset_;
    bool isDrawn_ = false;
};

}  // namespace engine
