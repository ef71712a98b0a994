#include "platform/desktop/PageLayout.h"

#include <gumbo.h>
#include <litehtml/litehtml.h>

#include <cmath>
#include <csetjmp>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

#include "engine/scene/ClippingRectNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LineBreaks.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

constexpr int kDefaultFontSize = 24;

constexpr char kDefaultStyle[] = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, pre, center, blockquote, form, header, footer, main, nav,
section, article, figure { display: block }
head, title, meta, link, style, script { display: none }
html { width: 100%; min-height: 100%; background-color: #fff9ee; color: #5f3103 }
body { margin: 20px; line-height: 1.6em }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4 { margin: 0.7em 0 }
h1, h2, h3, h4, b, strong, th, dt { font-weight: bold }
h1 { font-size: 1.4em } h2 { font-size: 1.2em } small { font-size: 0.8em }
ul, ol { padding-left: 1.8em } dd, blockquote { margin-left: 1em }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
a { color: #d6587c; text-decoration: underline } u { text-decoration: underline }
hr { margin: 0.7em 0; border-top: 2px solid #cba35c }
br { display: inline-block } img { display: inline-block }
pre { white-space: pre } center, th { text-align: center }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } td, th { display: table-cell; padding: 4px; vertical-align: middle }
)";

Rect rectOf(const litehtml::position& box) {
    return {box.x, -box.bottom(), box.width, box.height};
}

Color4B colorOf(litehtml::web_color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

/// What litehtml draws with: it writes every stroke into a plan, and finds the files in those given.
class PlanPainter final : public litehtml::document_container {
public:
    PlanPainter(PagePlan& plan, Size viewport, const PageFiles& files)
        : plan_(plan), viewport_(viewport), files_(files) {}

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        constexpr int kBoldWeight = 600, kLargestSize = 200;
        // An even size keeps half-width characters on whole points.
        size = std::clamp((size + 1) / 2 * 2, 2, kLargestSize);
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = true;
        fonts_.push_back({size, weight >= kBoldWeight, (decoration & litehtml::font_decoration_underline) != 0});
        return fonts_.size();
    }

    int text_width(const char* text, litehtml::uint_ptr font) override {
        return look::textWidth(look::toCharacters(text), fontOf(font).size, fontOf(font).isBold);
    }

    /// A line may break at a space, and where the labels' text may break.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::u32string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(look::toUtf8(std::exchange(word, {})).c_str());
        };
        for (const char32_t c : look::toCharacters(text)) {
            if (c <= U' ') {
                endWord();
                onSpace(look::toUtf8({&c, 1}).c_str());
                continue;
            }
            if (!word.empty() && mayBreakBetween(word.back(), c)) endWord();
            word += c;
        }
        endWord();
    }

    /// Japanese arrives a character at a time; what continues the last run joins it.
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override {
        const bool isWritten = std::string_view(text).find_first_not_of(" \t\n\r\f") != std::string_view::npos;
        if (isCounting_) {
            texts_ += isWritten;
            return;
        }
        const bool isInReach = box.right() > 0 && box.x < viewport_.width && box.bottom() > 0 && box.y < plan_.height;
        textsInReach_ += isWritten && isInReach;
        const Rect rect = rectOf(box);
        const Font& style = fontOf(font);
        auto* last = run_ ? &std::get<PagePlan::Text>(plan_.strokes[run_->index]) : nullptr;
        if (last && run_->font == font && run_->end == rect.origin && last->color == colorOf(color)) {
            last->text += text;
        } else {
            plan_.strokes.emplace_back(
                PagePlan::Text{text, style.size, style.isBold, colorOf(color), {rect.minX(), std::round(rect.midY())}});
            run_ = Run{plan_.strokes.size() - 1, font};
        }
        run_->end = {rect.maxX(), rect.minY()};
        if (style.isUnderlined) fill({rect.origin, Size(rect.size.width, 1.5)}, 0, color);
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        fill(rectOf(marker.pos), marker.pos.width, marker.color);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        fill(rectOf(paint.clip_box), paint.border_radius.top_left_x, paint.color);
        if (!paint.image.empty() && pictureSize(paint.image) != Size()) tile(paint);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        const auto widthOf = [](const litehtml::border& side) {
            return side.style > litehtml::border_style_hidden ? side.width : 0;
        };
        const Rect rect = rectOf(box);
        const int top = widthOf(borders.top), bottom = widthOf(borders.bottom);
        const int left = widthOf(borders.left), right = widthOf(borders.right);
        if (top > 0 && borders.radius.top_left_x > 0) {
            plan_.strokes.emplace_back(PagePlan::Box{rect,
                                                     static_cast<float>(borders.radius.top_left_x),
                                                     {},
                                                     static_cast<float>(top),
                                                     colorOf(borders.top.color)});
            return;
        }
        fill({rect.minX(), rect.maxY() - top, box.width, top}, 0, borders.top.color);
        fill({rect.minX(), rect.minY(), box.width, bottom}, 0, borders.bottom.color);
        fill({rect.minX(), rect.minY(), left, box.height}, 0, borders.left.color);
        fill({rect.maxX() - right, rect.minY(), right, box.height}, 0, borders.right.color);
    }

    void load_image(const char* link, const char*, bool) override { pictureSize(link); }

    void get_image_size(const char* link, const char*, litehtml::size& size) override {
        const Size points = pictureSize(link);
        size.width = static_cast<int>(points.width);
        size.height = static_cast<int>(points.height);
    }

    void import_css(std::string& text, const std::string& link, std::string&) override {
        const PageFile* file = find(link, false);
        text = file ? file->text : "";
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport_.width);
        media.height = media.device_height = static_cast<int>(viewport_.height);
    }

    /// While it counts, it draws nothing: it counts the texts that are more than spaces, wherever they lie.
    void setCounting(bool isCounting) { isCounting_ = isCounting; }
    int texts() const { return texts_; }
    /// Those drawn that lie where the view can scroll to.
    int textsInReach() const { return textsInReach_; }

    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    int pt_to_px(int points) const override { return points * 2; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a still picture of the page can do without.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    struct Font {
        int size;
        bool isBold;
        bool isUnderlined;
    };
    /// The last text, by its place among the strokes.
    struct Run {
        std::size_t index = 0;
        litehtml::uint_ptr font = 0;
        Vec2 end;
    };

    const Font& fontOf(litehtml::uint_ptr handle) const {
        static constexpr Font kDefault{kDefaultFontSize, false, false};
        return handle == 0 ? kDefault : fonts_[handle - 1];
    }

    /// Null while the file has not come, which is noted in the plan's wants.
    const PageFile* find(const std::string& link, bool isPicture) {
        if (link.empty()) return nullptr;
        const auto file = files_.find(link);
        if (file != files_.end()) return &file->second;
        if (std::ranges::find(plan_.wanted, link, &decltype(plan_.wanted)::value_type::first) == plan_.wanted.end())
            plan_.wanted.emplace_back(link, isPicture);
        return nullptr;
    }

    Size pictureSize(const std::string& link) {
        const PageFile* file = find(link, true);
        return file ? file->pictureSize : Size();
    }

    void fill(const Rect& rect, float radius, litehtml::web_color color) {
        if (color.alpha == 0 || rect.size.width <= 0 || rect.size.height <= 0) return;
        plan_.strokes.emplace_back(PagePlan::Box{rect, radius, colorOf(color)});
    }

    void tile(const litehtml::background_paint& paint) {
        constexpr std::size_t kMostTiles = 2000;
        const auto [width, height] = paint.image_size;
        if (width <= 0 || height <= 0) return;
        const auto& box = paint.clip_box;
        PagePlan::Tiles tiles{paint.image, rectOf(box), Size(width, height), {}};

        const bool both = paint.repeat == litehtml::background_repeat_repeat;
        const bool across = both || paint.repeat == litehtml::background_repeat_repeat_x;
        const bool down = both || paint.repeat == litehtml::background_repeat_repeat_y;
        const auto first = [](int offset, int step, bool repeats) {
            return repeats && offset > 0 ? offset % step - step : offset;
        };
        for (int y = first(paint.position_y - box.y, height, down); y < box.height; y += height) {
            for (int x = first(paint.position_x - box.x, width, across); x < box.width; x += width) {
                if (tiles.corners.size() == kMostTiles) break;
                tiles.corners.emplace_back(x, box.height - y);
                if (!across) break;
            }
            if (!down || tiles.corners.size() == kMostTiles) break;
        }
        plan_.strokes.emplace_back(std::move(tiles));
    }

    PagePlan& plan_;
    Size viewport_;
    const PageFiles& files_;
    std::deque<Font> fonts_;
    std::optional<Run> run_;
    int texts_ = 0, textsInReach_ = 0;
    bool isCounting_ = false;
};

