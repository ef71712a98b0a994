#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseLabel;
class KRTButton;
class StackControls;
class StaminaBar;

/// My Page's three big buttons in their strip under the avatar: the mini game's with the stamina, the story's with its
/// tickets and glitter, and the gacha's. Their places come from their layout; the mini game's and the gacha's open
/// their screens, and the screen says what the story's does and what they show.
class MyPageButtons {
public:
    /// The pictures that the buttons and the stamina gauge show now, from their layouts.
    static std::vector<std::string> pictures();
    static std::string gachaPicture();
    /// By the kind of story the player is at; empty for a kind without a picture of its own.
    static std::string storyPicture();

    /// Fills `strip`, a node as wide as `screen`.
    void build(StackControls* screen, engine::Node* strip, std::function<void()> story);
    /// The badge of tickets on the story button counts up to `count`, a ticket at a time, and then `done`.
    void refillTickets(int count, std::function<void()> done);

    KRTButton* miniGame() const { return miniGame_; }
    KRTButton* story() const { return story_; }
    KRTButton* gacha() const { return gacha_; }
    /// What glitters on the story button while tickets are left.
    engine::Node* storyGlow() const { return storyGlow_; }

    void showStamina(int stamina);
    /// The gacha's and the story's pictures, and the gacha's and the mini game's counts, as the player's state has
    /// them now.
    void updatePictures();
    /// The tickets as hearts, or as a plain number while the guide has yet to explain them; the glitter while any.
    void showTickets(int count, bool asHearts);
    /// The glow of the buttons that the tutorial has just opened.
    void highlight(bool miniGame, bool gacha);
    void stopHighlights();

private:
    KRTButton* miniGame_ = nullptr;
    KRTButton* story_ = nullptr;
    KRTButton* gacha_ = nullptr;
    engine::Node* storyGlow_ = nullptr;
    BaseLabel* staminaLabel_ = nullptr;
    StaminaBar* staminaBar_ = nullptr;
};
