#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class NinePatchTouchableSprite;

/// Holds a purchase button that shows how an avatar item is paid for, and its price.
class PurchaseButtonWithNumber : public engine::Node {
public:
    enum class PurchaseButtonWithNumberType { Point = 1, Coin = 2 };

    static PurchaseButtonWithNumber* create(PurchaseButtonWithNumberType type, int number);
    bool init(PurchaseButtonWithNumberType type, int number);

    /// For the owner's tap callback. Null when the layout lacks it.
    NinePatchTouchableSprite* getButton() const { return button_; }

private:
    NinePatchTouchableSprite* button_ = nullptr;
};