/// An inline element has no box of its own: it covers those of its words, which are joined line by line. Walked
/// without recursion, in the page's order.
std::vector<Rect> boxesOf(litehtml::element& root) {
    std::vector<Rect> boxes;
    std::vector<litehtml::element*> toVisit = {&root};
    while (!toVisit.empty()) {
        litehtml::element& element = *toVisit.back();
        toVisit.pop_back();
        if (!element.is_visible()) continue;
        auto box = element.get_placement();
        if (box.width == 0 || box.height == 0) {
            for (std::size_t i = element.get_children_count(); i > 0; --i)
                toVisit.push_back(element.get_child(static_cast<int>(i - 1)).get());
            continue;
        }
        box += element.get_paddings();
        box += element.get_borders();
        const Rect rect = rectOf(box);
        if (!boxes.empty() && boxes.back().minY() == rect.minY()) {
            boxes.back().size.width = rect.maxX() - boxes.back().minX();
        } else {
            boxes.push_back(rect);
        }
    }
    return boxes;
}

void addLinks(litehtml::element& root, PagePlan& plan) {
    for (const auto& element : root.select_all("a[href]")) {
        std::string text;
        element->get_text(text);
        litehtml::trim(text);
        for (const Rect& box : boxesOf(*element)) plan.links.push_back({element->get_attr("href", ""), text, box});
    }
}

