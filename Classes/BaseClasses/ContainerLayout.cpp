/*
 * Places a container's parts along a line or in a grid, working from their bounding boxes. A first
 * pass measures the parts and fills in container sides that are 0; a second pass moves each part
 * to its place. The parts therefore need their final size and scale before `apply` is called.
 */
#include "BaseClasses/ContainerLayout.h"

#include <algorithm>

using engine::Node;

namespace {

/// Moves `node` by `by` in its parent's space.
void shift(Node* node, Vec2 by) {
    // Moving by a difference makes the result independent of the node's anchor.
    node->setPosition(node->getPosition() + by);
}

}  // namespace

void ContainerLayout::apply(Node* container, const std::vector<Item>& items) const {
    if (!container || items.empty()) return;
    kind == Kind::Grid ? applyGrid(container, items) : applyLine(container, items);
}

// Two parts 30 and 20 high with a gap of 10 give a column of height 60: the first spans 60 to 30,
// the second 20 to 0.
void ContainerLayout::applyLine(Node* container, const std::vector<Item>& items) const {
    const bool isColumn = kind == Kind::Column;
    const auto lengthOf = [&](const Rect& box) { return isColumn ? box.size.height : box.size.width; };
    const auto gapBefore = [&](std::size_t index) {
        // A part's own gap wins, even for the first part; without one the first part touches the
        // edge.
        return items[index].gap.value_or(index == 0 ? 0 : isColumn ? down : across);
    };
    float total = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        total += gapBefore(index) + lengthOf(items[index].node->getBoundingBox());
    }
    Size size = container->getContentSize();
    // Only a side of 0 along the line is filled in. A given length is kept, even if the parts take
    // more or less.
    if (isColumn && size.height == 0) size.height = total;
    if (!isColumn && size.width == 0) size.width = total;
    container->setContentSize(size);

    // From the top edge down, or the left edge on.
    float edge = isColumn ? size.height : 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        Node* node = items[index].node;
        const Rect box = node->getBoundingBox();
        if (isColumn) {
            edge -= gapBefore(index);
            shift(node, {0, edge - box.maxY()});
            edge -= box.size.height;
        } else {
            edge += gapBefore(index);
            shift(node, {edge - box.minX(), 0});
            edge += box.size.width;
        }
    }
}

// `columns` must be at least 1, as it is a divisor. The parts' own gaps are not used here.
void ContainerLayout::applyGrid(Node* container, const std::vector<Item>& items) const {
    Size cell;
    for (const Item& item : items) {
        const Size size = item.node->getBoundingBox().size;
        cell = {std::max(cell.width, size.width), std::max(cell.height, size.height)};
    }
    const int count = static_cast<int>(items.size());
    // A row that is not full makes the container narrower: 2 parts of width 50 in 3 columns with a
    // gap of 10 take 110.
    const int shownColumns = std::min(columns, count);
    // Rounds up, so 7 parts in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Size size = container->getContentSize();
    if (size.width == 0) size.width = shownColumns * cell.width + (shownColumns - 1) * across;
    if (size.height == 0) size.height = rows * cell.height + (rows - 1) * down;
    container->setContentSize(size);

    for (int index = 0; index < count; ++index) {
        const int column = index % columns, row = index / columns;
        // y grows upwards, so rows are counted down from the container's top edge.
        const Vec2 middle{column * (cell.width + across) + cell.width / 2,
                          size.height - row * (cell.height + down) - cell.height / 2};
        const Rect box = items[index].node->getBoundingBox();
        shift(items[index].node, middle - Vec2(box.midX(), box.midY()));
    }
}
