#pragma once

#include "engine/actions/Action.h"

class Popup;

/// Brings reward popups to life once they are shown. The parts are found by tag in the popup's content layer, and a
/// part that is missing is left out. Times are in seconds.
class PopUpAnimation {
public:
    enum Tag {
        kAlbumIcon = 11,
        kSideStoryIcon = 12,
        kStill = 20,
        kPresentBox = 30,
        kMailIcon = 32,
        kLetter = 33,
        kItem = 40,
        kSecondItem = 41,
    };

    PopUpAnimation() = delete;

    /// An item pops out of its box, swings over a crest and fades as it falls back.
    static engine::Action* makePresentMovement();
    /// The box wobbles while its one or two items fly out.
    static void animationPresentReceived(Popup* popup, float tilt, float pause);
    /// The letter pops up, and then the mail icon starts to flicker.
    static void animationLetterReceived(Popup* popup, float pop, float flicker, float showTime);
    /// The still shrinks, drifts into the album and bobs there.
    static void animationEventStill(Popup* popup, float fly, float drift, float bob);
    /// The side-story icon flies out of the album and pulses.
    static void animationSpecialStory(Popup* popup, float fly, float pulse);
};
