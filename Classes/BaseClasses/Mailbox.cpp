#include "BaseClasses/Mailbox.h"

#include "BaseClasses/BaseSprite.h"
#include "BaseClasses/MakeWithInit.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kRestingFrame = 4;
constexpr float kFrameSeconds = 0.1f;

std::string frameImage(int frame) {
    return engine::format("common/icon/mailbox/common_icon_mailbox_%d.png", frame);
}

}  // namespace

Mailbox* Mailbox::create(float scale) {
    return makeWithInit<Mailbox>(scale);
}

std::string Mailbox::restingPicture() {
    return frameImage(kRestingFrame);
}

bool Mailbox::init(float scale) {
    if (!KRTButton::init("", "", "", 0, SEButtonType::OK)) return false;
    addIcon(this, restingPicture(), scale);
    return true;
}

std::vector<std::string> Mailbox::framePictures() const {
    std::vector<std::string> frames;
    for (int frame : {1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4}) frames.push_back(frameImage(frame));
    return frames;
}

engine::Action* Mailbox::makeAnimation() {
    // A flip every tenth of a second or slower is drawn with the slow motions beside it, as the sparkles on My Page,
    // rather than in frames of its own between theirs.
    return engine::act::paced(engine::act::repeatForever(engine::act::animate(framePictures(), kFrameSeconds, true)));
}
