#pragma once

#include "UtilClasses/Prelude.h"

class BaseSprite;
class KRTButton;
namespace engine {
class Node;
}

/// Makes the pictures and buttons that the panels of the event's make-up game share. It adds nothing anywhere, except
/// the frame of `drawTopBottomDecoration`.
class UtilityMiniGame final : public Ref {
public:
    static UtilityMiniGame* create() { return engine::make<UtilityMiniGame>(); }

    static std::string goodOrExcellentPicture(bool excellent);
    BaseSprite* drawGoodOrExcellent(bool excellent, Vec2 position);
    BaseSprite* drawQueen(Vec2 position);
    BaseSprite* drawPalette(Vec2 position);
    KRTButton* drawButtonBackToEventTop(Vec2 position);
    /// The frame at the top and bottom edges of `area`, on a tall screen.
    void drawTopBottomDecoration(engine::Node* parent, const Rect& area);
};