/// A stroke of a plan as a node of the page.
struct StrokeMaker {
    const std::function<Texture*(const std::string&)>& pictureOf;

    Node* operator()(const PagePlan::Text& text) const {
        auto* label = look::label(text.text, text.fontSize, text.color, text.isBold);
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition(text.left);
        return label;
    }

    Node* operator()(const PagePlan::Box& box) const {
        return look::roundedBox(box.rect, box.radius, box.fill, box.borderWidth, box.border);
    }

    Node* operator()(const PagePlan::Tiles& tiles) const {
        Texture* picture = pictureOf(tiles.picture);
        if (!picture) return nullptr;
        auto* clip = ClippingRectNode::create(tiles.area.size);
        clip->setPosition(tiles.area.origin);
        for (const Vec2& corner : tiles.corners) {
            auto* sprite = Sprite::createWithTexture(picture);
            sprite->setAnchorPoint(anchor::kTopLeft);
            sprite->setScale(tiles.size.width / sprite->getContentSize().width,
                             tiles.size.height / sprite->getContentSize().height);
            sprite->setPosition(corner);
            clip->addChild(sprite);
        }
        return clip;
    }
};

/// The text of the next tag from `at`, between its angle brackets, past any comment, with `at` moved beyond it.
std::optional<std::string_view> nextTag(std::string_view html, std::size_t& at) {
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            at = html.find("-->", at);
            continue;
        }
        const std::size_t end = html.find('>', at);
        if (end == std::string_view::npos) break;
        const std::string_view tag = html.substr(at + 1, end - at - 1);
        at = end + 1;
        return tag;
    }
    at = std::string_view::npos;
    return std::nullopt;
}

