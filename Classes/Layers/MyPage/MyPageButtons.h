#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseLabel;
class KRTButton;
class StaminaBar;

/// My Page's three big buttons in their strip under the avatar: the mini game's with the stamina, the story's with its
/// tickets and glitter, and the gacha's. Their places come from their layout; the screen binds their taps and says
/// what they show.
class MyPageButtons {
public:
    struct Taps {
        std::function<void()> miniGame, story, gacha;
    };

    static std::vector<std::string> pictures();
    static const char* gachaPicture();
    /// By the kind of story the player is at; null for a kind without a picture of its own.
    static const char* storyPicture();

    /// Fills `strip`, a node as wide as the screen.
    void build(engine::Node* strip, const Taps& taps);

    KRTButton* miniGame() const { return miniGame_; }
    KRTButton* story() const { return story_; }
    KRTButton* gacha() const { return gacha_; }
    /// What glitters on the story button while tickets are left.
    engine::Node* storyGlow() const { return storyGlow_; }

    void showStamina(int stamina);
    /// The gacha's and the story's pictures as the player's state has them now.
    void updatePictures();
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
