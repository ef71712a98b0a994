#pragma once

#include "BaseClasses/Batch.h"

/// The second base of the buttons that can carry a badge. It is made on first use, in the top right corner.
class BadgeHolder {
public:
    void hideBatch() { addBatch()->setVisible(false); }
    void setBatchPosition(Vec2 position) { addBatch()->setPosition(position); }
    /// Null until the badge has been used.
    Batch* getBatch() const { return batch_; }
    /// Makes the badge, hidden, unless it is there.
    Batch* addBatch();

protected:
    explicit BadgeHolder(engine::Node* button) : button_(button) {}

    void displayBatch(int count, bool isNumber);

private:
    engine::Node* button_;
    RefPtr<Batch> batch_;
};
