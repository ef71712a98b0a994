/*
 * Builds the nodes that the desktop's views share, and measures text for their layout. A rounded
 * box is a nine-part patch cut from a disc, which is drawn in software and shared through a cache
 * keyed by its size, colours and density. A button puts a label on such a box and follows a touch
 * from its start to its lift. The text measure adds up single characters, whose advances are
 * remembered after the first time.
 */
#include "platform/desktop/Look.h"

#include <utf8cpp/utf8.h>

#include <bit>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NinePatch.h"

using namespace engine;

namespace platform::look {
namespace {

constexpr int kCaptionSize = 28;
constexpr float kLargestRadius = 320;
constexpr float kPressedScale = 0.96f;

/// A smooth disc with its border, at `density` pixels to the point. Cut through its middle pixel, it gives the corners
/// and sides of a rounded box.
Texture* discTexture(int radius, Color4B fill, float borderWidth, Color4B border, int density) {
    using Key = std::tuple<int, std::uint32_t, float, std::uint32_t, int>;
    static std::map<Key, WeakPtr<Texture>> textures;
    auto& texture = textures[{radius, std::bit_cast<std::uint32_t>(fill), borderWidth,
                              std::bit_cast<std::uint32_t>(border), density}];
    if (texture) return texture;

    // A pixel on either side of the middle one keeps the curve out of the stretched part.
    const int pixels = radius * density;
    const float borderPixels = borderWidth * density;
    // A radius of 10 points at density 2 makes 20 pixels, with the middle at 21 and an image 43
    // pixels wide.
    const int middle = pixels + 1;
    Image disc(2 * middle + 1, 2 * middle + 1);
    for (int y = 0; y < disc.getHeight(); ++y) {
        for (int x = 0; x < disc.getWidth(); ++x) {
            const auto fromCentre = [&](int at) { return std::max(0.0f, std::abs(at - middle) - 1.0f); };
            // How many pixels the point lies inside the edge. In that image the leftmost pixel of
            // the middle row is 20 from the centre and gets 21 - 20 = 1, fully covered; a corner
            // pixel gets about -7 and stays clear.
            const float depth = pixels + 1 - std::hypot(fromCentre(x), fromCentre(y));
            const float inner = std::clamp(depth - borderPixels, 0.0f, 1.0f);
            const float fillShare = inner * fill.a;
            // The border gets what the fill leaves of the pixel, so the two shares never add up to
            // more than its coverage.
            const float borderShare = (std::clamp(depth, 0.0f, 1.0f) - inner) * border.a;
            const float alpha = fillShare + borderShare;
            const auto mix = [&](int a, int b) { return std::lround((a * fillShare + b * borderShare) / alpha); };
            if (alpha > 0)
                disc.at(x, y) = Color4B(mix(fill.r, border.r), mix(fill.g, border.g), mix(fill.b, border.b), alpha);
        }
    }
    Texture* made = Texture::create(disc);
    // roundedBox gives its cap insets in points, so the texture has to know how many pixels make
    // one.
    made->setDensity(density);
    return texture = made;
}

int advanceOf(char32_t character, int fontSize, bool bold) {
    // Each thread that lays out text keeps its own.
    thread_local std::map<std::tuple<char32_t, int, bool>, int> advances;
    const auto [entry, isNew] = advances.try_emplace({character, fontSize, bold});
    if (isNew) {
        // A label may not count a blank at its end.
        const auto measure = [&](std::u32string text) {
            return Label::measure(Label::getSystemFontConfig(fontSize, bold), toUtf8(text)).width;
        };
        // The bars cancel out: 24 for all three characters less 10 for the two bars leaves 14.
        entry->second = static_cast<int>(measure({U'|', character, U'|'}) - measure(U"||"));
    }
    return entry->second;
}

}  // namespace

void present(Node* view, Level level) {
    Director::getInstance()->getOverlay()->addChild(view, static_cast<int>(level));
}

Rect toWorld(const ViewFrame& frame) {
    const Size visible = Director::getInstance()->getVisibleSize();
    // The larger ratio counts: a frame of 1920 by 1080 over a visible 960 by 640 gives 2 rather
    // than 1.69, and an x of 200 becomes 100.
    const float scale = std::max(frame.frameWidth / visible.width, frame.frameHeight / visible.height);
    return {std::round(frame.x / scale), std::round(frame.y / scale), std::round(frame.width / scale),
            std::round(frame.height / scale)};
}

Node* roundedBox(const Rect& rect, float radius, Color4B fill, float borderWidth, Color4B border) {
    // The point taken off leaves room for the extra pixel in each cap: a box 68 high gets at most
    // 33, and at density 1 two caps of 34 fill it exactly.
    radius = std::min({radius, rect.size.width / 2 - 1, rect.size.height / 2 - 1, kLargestRadius});
    if (radius < 1) {
        auto* box = LayerColor::create(fill, rect.size.width, rect.size.height);
        box->setPosition(rect.origin);
        return box;
    }
    const int corner = static_cast<int>(radius);
    // Drawn at the screen's pixels, so that the curve is as sharp as the text beside it.
    const int density = std::max(1, static_cast<int>(std::lround(Director::getInstance()->getPixelScale())));
    const float middle = corner + 1.0f / density, pixel = 1.0f / density;
    auto* box = make<NinePatch>();
    box->setTexture(discTexture(corner, fill, borderWidth, border, density));
    box->setCapInsets({middle, middle, pixel, pixel});
    box->setContentSize(rect.size);
    box->setPosition(rect.center());
    return box;
}

Label* label(const std::string& text, int fontSize, Color4B color, bool bold) {
    auto* result = Label::createWithSystemFont(text, fontSize, bold);
    // Callers use the label unchecked, so an empty one stands in for null.
    if (!result) result = make<Label>();
    result->setTextColor(color);
    return result;
}

Node* button(const std::string& caption, Size size, bool isPrimary, std::function<void()> onTap) {
    auto* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor::kMiddle);
    node->addChild(roundedBox({{}, size}, size.height / 2, isPrimary ? kRose : kWhite, 3, kGold));
    auto* text = label(caption, kCaptionSize, isPrimary ? kWhite : kBrown, true);
    text->setPosition(size.center());
    node->addChild(text);

