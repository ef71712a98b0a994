#include "BaseClasses/Arrangement.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "BaseClasses/UIGenerator.h"
#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/Label.h"

namespace {

/// A row is arranged each time it is reused, so each layout is read once.
const VariantMap& layoutAt(const std::string& path) {
    static std::unordered_map<std::string, VariantMap> read;
    auto found = read.find(path);
    if (found == read.end()) found = read.emplace(path, JsonUtils::getMapFromFilePath(path)).first;
    return found->second;
}

const VariantMap* spotTagged(const VariantMap& layout, int tag) {
    for (const Variant& entry : getList(layout, "parts")) {
        const VariantMap& part = entry.asMap();
        if (!getValue(part, "tag").isNull() && getInt(part, "tag") == tag) return &part;
    }
    return nullptr;
}

/// As the layout builder reads a place along one side of `frame`: above 0 and up to 1 a fraction of it, below 0
/// from its far end, otherwise from its near end.
float resolved(float value, float from, float length) {
    return value < 0 ? from + length + value : value <= 1 && value > 0 ? from + length * value : from + value;
}

using Parts = std::initializer_list<std::pair<int, engine::Node*>>;

void arrangeIn(const std::string& path, Parts parts, const std::optional<Rect>& given) {
    const VariantMap& layout = layoutAt(path);
    for (const auto& [tag, node] : parts) {
        const VariantMap* spot = spotTagged(layout, tag);
        if (!spot || !node) {
            Print::error("%s: nothing to arrange by tag %d", path.c_str(), tag);
            continue;
        }
        const Rect frame = given.value_or(Rect{{}, node->getParent() ? node->getParent()->getContentSize() : Size{}});
        if (!getValue(*spot, "width").isNull()) {
            const Size size{resolved(getFloat(*spot, "width"), 0, frame.size.width) + getFloat(*spot, "dwidth"),
                            resolved(getFloat(*spot, "height"), 0, frame.size.height) + getFloat(*spot, "dheight")};
            // A text's size is the box it wraps in, and is as tall as its lines where the spot gives no height.
            if (auto* label = dynamic_cast<engine::Label*>(node)) {
                label->setDimensions(size.width, size.height);
            } else {
                node->setContentSize(size);
            }
        }
        // A text may rather wrap at a width and be only as wide as its longest line, its lines aligned within that.
        if (auto* label = dynamic_cast<engine::Label*>(node); label && !getValue(*spot, "wrap").isNull())
            label->setMaxLineWidth(getFloat(*spot, "wrap"));
        // As a layout's nine-patch takes them: where its picture stretches.
        if (auto* patch = dynamic_cast<engine::NinePatch*>(node); patch && !getValue(*spot, "capinsets_x").isNull())
            patch->setCapInsets({getFloat(*spot, "capinsets_x"), getFloat(*spot, "capinsets_y"),
                                 getFloat(*spot, "capinsets_width"), getFloat(*spot, "capinsets_height")});
        // As a layout's part takes it: the spot's scale, or its scale along one side; none leaves the part's own.
        if (!getValue(*spot, "scale").isNull()) node->setScale(getFloat(*spot, "scale"));
        node->setScale(getFloat(*spot, "scale_x", node->getScaleX()), getFloat(*spot, "scale_y", node->getScaleY()));
        node->setAnchorPoint({getFloat(*spot, "ax"), getFloat(*spot, "ay")});
        const float x = getFloat(*spot, "x");
        const float y = getFloat(*spot, "y");
        Vec2 position =
            Vec2(resolved(x, frame.minX(), frame.size.width), resolved(y, frame.minY(), frame.size.height)) +
            Vec2(getFloat(*spot, "dx"), getFloat(*spot, "dy"));
        const auto sibling = [&](const char* key) -> const engine::Node* {
            if (getValue(*spot, key).isNull()) return nullptr;
            const int other = getInt(*spot, key);
            const auto found = std::ranges::find(parts, other, &std::pair<int, engine::Node*>::first);
            if (found != parts.end() && found->second) return found->second;
            Print::error("%s: tag %d is placed by tag %d, which is not arranged with it", path.c_str(), tag, other);
            return nullptr;
        };
        // Next to a sibling: the place is the distance from its edge.
        if (const engine::Node* other = sibling("below")) position.y = other->getBoundingBox().minY() + y;
        if (const engine::Node* other = sibling("above")) position.y = other->getBoundingBox().maxY() + y;
        if (const engine::Node* other = sibling("after")) position.x = other->getBoundingBox().maxX() + x;
        if (const engine::Node* other = sibling("before")) position.x = other->getBoundingBox().minX() + x;
        node->setPosition(position);
    }
}

}  // namespace

void arrange(const std::string& path, Parts parts) {
    arrangeIn(path, parts, std::nullopt);
}

void arrange(const std::string& path, Parts parts, const Rect& frame) {
    arrangeIn(path, parts, frame);
}

engine::Node* addLayoutIn(engine::Node* parent, const std::string& path, const Rect& frame) {
    auto* area = engine::Node::create();
    area->setContentSize(frame.size);
    area->setPosition(frame.origin);
    UIGenerator::addByJSON(area, path);
    parent->addChild(area);
    return area;
}

Rect spotRect(const std::string& path, int tag, const Rect& frame) {
    const RefPtr<engine::Node> stand = engine::Node::create();
    arrangeIn(path, {{tag, stand.get()}}, frame);
    return stand->getBoundingBox();
}

std::optional<float> partNumber(const std::string& path, int tag, const char* option) {
    const VariantMap* part = spotTagged(layoutAt(path), tag);
    if (!part || getValue(*part, option).isNull()) return std::nullopt;
    return getFloat(*part, option);
}

std::string partPicture(const std::string& path, int tag) {
    const VariantMap* part = spotTagged(layoutAt(path), tag);
    const std::string picture = part ? getString(*part, "imageName") : std::string();
    if (picture.empty()) {
        Print::error("%s: no picture by tag %d", path.c_str(), tag);
    } else {
        UIGenerator::Witness::notePicture(picture);
    }
    return picture;
}
