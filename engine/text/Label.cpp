#include "engine/text/Label.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

#include <utf8cpp/utf8.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

/// Where the baseline lies under the middle of a line, in ems: Japanese glyphs are centred this far above it.
constexpr float kBaselineBelowMiddle = 0.36f;

struct Line {
    std::u32string_view text;
    float width;
};

/// A zero-width space: where a text lets its lines break, as between the word groups of a Japanese sentence. Once a
/// line holds one, it breaks at the last of them, and elsewhere only inside a group too long for a line. It takes no
/// room and is not drawn.
constexpr char32_t kBreakMark = 0x200B;

bool isInvisible(char32_t c) {
    return (c < 0x20 && c != '\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200C && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0100 && c <= 0xE01EF);
}

std::u32string decode(const std::string& text) {
    std::string valid;
    // The blank completes a sequence that was cut short, which the library would otherwise throw on.
    const std::string padded = text + "   ";
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.resize(valid.size() - 3);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    std::erase_if(characters, isInvisible);
    return characters;
}

/// A letter's glyph in a font at a pixel scale, rasterised unless the atlas has it.
GlyphAtlas::Glyph glyphOf(const Font* font, const TTFConfig& config, char32_t character, float outline, float scale) {
    return GlyphAtlas::getInstance().find({font, character, config.fontSize * scale, outline * scale});
}

class LineBreaker {
public:
    LineBreaker(Font& font, float size, float kerning, float limit)
        : font_(font), size_(size), kerning_(kerning), limit_(limit) {}

    float step(char32_t character) const {
        return character == kBreakMark ? 0 : font_.getAdvance(character) * size_ + kerning_;
    }

    /// Each paragraph's end is found once, and each line is read only as far as it overflows, so that breaking a text
    /// costs time in proportion to its length.
    std::vector<Line> split(std::u32string_view text) const {
        std::vector<Line> lines;
        constexpr std::size_t kUnknown = std::u32string_view::npos;
        std::size_t paragraphEnd = kUnknown;
        for (bool hasMore = !text.empty(); hasMore;) {
            if (paragraphEnd == kUnknown) paragraphEnd = std::min(text.find('\n'), text.size());
            const std::u32string_view paragraph = text.substr(0, paragraphEnd);
            const std::u32string_view line = paragraph.substr(0, countFitting(paragraph));
            lines.push_back({line, measure(line)});
            hasMore = line.size() < text.size();
            if (!hasMore) break;
            const bool endsParagraph = line.size() == paragraph.size();
            text.remove_prefix(line.size() + endsParagraph);
            paragraphEnd = endsParagraph ? kUnknown : paragraphEnd - line.size();
        }
        return lines;
    }

private:
    float measure(std::u32string_view text) const {
        float width = text.empty() ? 0 : -kerning_;
        for (const char32_t character : text) width += step(character);
        return width;
    }

    std::size_t countFitting(std::u32string_view text) const {
        if (limit_ <= 0) return text.size();
        std::size_t lastBreak = 0;
        std::size_t lastMark = 0;
        float width = -kerning_;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
            if (i > 0 && text[i - 1] == kBreakMark) lastMark = i;
            width += step(text[i]);
            if (i > 0 && width > limit_ + 0.01f) return lastMark > 0 ? lastMark : lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    Font& font_;
    float size_;
    float kerning_;
    float limit_;
};

/// Lines are as wide as the widest, in whole points.
Size sizeOf(const std::vector<Line>& lines, float lineHeight) {
    return {std::ceil(std::ranges::max(lines, {}, &Line::width).width - 0.01f), lineHeight * lines.size()};
}

}  // namespace

struct Label::Typeset {
    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    /// The glyphs of every letter as last drawn, of the fill and of the outline, so that a label drawn again in the
    /// same generation of the atlas draws them without a search each.
    struct Drawn {
        const Font* font = nullptr;
        float pixelSize = 0, outline = 0;
        std::uint64_t generation = 0;
        /// The listing of undrawn glyphs in which they were last counted as drawn.
        std::uint64_t listing = 0;
        std::vector<GlyphAtlas::Found> glyphs;
    };

    std::vector<Letter> letters;
    Drawn fill, outline;
    /// Around every letter's pen.
    Rect pens;
    /// The pixel scale that its glyphs were last all looked up at.
    float scaleLookedUp = 0;
    Size size;
    int lineCount = 0;
};

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment alignment,
                            int maxLineWidth) {
    return makeWith<Label>(&Label::initWithTTF, config, text, alignment, maxLineWidth);
}