    auto* listener = TouchListener::create(true);
    listener->onBegan = [node](const Touch& touch) {
        if (!node->containsWorldPoint(touch.getLocation())) return false;
        node->setScale(kPressedScale);
        return true;
    };
    listener->onCancelled = [node](const Touch&) { node->setScale(1); };
    listener->onEnded = [node, onTap = std::move(onTap)](const Touch& touch) {
        // Full size comes back before the test, so the lift is judged by the same area as the
        // start; at 0.96 a button 224 wide would lose 4.48 points on either side.
        node->setScale(1);
        if (node->containsWorldPoint(touch.getLocation())) onTap();
    };
    node->getEventDispatcher()->addListener(listener, node);
    return node;
}

void makeModal(Node* view, std::function<void()> onBackKey) {
    auto* touches = TouchListener::create(true);
    touches->onBegan = [](const Touch&) { return true; };
    view->getEventDispatcher()->addListener(touches, view);

    auto* keys = KeyListener::create();
    keys->swallows = true;
    keys->onReleased = [onBackKey = std::move(onBackKey)](Key key) {
        if (key == Key::Back && onBackKey) onBackKey();
    };
    view->getEventDispatcher()->addListener(keys, view);
}

std::u32string toCharacters(std::string_view text) {
    // The conversion throws on malformed input, so that is replaced first.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string toUtf8(std::u32string_view characters) {
    return utf8::utf32to8(characters);
}

int textWidth(std::u32string_view characters, int fontSize, bool bold) {
    int width = 0;
    for (const char32_t character : characters) width += advanceOf(character, fontSize, bold);
    return width;
}

}  // namespace platform::look
