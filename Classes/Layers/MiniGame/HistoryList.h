#pragma once

#include "UtilClasses/FontUtils.h"
#include "engine/scene/NinePatch.h"

class BaseLabel;
class CustomScrollView;

/// What the histories of the mini games share: their cards' frames and labels, and the list that shows the cards
/// newest first under a heading.
namespace history_list {

inline constexpr char kFrame[] = "common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_30.png";
inline constexpr char kTitlePlate[] =
    "common/nine_patch/nine_patch_background/nine_patch_background_pink_1_round_25.png";
inline constexpr char kLinePlate[] =
    "common/nine_patch/nine_patch_background/nine_patch_background_gold_1_round_25.png";

/// A 500 x 50 plate of a card.
engine::NinePatch* plate(const char* picture);
/// A bold label, anchored at its left middle.
BaseLabel* addLabel(engine::Node* parent, const std::string& text, int size, FontUtils::FontColor color, Vec2 position);
/// The title of a card in white on its pale plate, which needs an edge to be read.
void addTitle(engine::Node* plate, const std::string& text);

/// A vertical scroll view over `area` of the cards, the first at the top with `heading` above it, scrolled to the top.
/// Null when it cannot be made.
CustomScrollView* create(const Rect& area, const std::vector<engine::Node*>& cards, const std::string& heading,
                         FontUtils::FontColor headingColor);

}  // namespace history_list
