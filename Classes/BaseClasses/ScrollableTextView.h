#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseLabel;

/// A box in which a long text scrolls, first shown from its beginning.
class ScrollableTextView : public engine::Node {
public:
    /// In the brown of body text.
    static ScrollableTextView* create(const std::string& text, Rect rect, int fontSize);
    static ScrollableTextView* create(const std::string& text, Rect rect, int fontSize, Color3B color);
    bool init(const std::string& text, Rect rect, int fontSize, Color3B color);

    BaseLabel* getLabel() const { return textLabel_; }

private:
    BaseLabel* textLabel_ = nullptr;
};