/// What the parser makes of a page: how deep its elements nest, and its tables among them, how many there are, and
/// what laying them out costs.
struct PageShape {
    std::size_t deepest = 0;
    std::size_t deepestTables = 0;
    std::size_t elements = 0;
    /// The layout's work on the page's elements and words: each costs more the deeper it lies, and twice as much
    /// within each further table, since a table lays out its cells twice, once to measure them.
    double layoutWork = 0;
    /// How many elements lie at each depth, and how many children the element of the most has: a style rule is tried
    /// on each element, along its ancestors and its elder siblings.
    std::vector<std::size_t> elementsAtDepth;
    std::size_t widest = 0;
    /// The words of every element's classes, which a rule that names a class goes through.
    std::size_t classes = 0;
};

/// The parser's memory, up to a bound, all of which is let go at once: the parser's own release of a tree walks it by
/// recursion, as deep as the page nests. Past the bound, or past a number of attributes, the parse is abandoned.
class ParserMemory {
public:
    struct Bounds {
        std::size_t bytes, attributes, attributesInARow;
    };
    explicit ParserMemory(Bounds most) : most_(most) {}
    ParserMemory(const ParserMemory&) = delete;
    ParserMemory& operator=(const ParserMemory&) = delete;
    ~ParserMemory() {
        while (Block* block = first_.next) {
            first_.next = block->next;
            std::free(block);
        }
    }

    /// Where the parse goes back to when it would take more than the bound.
    std::jmp_buf overflow;

    static_assert(sizeof(GumboAttribute) != sizeof(GumboNode));
    /// The parser makes each attribute a record of its own, also each copy of one, and looks for it among those of its
    /// element by going through them all, as it does when it compares two elements: an element of many costs the
    /// square of their number. Counting every record of that size, whatever it holds, counts at least every attribute
    /// before it costs anything; those in a row, with no node made between them, at least those of each element.
    static void* allocate(void* userdata, std::size_t size) {
        auto& memory = *static_cast<ParserMemory*>(userdata);
        memory.used_ += size;
        memory.attributes_ += size == sizeof(GumboAttribute);
        memory.attributesInARow_ =
            size == sizeof(GumboNode) ? 0 : memory.attributesInARow_ + (size == sizeof(GumboAttribute));
        const bool isWithin = memory.used_ <= memory.most_.bytes && memory.attributes_ <= memory.most_.attributes &&
                              memory.attributesInARow_ <= memory.most_.attributesInARow;
        auto* block = isWithin ? static_cast<Block*>(std::malloc(sizeof(Block) + size)) : nullptr;
        if (!block) std::longjmp(memory.overflow, 1);
        *block = {&memory.first_, memory.first_.next, size};
        if (block->next) block->next->previous = block;
        memory.first_.next = block;
        return block + 1;
    }
    static void release(void* userdata, void* pointer) {
        if (!pointer) return;
        auto& memory = *static_cast<ParserMemory*>(userdata);
        Block* block = static_cast<Block*>(pointer) - 1;
        block->previous->next = block->next;
        if (block->next) block->next->previous = block->previous;
        memory.used_ -= block->size;
        std::free(block);
    }

private:
    /// Each allocation is preceded by its link among the others, so that all that are left can be let go.
    struct alignas(std::max_align_t) Block {
        Block* previous;
        Block* next;
        std::size_t size;
    };
    Block first_{nullptr, nullptr, 0};
    Bounds most_;
    std::size_t used_ = 0;
    std::size_t attributes_ = 0;
    std::size_t attributesInARow_ = 0;
};

bool mentionsTable(const GumboElement& element) {
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        std::string value = static_cast<const GumboAttribute*>(element.attributes.data[i])->value;
        std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
        if (value.find("table") != std::string::npos) return true;
    }
    return false;
}

/// The pieces that the layout measures and places one by one in a text: each run of letters, of spaces, and each
/// character beyond ASCII, between any two of which a line of Japanese may break.
std::size_t wordsIn(std::string_view text) {
    std::size_t words = 0;
    int last = -1;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A character beyond ASCII counts by its first byte.
        if ((byte & 0xC0) == 0x80) continue;
        const int kind = byte >= 0xC0 ? 2 : std::isspace(byte) ? 0 : 1;
        words += kind == 2 || kind != last;
        last = kind;
    }
    return words;
}

