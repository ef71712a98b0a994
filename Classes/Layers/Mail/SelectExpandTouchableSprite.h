#pragma once

#include "BaseClasses/ExpandTouchableSprite.h"

/// A character's icon that can carry a selection border, as the letter box's choice of sender shows it.
class SelectExpandTouchableSprite final : public ExpandTouchableSprite {
public:
    /// Null when the icon cannot be made.
    static SelectExpandTouchableSprite* create(const std::string& image, int touchPriority = 0) {
        return engine::makeWith<SelectExpandTouchableSprite>(&SelectExpandTouchableSprite::initWithImage, image,
                                                             touchPriority);
    }

    /// Turning it on adds a fresh border; turning it off removes the border there is, if any.
    void setSelectBorder(bool isSelected);

private:
    bool initWithImage(const std::string& image, int touchPriority);

    WeakPtr<Node> border_;
};
