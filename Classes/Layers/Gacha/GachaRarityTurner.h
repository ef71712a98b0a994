#pragma once

#include <array>

#include "Models/Gacha/GachaRareItemRarity.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// Turns a gacha's three reward pictures over, one rarity at a time: on its own every few seconds, and at once when a
/// rarity's button is tapped, which then lights. It lives among the pictures' parent, so it goes with them.
class GachaRarityTurner final : public engine::Node {
public:
    /// The tags of the three pictures and buttons under `root`, in the order rare, rare plus, premier.
    static GachaRarityTurner* attach(engine::Node* root, std::array<int, 3> images, std::array<int, 3> buttons);

    /// Shows the rarity shown last, and turns to the next after `seconds`.
    void start(float seconds);
    void stop();

private:
    void turnTo(GachaRareItemRarity target);
    void onTapRarity(GachaRareItemRarity rarity);
    engine::Node* imageOf(GachaRareItemRarity rarity) const;
    bool isTurning() const;

    std::array<int, 3> images_{};
    std::array<int, 3> buttons_{};
    GachaRareItemRarity shown_ = GachaRareItemRarity::Rare;
};
