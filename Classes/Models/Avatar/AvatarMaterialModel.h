#pragma once

#include "Models/Store/Record.h"

/// One drawable piece of an avatar item.
class AvatarMaterialModel final : public Ref {
public:
    void setDataFromMap(const VariantMap& row) {
        setMaterialID(getInt(row, "MaterialID"));
        setAvatarImage(getString(row, "AvatarImage"));
        setZOrder(getInt(row, "ZOrder"));
        setPositionX(getInt(row, "X"));
        setPositionY(getInt(row, "Y"));
        setHasAnimation(getInt(row, "HasAnimation"));
        setHasBackLayer(getInt(row, "HasBackLayer"));
        setCategoryDrawingType(getInt(row, "CategoryDrawingType"));
        setCategoryDrawingID(getInt(row, "CategoryDrawingID"));
    }

    /// Whether the piece's drawing category must never be empty, and so falls back to a default item.
    bool hasDefaultItem() const { return hasDefaultItem(getCategoryDrawingType()); }
    static bool hasDefaultItem(int drawingType) { return drawingType == 1 || drawingType == 2; }

    PROPERTY(int, MaterialID, -1);
    /// The name of a sprite frame.
    PROPERTY(std::string, AvatarImage);
    PROPERTY(int, CategoryDrawingID, -1);
    PROPERTY(int, ZOrder, -1);
    PROPERTY(int, CategoryDrawingType, -1);
    /// The top left corner, counted from the avatar's top left.
    PROPERTY(int, PositionX, -1);
    PROPERTY(int, PositionY, -1);
    PROPERTY(int, HasAnimation, -1);
    PROPERTY(int, HasBackLayer, -1);
};
