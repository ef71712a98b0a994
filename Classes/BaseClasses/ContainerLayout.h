#pragma once

#include <optional>
#include <vector>

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// How a layout's `column`, `row` or `grid` places its parts (docs/content.md, "Layouts"), once each has its size:
/// a column hangs them from its top edge one under another, a row sets them from its left edge one after another,
/// each a gap from the last; across its axis a part keeps the place that it was given. A grid fills its columns row
/// by row from the top left, in cells as large as its largest part, and centres each part in its cell. A side of the
/// container that is 0 becomes as long as its parts take.
struct ContainerLayout {
    enum class Kind { Column, Row, Grid };
    struct Item {
        engine::Node* node;
        /// Before this part, in place of the container's gap; the first part's is from the container's edge.
        std::optional<float> gap;
    };

    Kind kind = Kind::Column;
    /// Across and down between the parts; a column reads `down`, a row `across`.
    float across = 0;
    float down = 0;
    int columns = 1;

    void apply(engine::Node* container, const std::vector<Item>& items) const;

private:
    void applyLine(engine::Node* container, const std::vector<Item>& items) const;
    void applyGrid(engine::Node* container, const std::vector<Item>& items) const;
};
