#include "BaseClasses/Arrangement.h"

#include <algorithm>
#include <unordered_map>

#include "UtilClasses/JsonUtils.h"
#include "UtilClasses/Print.h"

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

/// As the layout builder reads a place: above 0 and up to 1 a fraction of the whole, below 0 from its far end.
float resolved(float value, float whole) {
    return value < 0 ? whole + value : value <= 1 && value > 0 ? whole * value : value;
}

}  // namespace

void arrange(const std::string& path, std::initializer_list<std::pair<int, engine::Node*>> parts) {
    const VariantMap& layout = layoutAt(path);
    for (const auto& [tag, node] : parts) {
        const VariantMap* spot = spotTagged(layout, tag);
        if (!spot || !node) {
            Print::error("%s: nothing to arrange by tag %d", path.c_str(), tag);
            continue;
        }
        if (!getValue(*spot, "width").isNull()) {
            const Size parent = node->getParent() ? node->getParent()->getContentSize() : Size{};
            node->setContentSize(
                {resolved(getFloat(*spot, "width"), parent.width), resolved(getFloat(*spot, "height"), parent.height)});
        }
        const Size parent = node->getParent() ? node->getParent()->getContentSize() : Size{};
        node->setAnchorPoint({getFloat(*spot, "ax"), getFloat(*spot, "ay")});
        Vec2 position{resolved(getFloat(*spot, "x"), parent.width), resolved(getFloat(*spot, "y"), parent.height)};
        const auto sibling = [&](const char* key) -> const engine::Node* {
            if (getValue(*spot, key).isNull()) return nullptr;
            const int other = getInt(*spot, key);
            const auto found = std::ranges::find(parts, other, &std::pair<int, engine::Node*>::first);
            if (found != parts.end() && found->second) return found->second;
            Print::error("%s: tag %d is placed by tag %d, which is not arranged with it", path.c_str(), tag, other);
            return nullptr;
        };
        // Next to a sibling: the place is the distance from its edge.
        if (const engine::Node* other = sibling("below"))
            position.y = other->getBoundingBox().minY() + getFloat(*spot, "y");
        if (const engine::Node* other = sibling("above"))
            position.y = other->getBoundingBox().maxY() + getFloat(*spot, "y");
        if (const engine::Node* other = sibling("after"))
            position.x = other->getBoundingBox().maxX() + getFloat(*spot, "x");
        if (const engine::Node* other = sibling("before"))
            position.x = other->getBoundingBox().minX() + getFloat(*spot, "x");
        node->setPosition(position);
    }
}
