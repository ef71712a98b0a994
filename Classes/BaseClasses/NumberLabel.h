#pragma once

#include "engine/text/Label.h"

/// An integer with thousands separators in the system font, placed by the middle of its right edge.
class NumberLabel : public engine::Label {
public:
    static NumberLabel* create(int number) { return engine::makeWith<NumberLabel>(&NumberLabel::initLabel, number); }
    bool initLabel(int number);
};
