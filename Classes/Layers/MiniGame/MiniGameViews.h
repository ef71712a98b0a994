#pragma once

#include "Models/Friend/FriendListModel.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

class KRTButton;
class MiniGameChallengePlayModel;
class MiniGameTrainingPlayModel;

/// The views of the queen training that LayerMiniGameTop shows one at a time: the top with the player and her rival,
/// the productions after a training, the queen challenge's offer and jewel boxes, and the boards of gains. Each is
/// built here from its layouts; the screen shows it, binds its taps and moves from one to the next.
class MiniGameViews {
public:
    using Tap = std::function<void()>;
    /// The characters of the result pictures.
    static constexpr int kResultCharacters[] = {1, 4, 7};
    /// The challenge's yes, and the boards' train again: the last steps of their guides.
    static constexpr int kYesButton = 115;
    static constexpr int kTrainAgainButton = 550;

    /// A layer over the whole screen, for a production or a choice of the challenge.
    static engine::Layer* newView();

    // The top, its middle at `midY`.

    /// With the player and `rival` if there is one, the stamina and the excellent icons.
    static engine::Node* top(float midY, const FriendListModel* rival);
    /// The rival's half, written in where a view drawn without a rival lacks it; her earlier avatar goes.
    static void showRival(engine::Node* top, const FriendListModel& rival);

    // The productions, which fill `production`, a layer over the whole screen of `size`.

    /// The verdict of a training, shown by one of the result characters; `captionShown` runs once its caption is in.
    static void trainingVerdict(engine::Node* production, Size size, int characterId, bool isExcellent, Tap tap,
                                Tap captionShown);
    /// `bonusShown` runs once the bonus has settled.
    static void excellentBonus(engine::Node* production, Size size, Tap tap, Tap bonusShown);
    /// A full-screen effect of its own sound, over `screen` of `size` at z-order `tag`; it calls `ended` when it ends
    /// or, if it waits for a tap, when its tap button is tapped, and then goes.
    static void playEffect(engine::Node* screen, Size size, int effect, int sound, int tag, bool waitsForTap,
                           Tap ended);
    /// The blinking button that leads on, in the corner.
    static void addTapButton(engine::Node* production, Size size, Tap tap);

    // The queen challenge, whose views also fill a layer over the whole screen.

    /// The offer; returns its yes button.
    static KRTButton* challengeOffer(engine::Node* offer, Size size, Tap yes, Tap no);
    /// The server alone decides, so every box does the same.
    static void jewelBoxes(engine::Node* boxes, Size size, Tap pick);

    // The boards of gains, their middle at `midY`.

    /// After a training; it plays the verdict's sound.
    static engine::Node* trainingBoard(float midY, const MiniGameTrainingPlayModel& training);
    /// After a queen challenge, won or almost, with `characterId` on it.
    static engine::Node* challengeBoard(float midY, const MiniGameChallengePlayModel& challenge,
                                        const MiniGameTrainingPlayModel& training, int characterId);
};