/// Each element with how deep it lies and how many tables hold it, itself included; walked without recursion. The html,
/// head and body elements that every page has are not counted. A table is an element that is one by its name or may
/// be by its attributes, or any when the page's styles may make one.
PageShape shapeOf(const GumboNode* root, bool anyMayBeTable) {
    struct Visit {
        const GumboNode* node;
        std::size_t depth, tables;
    };
    PageShape shape;
    std::vector<Visit> toVisit = {{root, 0, 0}};
    while (!toVisit.empty()) {
        const auto [node, outerDepth, outerTables] = toVisit.back();
        toVisit.pop_back();
        const GumboElement& element = node->v.element;
        const bool isOwn =
            element.tag == GUMBO_TAG_HTML || element.tag == GUMBO_TAG_HEAD || element.tag == GUMBO_TAG_BODY;
        const bool isTable = !isOwn && (anyMayBeTable || element.tag == GUMBO_TAG_TABLE || mentionsTable(element));
        const std::size_t depth = outerDepth + !isOwn, tables = outerTables + isTable;
        // Beyond the deepest tables, the weight alone would be out of range.
        const double weight = (1 + depth / 8.0) * std::ldexp(1.0, static_cast<int>(std::min<std::size_t>(tables, 60)));
        shape.elements += !isOwn;
        shape.deepest = std::max(shape.deepest, depth);
        shape.deepestTables = std::max(shape.deepestTables, tables);
        shape.layoutWork += weight;
        if (shape.elementsAtDepth.size() <= depth) shape.elementsAtDepth.resize(depth + 1);
        ++shape.elementsAtDepth[depth];
        shape.widest = std::max<std::size_t>(shape.widest, element.children.length);
        if (const GumboAttribute* classes = gumbo_get_attribute(&element.attributes, "class"))
            shape.classes += wordsIn(classes->value);
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) {
                toVisit.push_back({child, depth, tables});
            } else if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
                       child->type == GUMBO_NODE_CDATA) {
                shape.layoutWork += weight * static_cast<double>(wordsIn(child->v.text.text));
            }
        }
    }
    return shape;
}

/// The page's tree as the layout's own parser builds it, so that every element counts: also those whose end tags the
/// markup leaves out, and those that the parser adds or opens again. Nothing when the parser would go beyond `most`.
std::optional<PageShape> parseShape(std::string_view html, bool anyMayBeTable, ParserMemory::Bounds most) {
    ParserMemory memory(most);
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = ParserMemory::allocate;
    options.deallocator = ParserMemory::release;
    options.userdata = &memory;
    options.max_errors = 0;
    // The parser is C, and nothing between here and its allocations has a destructor to skip.
    if (setjmp(memory.overflow) != 0) return std::nullopt;
    const GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
    return shapeOf(output->root, anyMayBeTable);
}

/// At least as many elements as the page's markup opens, the parser's own and those whose end tags are left out
/// counted too: every start tag, also in comments and scripts, whose ends the parser may see elsewhere than a simple
/// scan would. The parser makes more only when it opens elements again.
std::size_t startTagsIn(std::string_view html) {
    std::size_t count = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos && at + 1 < html.size();
         at = html.find('<', at + 1)) {
        count += std::isalpha(static_cast<unsigned char>(html[at + 1])) != 0;
    }
    return count;
}

