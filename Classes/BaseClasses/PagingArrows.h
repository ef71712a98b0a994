#pragma once

#include <array>

#include "UtilClasses/Prelude.h"

class TouchableSprite;
namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// The two arrows that swing beside a strip of pictures and turn it by a screen's width, the left one back and the
/// right one on, never beyond the strip's ends. A touch on either holds both still until it ends. The arrows call
/// back into this object, so the screen that shows them keeps it as long as they live.
class PagingArrows {
public:
    PagingArrows() = default;
    PagingArrows(const PagingArrows&) = delete;
    PagingArrows& operator=(const PagingArrows&) = delete;

    /// Adds the arrows to `parent`, 50 below the middle of `view`, whose strip reaches `stripWidth` to the right.
    void add(engine::Node* parent, engine::ScrollView* view, float stripWidth);
    TouchableSprite* left() const { return arrows_[0]; }
    TouchableSprite* right() const { return arrows_[1]; }

private:
    TouchableSprite* addArrow(engine::Node* parent, const char* image, float x, float outerX, int direction);
    void setPaused(bool isPaused) const;
    /// A page towards `direction` (1 back, -1 on), or only the room that is left when that is less.
    void turn(int direction) const;

    engine::ScrollView* view_ = nullptr;
    float stripWidth_ = 0;
    std::array<TouchableSprite*, 2> arrows_{};
};
