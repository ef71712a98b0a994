#include "platform/desktop/Look.h"

#include <utf8cpp/utf8.h>

#include <numbers>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

namespace platform::look {
namespace {

constexpr int kCaptionSize = 28;
constexpr float kPressedScale = 0.96f;

std::vector<Vec2> roundedOutline(const Rect& rect, float radius) {
    constexpr int kStepsPerCorner = 8;
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(rect.size.width, rect.size.height) / 2 - 0.5f));
    const Vec2 centres[] = {{rect.maxX() - radius, rect.maxY() - radius},
                            {rect.minX() + radius, rect.maxY() - radius},
                            {rect.minX() + radius, rect.minY() + radius},
                            {rect.maxX() - radius, rect.minY() + radius}};
    if (radius == 0) return {std::begin(centres), std::end(centres)};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const double angle = (corner + double(step) / kStepsPerCorner) * std::numbers::pi / 2;
            outline.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

int advanceOf(char32_t character, int fontSize, bool bold) {
    static std::map<std::tuple<char32_t, int, bool>, int> advances;
    const auto [entry, isNew] = advances.try_emplace({character, fontSize, bold});
    if (isNew) {
        // A label may not count a blank at its end.
        const auto measure = [&](std::u32string text) {
            return label(toUtf8(text), fontSize, kBrown, bold)->getContentSize().width;
        };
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
    const float scale = std::max(frame.frameWidth / visible.width, frame.frameHeight / visible.height);
    return {std::round(frame.x / scale), std::round(frame.y / scale), std::round(frame.width / scale),
            std::round(frame.height / scale)};
}

Node* roundedBox(const Rect& rect, float radius, Color4B fill, float borderWidth, Color4B border) {
    const float inset = borderWidth / 2;
    const Rect middleOfBorder(rect.origin + Vec2(inset, inset), rect.size - Size(borderWidth, borderWidth));
    auto* box = DrawNode::create();
    box->drawPolygon(roundedOutline(middleOfBorder, radius - inset), fill, borderWidth, border);
    return box;
}

Label* label(const std::string& text, int fontSize, Color4B color, bool bold) {
    auto* result = Label::createWithSystemFont(text, fontSize, bold);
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