/// The attributes of a start tag (its text between the angle brackets), by their names in lower case.
std::map<std::string, std::string, std::less<>> attributesOf(std::string_view tag) {
    std::map<std::string, std::string, std::less<>> attributes;
    const auto isSeparator = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '/'; };
    std::size_t at = tag.find_first_of(" \t\n\r\f/");
    while (at < tag.size()) {
        while (at < tag.size() && isSeparator(tag[at])) ++at;
        std::string name;
        for (; at < tag.size() && !isSeparator(tag[at]) && tag[at] != '='; ++at)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[at])));
        std::string value;
        if (at < tag.size() && tag[at] == '=') {
            ++at;
            const char quote = at < tag.size() && (tag[at] == '"' || tag[at] == '\'') ? tag[at++] : 0;
            for (; at < tag.size() && (quote ? tag[at] != quote : !std::isspace(static_cast<unsigned char>(tag[at])));
                 ++at)
                value += tag[at];
            at += quote != 0;
        }
        if (!name.empty()) attributes.try_emplace(std::move(name), std::move(value));
    }
    return attributes;
}

/// The number of ways to choose at most `most` of `count`.
double waysToChooseUpTo(std::size_t count, std::size_t most) {
    double ways = 0, chosen = 1;
    for (std::size_t k = 0; k <= std::min(most, count); ++k) {
        ways += chosen;
        chosen = chosen * static_cast<double>(count - k) / static_cast<double>(k + 1);
    }
    return ways;
}

/// What trying a selector on every element of the page costs, in simple selectors tried on an element. A selector of
/// parts joined by descendants and children, as `a b > c`, is tried on the ancestors in every way that its parts may
/// lie among them, and one joined by later siblings, as `a ~ b`, on the elder siblings likewise: at depth d a selector
/// of n such joins may take as many tries as there are ways to choose up to n of the d ancestors. One that names a
/// class goes through the classes of every element.
double selectorWork(std::string_view selector, const PageShape& shape) {
    std::size_t ancestorJoins = 0, siblingJoins = 0, parts = 0;
    bool isInPart = false;
    for (const char c : selector) {
        const bool isJoin = std::isspace(static_cast<unsigned char>(c)) || c == '>' || c == '+' || c == '~';
        siblingJoins += c == '~';
        if (!isJoin && !isInPart) ++parts;
        isInPart = !isJoin;
    }
    if (parts == 0) return 0;
    // Each simple selector of a part is tried in turn: a type, a class, an id, an attribute, a pseudo-class.
    const auto simple = static_cast<double>(
        parts + std::ranges::count_if(selector, [](char c) { return c == '.' || c == '#' || c == '[' || c == ':'; }));
    ancestorJoins = parts - 1 - std::min(siblingJoins, parts - 1);
    const double siblingWays = waysToChooseUpTo(shape.widest, siblingJoins);
    double work = selector.find('.') != std::string_view::npos ? static_cast<double>(shape.classes) : 0;
    for (std::size_t depth = 0; depth < shape.elementsAtDepth.size(); ++depth) {
        const double tries = std::max(1 + depth / 8.0, waysToChooseUpTo(depth, ancestorJoins) * siblingWays);
        work += static_cast<double>(shape.elementsAtDepth[depth]) * tries;
    }
    return work * simple / static_cast<double>(parts);
}

/// The selectors before a block, without the comments among them.
std::string selectorsBefore(std::string_view sheet, std::size_t open) {
    std::string_view prelude = sheet.substr(0, open);
    prelude.remove_prefix(std::min(prelude.size(), prelude.find_last_of("{}") + 1));
    std::string selectors;
    for (std::size_t from = 0; from < prelude.size();) {
        const std::size_t comment = prelude.find("/*", from), end = prelude.find("*/", comment + 2);
        if (comment == std::string_view::npos || end == std::string_view::npos) {
            selectors += prelude.substr(from);
            break;
        }
        selectors.append(prelude.substr(from, comment - from)).append(" ");
        from = end + 2;
    }
    return selectors;
}

/// What matching the style rules of a sheet against the page's elements costs, counted only until it passes `most`.
/// Every text that ends where a block begins is read as a list of selectors: what is not one, as an at-rule's
/// prelude, only costs more than it does.
double styleWork(std::string_view sheet, const PageShape& shape, double most) {
    double work = 0;
    for (std::size_t open = 0; work <= most && (open = sheet.find('{', open)) != std::string_view::npos; ++open) {
        const std::string selectors = selectorsBefore(sheet, open);
        for (std::size_t from = 0, comma = 0; comma != std::string::npos && work <= most; from = comma + 1) {
            comma = selectors.find(',', from);
            work += selectorWork(std::string_view(selectors).substr(from, comma - from), shape);
        }
    }
    return work;
}