Label* Label::createWithSystemFont(const std::string& text, int fontSize, bool bold) {
    return createWithTTF(getSystemFontConfig(fontSize, bold), text);
}

TTFConfig Label::getSystemFontConfig(int fontSize, bool bold) {
    return {std::string("/usr/share/fonts/truetype/migmix/migu-2m-") + (bold ? "bold.ttf" : "regular.ttf"), fontSize};
}

Size Label::measure(const TTFConfig& config, const std::string& text, float maxLineWidth) {
    const std::shared_ptr<Font> font = Font::load(config.fontFilePath);
    if (!font) return {};
    const std::u32string characters = decode(text);
    const std::vector<Line> lines = LineBreaker(*font, config.fontSize, 0, std::floor(maxLineWidth)).split(characters);
    return lines.empty() ? Size() : sizeOf(lines, std::ceil(font->getLineHeight() * config.fontSize));
}

Label::Label() {
    setAnchorPoint(anchor::kMiddle);
}

Label::~Label() = default;

bool Label::initWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment alignment, int maxLineWidth) {
    if (!setTTFConfig(config)) return false;
    setHorizontalAlignment(alignment);
    setMaxLineWidth(maxLineWidth);
    setString(text);
    return true;
}

template <class T>
void Label::change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    typeset_.reset();
    Redraw::note();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    const std::shared_ptr<Font> font = Font::load(config.fontFilePath);
    if (!font) return false;
    if (font_ != font) Redraw::note();
    font_ = font;
    change(config_, config);
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    change(text_, text);
}

void Label::enableOutline(Color4B color, int size) {
    Redraw::set(outlineColor_, color);
    if (size > 0) Redraw::set(config_.outlineSize, size);
}

void Label::forEachShownUnder(const Node& root, void (Label::*act)() const) {
    if (const auto* label = dynamic_cast<const Label*>(&root)) (label->*act)();
    for (const RefPtr<Node>& child : root.getChildren()) {
        if (child->isVisible()) forEachShownUnder(*child, act);
    }
}

void Label::prepareGlyphsUnder(const Node& root) {
    forEachShownUnder(root, &Label::prepareGlyphs);
}

void Label::prepareGlyphs() const {
    if (!isDrawn_ && isRunning()) askForGlyphs(&GlyphAtlas::prepare);
}

void Label::askForGlyphs(GlyphRequest ask) const {
    const float scale = Director::getInstance()->getPixelScale();
    if (!font_ || text_.empty() || !(scale > 0)) return;
    std::u32string characters = decode(text_);
    std::erase(characters, kBreakMark);
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    if (config_.outlineSize > 0)
        (glyphs.*ask)(font_.get(), characters, config_.fontSize * scale, config_.outlineSize * scale);
    (glyphs.*ask)(font_.get(), characters, config_.fontSize * scale, 0);
}

void Label::keepGlyphsUnder(const Node& root) {
    forEachShownUnder(root, &Label::keepGlyphs);
}

void Label::keepGlyphs() const {
    askForGlyphs(&GlyphAtlas::keepReady);
}

void Label::rasteriseGlyphsUnder(const Node& root) {
    forEachShownUnder(root, &Label::rasteriseGlyphs);
}

void Label::rasteriseGlyphs() const {
    const float scale = Director::getInstance()->getPixelScale();
    if (!font_ || text_.empty() || !(scale > 0) || isDrawn_) return;
    Typeset& typeset = layOut();
    for (const auto& [character, pen] : typeset.letters) {
        if (config_.outlineSize > 0) glyphOf(font_.get(), config_, character, config_.outlineSize, scale);
        glyphOf(font_.get(), config_, character, 0, scale);
    }
    typeset.scaleLookedUp = scale;
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    change(hAlignment_, alignment);
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    change(vAlignment_, alignment);
}

void Label::setMaxLineWidth(float width) {
    change(maxLineWidth_, width);
}

void Label::setDimensions(float width, float height) {
    change(dimensions_, Size(width, height));
}

void Label::setLineHeight(float height) {
    change(lineHeight_, height);
}

float Label::getLineHeight() const {
    return std::ceil(lineHeight_ > 0 || !font_ ? lineHeight_ : font_->getLineHeight() * config_.fontSize);
}

void Label::setAdditionalKerning(float kerning) {
    change(kerning_, kerning);
}

int Label::getStringNumLines() const {
    return layOut().lineCount;
}

void Label::setContentSize(Size size) {
    if (typeset_) Redraw::set(typeset_->size, size);
}

Size Label::getContentSize() const {
    return layOut().size;
}

