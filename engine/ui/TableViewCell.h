#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A row of a `TableView`, placed by its bottom left corner. Its table is its parent's parent.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create() { return make<TableViewCell>(); }

    /// The row it shows; `kNoIndex` while it waits to be used again.
    int getIdx() const { return index_; }
    void setIdx(int index) { index_ = index; }

private:
    int index_ = kNoIndex;
};

}  // namespace engine