/// How deep the blocks and the brackets of a sheet nest, whatever they are in: the layout reads each level by
/// recursion, and copies what it holds.
std::size_t nestingOf(std::string_view sheet) {
    std::size_t deepest = 0;
    for (std::size_t braces = 0, brackets = 0; const char c : sheet) {
        if (c == '{') ++braces;
        if (c == '(') ++brackets;
        if (c == '}' && braces > 0) --braces;
        if (c == ')' && brackets > 0) --brackets;
        deepest = std::max({deepest, braces, brackets});
    }
    return deepest;
}

/// The style sheets and those written into the page, each in lower case.
std::vector<std::string> stylesOf(std::string_view html, const std::vector<std::string_view>& styleSheets) {
    const auto lowered = [](std::string_view text) {
        std::string lower(text);
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    };
    std::vector<std::string> styles;
    for (const std::string_view sheet : styleSheets) styles.push_back(lowered(sheet));
    const std::string page = lowered(html);
    for (std::size_t at = 0; (at = page.find("<style", at)) != std::string::npos; ++at) {
        const std::size_t start = std::min(page.find('>', at), page.size() - 1) + 1;
        styles.push_back(page.substr(start, page.find("</style", start) - start));
    }
    return styles;
}

}  // namespace

PagePlan PagePlan::make(const std::string& html, Size viewport, const PageFiles& files) {
    static std::mutex layingOut;
    const std::scoped_lock lock(layingOut);
    PagePlan plan;
    PlanPainter painter(plan, viewport, files);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &painter, &context);
    if (!document || !document->root() || !plan.wanted.empty()) return plan;

    document->render(static_cast<int>(viewport.width));
    plan.height = std::max<float>(document->height(), viewport.height);
    const litehtml::position wholePage(0, 0, static_cast<int>(viewport.width), static_cast<int>(plan.height));
    document->draw(0, 0, 0, &wholePage);
    if (painter.textsInReach() == 0) {
        constexpr int kFar = 1 << 29;
        const litehtml::position everywhere(-kFar, -kFar, 2 * kFar, 2 * kFar);
        painter.setCounting(true);
        document->draw(0, 0, 0, &everywhere);
        plan.hidesAllText = painter.texts() > 0;
    }

    addLinks(*document->root(), plan);
    for (const auto& element : document->root()->select_all("[id]")) {
        const auto boxes = boxesOf(*element);
        if (!boxes.empty()) plan.anchors[element->get_attr("id", "")] = -boxes.front().maxY();
    }
    return plan;
}

void PagePlan::rasteriseGlyphs(float pixelScale) {
    std::set<std::tuple<const engine::Font*, char32_t, float>> done;
    for (const auto& stroke : strokes) {
        const auto* text = std::get_if<Text>(&stroke);
        if (!text) continue;
        // The font and size that the text's label draws with.
        const auto font = engine::Font::load(Label::getSystemFontConfig(text->fontSize, text->isBold).fontFilePath);
        const float pixelSize = static_cast<float>(text->fontSize) * pixelScale;
        for (const char32_t character : look::toCharacters(text->text)) {
            if (!font || character == '\n' || !done.emplace(font.get(), character, pixelSize).second) continue;
            glyphs.emplace_back(GlyphAtlas::Key{font.get(), character, pixelSize, 0},
                                GlyphAtlas::Prepared::aside(font->rasterise(character, pixelSize, 0)));
        }
    }
}

