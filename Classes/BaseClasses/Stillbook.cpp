/*
 * Shows a book icon and supplies the three pictures and the action that animate it.
 */
#include "BaseClasses/Stillbook.h"

#include "BaseClasses/MakeWithInit.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kFrameSeconds = 0.3f;

std::string frameImage(int frame) {
    return engine::format("story/still_received/book/still_received_book_%d.png", frame);
}

}  // namespace

Stillbook* Stillbook::create(float scale) {
    return makeWithInit<Stillbook>(scale);
}

bool Stillbook::init(float scale) {
    if (!BaseSprite::init("", true)) return false;
    // The icon rests on the picture that the animation starts with.
    addIcon(this, frameImage(1), scale);
    return true;
}

std::vector<std::string> Stillbook::framePictures() const {
    return {frameImage(1), frameImage(2), frameImage(3)};
}

engine::Action* Stillbook::makeAnimation() {
    // Plays the same list that is given out, so a frame added there is played too.
    return engine::act::animate(framePictures(), kFrameSeconds);
}