Label::Typeset& Label::layOut() const {
    if (typeset_) return *typeset_;
    typeset_ = std::make_unique<Typeset>();
    if (!font_) return *typeset_;

    const float limit = dimensions_.width > 0 ? dimensions_.width : std::floor(maxLineWidth_);
    const LineBreaker breaker(*font_, config_.fontSize, kerning_, limit);
    const std::u32string characters = decode(text_);
    const std::vector<Line> lines = breaker.split(characters);
    if (lines.empty()) return *typeset_;

    const float lineHeight = getLineHeight();
    const Size text = sizeOf(lines, lineHeight);
    const Size size(dimensions_.width > 0 ? dimensions_.width : text.width,
                    dimensions_.height > 0 ? dimensions_.height : text.height);
    typeset_->size = size;
    typeset_->lineCount = static_cast<int>(lines.size());

    // Each alignment is 0, 1 or 2 halves of the spare room.
    const float top = size.height - (size.height - text.height) * static_cast<int>(vAlignment_) / 2;
    float baseline = top - lineHeight / 2 - kBaselineBelowMiddle * config_.fontSize;
    for (const Line& line : lines) {
        float x = (size.width - line.width) * static_cast<int>(hAlignment_) / 2;
        for (const char32_t character : line.text) {
            if (character == kBreakMark) continue;
            typeset_->letters.push_back({character, {x, baseline}});
            x += breaker.step(character);
        }
        baseline -= lineHeight;
    }
    if (const auto& letters = typeset_->letters; !letters.empty()) {
        const auto [left, right] =
            std::ranges::minmax(letters | std::views::transform([](const auto& letter) { return letter.pen.x; }));
        const auto [bottom, top] =
            std::ranges::minmax(letters | std::views::transform([](const auto& letter) { return letter.pen.y; }));
        typeset_->pens = {left, bottom, right - left, top - bottom};
    }
    return *typeset_;
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4B tint = getTint();
    const float scale = renderer.getPixelScale();
    isDrawn_ = true;
    // Text that is neither scaled nor turned lands on whole pixels, and so stays sharp.
    const bool snaps = toWorld == Transform::translation({toWorld.tx, toWorld.ty});
    const Vec2 origin(toWorld.tx, toWorld.ty);

    // Text that cannot show is not drawn, once its glyphs are in the atlas: a long text mostly scrolled out of sight
    // then costs a frame only the letters in sight. A glyph reaches less than this far from its pen.
    Typeset& typeset = layOut();
    const float reach = 3 * config_.fontSize + config_.outlineSize + 2 / scale;
    const Rect letters(typeset.pens.minX() - reach, typeset.pens.minY() - reach, typeset.pens.size.width + 2 * reach,
                       typeset.pens.size.height + 2 * reach);
    if (std::exchange(typeset.scaleLookedUp, scale) == scale && !renderer.mayShow(toWorld, letters)) return;

    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    const auto drawLetters = [&](Color4B color, float outline, Typeset::Drawn& drawn) {
        const float pixelSize = config_.fontSize * scale;
        const std::uint64_t generation = atlas.getGeneration();
        const bool isKnown = drawn.font == font_.get() && drawn.pixelSize == pixelSize &&
                             drawn.outline == outline * scale && drawn.generation == generation &&
                             drawn.glyphs.size() == typeset.letters.size();
        // Counting each glyph as drawn would reach into the atlas as a search does, and is needed only once a listing.
        const bool isCounted = isKnown && drawn.listing == atlas.getListings();
        if (!isKnown) drawn = {font_.get(), pixelSize, outline * scale, generation, 0, {}};
        drawn.listing = atlas.getListings();
        for (std::size_t letter = 0; letter < typeset.letters.size(); ++letter) {
            const auto& [character, pen] = typeset.letters[letter];
            if (isKnown) {
                if (!isCounted) GlyphAtlas::drawAgain(drawn.glyphs[letter]);
            } else {
                drawn.glyphs.push_back(atlas.findToKeep({font_.get(), character, pixelSize, outline * scale}));
            }
            const GlyphAtlas::Glyph& glyph = drawn.glyphs[letter].glyph;
            if (!glyph.texture) continue;
            const Size size = glyph.source.size / scale;
            const Vec2 place = snaps ? renderer.snapToPixel(origin + pen) - origin : pen;
            const Vec2 corner = place + glyph.bearing / scale - Vec2(0, size.height);
            renderer.drawRect(toWorld, {glyph.texture}, {corner, size}, glyph.source, modulate(color, tint));
        }
    };
    if (config_.outlineSize > 0) drawLetters(outlineColor_, config_.outlineSize, typeset.outline);
    drawLetters(textColor_, 0, typeset.fill);
}

}  // namespace engine