PageLayout PageLayout::build(const PagePlan& plan, const std::function<Texture*(const std::string&)>& pictureOf) {
    for (const auto& [key, glyph] : plan.glyphs) GlyphAtlas::getInstance().add(key, glyph);
    PageLayout layout{.content = Node::create(), .height = plan.height, .anchors = plan.anchors};
    const StrokeMaker maker{pictureOf};
    for (const auto& stroke : plan.strokes) {
        if (Node* node = std::visit(maker, stroke)) layout.content->addChild(node);
    }
    for (const auto& [target, text, box] : plan.links) {
        auto* link = make<PageLink>(target, text);
        link->setPosition(box.origin);
        link->setContentSize(box.size);
        layout.content->addChild(link);
        layout.links.emplace_back(link);
    }
    return layout;
}

std::vector<std::pair<std::string, bool>> PageLayout::linkedFiles(std::string_view html) {
    std::vector<std::pair<std::string, bool>> files;
    for (std::size_t at = 0; const std::optional<std::string_view> next = nextTag(html, at);) {
        const std::string_view tag = *next;
        std::string name(tag.substr(0, tag.find_first_of(" \t\n\r\f/")));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name != "link" && name != "img") continue;
        const auto attributes = attributesOf(tag);
        const auto found = attributes.find(name == "img" ? "src" : "href");
        // A character reference is left to the parser, which asks for the file by what it stands for.
        if (found == attributes.end() || found->second.empty() || found->second.find('&') != std::string::npos)
            continue;
        if (name == "img") {
            files.emplace_back(found->second, true);
        } else if (const auto rel = attributes.find("rel"); rel != attributes.end()) {
            std::string kinds = rel->second;
            std::ranges::transform(kinds, kinds.begin(), [](unsigned char c) { return std::tolower(c); });
            if (kinds.find("stylesheet") != std::string::npos) files.emplace_back(found->second, false);
        }
    }
    return files;
}

bool PageLayout::isWithinLimits(std::string_view html, const std::vector<std::string_view>& styleSheets) {
    // The game's own pages are under 4 KB and nest a few elements deep, with no tables, and its style sheets are under
    // 1 KB. These leave room for far larger pages, and stop well short of where the layout would run out of stack (some
    // 20,000 levels) or memory, or take more than about half a second: measured, a unit of layout work takes it about
    // a microsecond, and matching a style rule against an element a tenth of that. The parser's own time grows with
    // the square of how deep a page nests, and it needs some 300 bytes an element.
    constexpr std::size_t kLargestPage = 256 * 1024, kMostElements = 8000, kDeepestNesting = 128, kDeepestTables = 8;
    // The parser takes about a second for a tag of 17,000 attributes, or for a few hundred bold tags of a hundred,
    // in proportion to the square of their number. A style sheet's blocks and brackets nest two or three deep.
    constexpr ParserMemory::Bounds kMostForParser = {.bytes = 16 << 20, .attributes = 4000, .attributesInARow = 1000};
    constexpr std::size_t kLargestStyles = 1 << 20, kDeepestStyleNesting = 8;
    constexpr double kMostLayoutWork = 300'000, kMostStyleWork = 1'500'000;
    if (html.size() > kLargestPage || startTagsIn(html) > kMostElements) return false;
    const std::vector<std::string> styles = stylesOf(html, styleSheets);
    std::size_t stylesSize = 0;
    for (const std::string& sheet : styles) {
        stylesSize += sheet.size();
        if (stylesSize > kLargestStyles || nestingOf(sheet) > kDeepestStyleNesting) return false;
    }
    const bool anyMayBeTable =
        std::ranges::any_of(styles, [](const std::string& sheet) { return sheet.find("table") != std::string::npos; });
    const auto shape = parseShape(html, anyMayBeTable, kMostForParser);
    if (!shape || shape->elements > kMostElements || shape->deepest > kDeepestNesting ||
        shape->deepestTables > kDeepestTables || shape->layoutWork > kMostLayoutWork)
        return false;
    // The rules of the sheets and of the layout's own, each of which is tried on every element.
    double work = styleWork(kDefaultStyle, *shape, kMostStyleWork);
    for (const std::string& sheet : styles) work += styleWork(sheet, *shape, kMostStyleWork - work);
    return work <= kMostStyleWork;
}

}  // namespace platform
