#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"

namespace platform {

/// A file that a page asked for and that has come: a style sheet's text, or a picture's size in points. One that could
/// not be had is empty.
struct PageFile {
    std::string text;
    engine::Size pictureSize;
};
/// By their addresses as the page writes them.
using PageFiles = std::map<std::string, PageFile>;

/// How a page is drawn, from its markup and its files, in plain values, so that it can be worked out away from the main
/// thread; `PageLayout::build` makes its nodes. Places are in points from the page's top left corner, which lies at the
/// origin, so the page lies below y = 0.
struct PagePlan {
    /// A run of text in one font and colour, placed by the middle of its left end.
    struct Text {
        std::string text;
        int fontSize = 0;
        bool isBold = false;
        engine::Color4B color;
        engine::Vec2 left;
    };
    struct Box {
        engine::Rect rect;
        float radius = 0;
        engine::Color4B fill;
        float borderWidth = 0;
        engine::Color4B border;
    };
    /// A picture repeated within an area, each copy drawn at `size` from its top left corner, inside the area.
    struct Tiles {
        std::string picture;
        engine::Rect area;
        engine::Size size;
        std::vector<engine::Vec2> corners;
    };
    struct Link {
        std::string target;
        std::string text;
        engine::Rect box;
    };

    /// In drawing order.
    std::vector<std::variant<Text, Box, Tiles>> strokes;
    /// One for each line that a link runs over.
    std::vector<Link> links;
    /// How far down the element of each id lies.
    std::map<std::string, float> anchors;
    float height = 0;
    /// Whether it has text and all of it lies where the view cannot scroll to, beside or above the page: a page that
    /// would show nothing of what it says.
    bool hidesAllText = false;
    /// The files that the layout asked for that were not among those it was given, each with whether it is a picture:
    /// those that only its styles or a character reference name. A plan that wants any is to be made again once they
    /// have come, so that only the layout with them is shown.
    std::vector<std::pair<std::string, bool>> wanted;
    /// The glyphs of its texts, once rasterised.
    std::vector<std::pair<engine::GlyphAtlas::Key, engine::GlyphAtlas::Prepared>> glyphs;

    /// Any thread may make one; the layout library is used by one at a time.
    static PagePlan make(const std::string& html, engine::Size viewport, const PageFiles& files);
    /// Rasterises the glyphs of its texts at this many pixels to the point, on any thread, so that the frame that
    /// shows the page only places them.
    void rasteriseGlyphs(float pixelScale);
};

/// A piece of a link on a page: one for each line that the link runs over.
class PageLink final : public engine::Node {
public:
    PageLink(std::string target, std::string text) : target_(std::move(target)), text_(std::move(text)) {}

    const std::string& getTarget() const { return target_; }
    void describe(engine::NodeDescription& description) const override {
        description.text = text_;
        description.takesTouches = true;
    }

private:
    std::string target_;
    std::string text_;
};

/// An HTML page as nodes, one CSS pixel to the design point. There are no scripts and no forms.
struct PageLayout {
    /// Its origin is the page's top left corner, so the page lies below y = 0.
    engine::RefPtr<engine::Node> content;
    float height = 0;
    std::vector<engine::RefPtr<PageLink>> links;
    /// How far down the element of each id lies.
    std::map<std::string, float> anchors;

    /// The nodes of a plan, on the main thread. `pictureOf` gives the texture of a picture by its address, or null.
    static PageLayout build(const PagePlan& plan, const std::function<engine::Texture*(const std::string&)>& pictureOf);
    /// The style sheets and pictures that the page's markup names plainly, each with whether it is a picture, so that
    /// they can be asked for before the page is read. Those that only its styles or a character reference name are
    /// found as it is laid out.
    static std::vector<std::pair<std::string, bool>> linkedFiles(std::string_view html);
    /// Whether a page, with the style sheets that it links, is small, shallow and simple enough to be laid out. Real
    /// pages are far inside the limits; a hostile one beyond them would exhaust the stack, the memory or the time of
    /// the layout.
    static bool isWithinLimits(std::string_view html, const std::vector<std::string_view>& styleSheets = {});
};

}  // namespace platform
