/*
 * Finds the parts of a reward popup by tag and runs a timed sequence on each. The parts do not
 * signal one another: they keep in step only because the delays in one sequence match the
 * durations in another, so a changed time has to be changed on both sides.
 */
#include "Animations/PopUpAnimation.h"

#include "Animations/CommonAction.h"
#include "BaseClasses/Popup.h"
#include "BaseClasses/Stillbook.h"
#include "engine/actions/Actions.h"
#include "layouts/story_flow/story_flow.h"

using namespace engine::act;
using engine::Action;
using engine::Node;

namespace {

// The story's popups hold these parts under the same tags.
static_assert(PopUpAnimation::kStill == layout::story_flow::StillReceived::kStill &&
              PopUpAnimation::kSideStoryIcon == layout::story_flow::SpecialReceived::kBook);

constexpr int kWobbleAngle = 10;

Node* partOf(Popup* popup, int tag) {
    Node* content = popup ? popup->getContentLayer() : nullptr;
    return content ? content->getChildByTag(tag) : nullptr;
}

void run(Popup* popup, int tag, Action* action) {
    if (Node* part = partOf(popup, tag)) part->runAction(action);
}

// Clears the part at once, before its action starts, so that it is not seen during an opening
// delay.
void runFromClear(Popup* popup, int tag, Action* action) {
    if (Node* part = partOf(popup, tag)) {
        part->setOpacity(0);
        part->runAction(action);
    }
}

void openAlbum(Node* icon) {
    if (auto* album = dynamic_cast<Stillbook*>(icon)) album->startAnimation();
}

/// Up to the left on one parabola, then over the crest of another and back to the start.
std::vector<Vec2> presentFlight() {
    // The division is in whole numbers. The first curve rises from (0, 0) to (-190, 180); the
    // second starts at (-190, 202), peaks at (-120, 300) and comes down to (0, 12), and the last
    // point closes the path at the start.
    constexpr int kReach = 190;
    std::vector<Vec2> offsets;
    for (int x = 0; x >= -kReach; --x) offsets.emplace_back(x, x * x / 200);
    for (int x = -kReach; x <= 0; ++x) offsets.emplace_back(x, 300 - (x + 120) * (x + 120) / 50);
    offsets.emplace_back(0, 0);
    return offsets;
}

}  // namespace

Action* PopUpAnimation::makePresentMovement() {
    // Lasts 2.7 seconds in all: 0.3 and 0.5 of waiting, 0.5 to pop up, and 1.4 for the fade, the
    // longest branch of the flight.
    return sequence({
        delay(0.3f),
        scaleTo(0, 0),
        spawn({scaleTo(0.25f, 1), fadeIn(0.5f)}),
        delay(0.5f),
        spawn({easeIn(splineBy(1, presentFlight()), 2), scaleTo(1.3f, 0.6f), sequence({delay(0.1f), fadeOut(1.3f)})}),
    });
}

void PopUpAnimation::animationPresentReceived(Popup* popup, float tilt, float pause) {
    run(popup, kPresentBox, CommonAction::animationPresent(tilt, kWobbleAngle, pause));
    run(popup, kItem, makePresentMovement());
    // The wait of 3 seconds outlasts the first item's 2.7, so the two flights do not overlap.
    runFromClear(popup, kSecondItem, sequence({delay(3), fadeIn(0.3f), makePresentMovement()}));
}

void PopUpAnimation::animationLetterReceived(Popup* popup, float pop, float flicker, float showTime) {
    runFromClear(popup, kLetter,
                 sequence({scaleTo(0.001f, 0.01f), spawn({scaleTo(pop, 1), fadeIn(pop)}), delay(pop), fadeOut(0.3f)}));
    // The icon waits `pop` seconds, about the time the letter takes to reach full size. The
    // endless flicker has to come last, as no step after it would be reached.
    runFromClear(popup, kMailIcon,
                 sequence({delay(pop), fadeIn(0.3f), CommonAction::animationMail(flicker, 1.5f * flicker, showTime)}));
}

void PopUpAnimation::animationEventStill(Popup* popup, float fly, float drift, float bob) {
    run(popup, kStill,
        sequence({
            fadeIn(1),
            spawn({scaleBy(fly, 0.75f), splineBy(fly, {{0, 0}, {-149, 72}})}),
            delay(0.5f),
            splineBy(drift, {{0, 0}, {135, 25}, {158, -45}}),
            repeatForever(sequence({moveBy(bob, {0, 10}), moveBy(bob, {0, -10})})),
        }));
    // One second of fading in plus `fly` is the moment the still ends its first flight, and the
    // album opens then.
    run(popup, kAlbumIcon, sequence({delay(1 + fly), callWithNode(openAlbum)}));
}

void PopUpAnimation::animationSpecialStory(Popup* popup, float fly, float pulse) {
    openAlbum(partOf(popup, kAlbumIcon));
    run(popup, kSideStoryIcon,
        sequence({
            delay(1),
            splineBy(fly, {{0, 0}, {80, 25}, {130, 39}, {160, -60}}),
            repeatForever(sequence({scaleTo(pulse, 1.1f), scaleTo(pulse / 2, 1)})),
        }));
}
