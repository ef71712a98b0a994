#pragma once

#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

class BaseSprite;
class BirthdayModel;
class KRTButton;
class Mailbox;
class Presentbox;
class StackControls;

/// The icons on My Page's avatar side: the mailbox, the present box, the newcomers' board, today's birthday guest and
/// the ranking badge, which rests out of sight and slides in while the player ranks. Their places come from their
/// layout; each opens its screen, and the screen says when they show.
class MyPageIcons {
public:
    /// Their fixed pictures, those of their layouts and of the mailbox and the present box; the birthday guest's is its
    /// model's.
    static std::vector<std::string> pictures();
    /// The birthday of one of the characters that is today, if any.
    static BirthdayModel* todaysBirthday();

    /// On the avatar's `side` of `screen`, with their counts; the newcomers' board only for a newcomer.
    void build(StackControls* screen, engine::Node* side);

    Mailbox* mailbox() const { return mailbox_; }
    Presentbox* presentBox() const { return presentBox_; }
    KRTButton* newcomer() const { return newcomer_; }

    /// Shows or hides the present box, the mailbox and, for a newcomer, the board; returns whether they now show.
    bool toggle(bool isNewcomer);
    /// The counts on the present box and, with `letters`, on the mailbox, as the stores hold them.
    void showCounts(bool letters);
    /// Each moves while it holds something.
    void animate();
    void stopAnimations();
    /// Slides the badge in with the partner's mini character on it, unless it is on its way already.
    void slideRankIn(int characterId);
    /// Back to its rest out of sight, if it was moving.
    void hideRankIn();

private:
    engine::Node* side_ = nullptr;
    Mailbox* mailbox_ = nullptr;
    Presentbox* presentBox_ = nullptr;
    KRTButton* newcomer_ = nullptr;
    KRTButton* rankIn_ = nullptr;
    BaseSprite* rankInCharacter_ = nullptr;
};
