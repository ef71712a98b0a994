/*
 * Loads the named animations of an effect file and runs one of them at a time. load fills the
 * table, play copies an entry into current_ and starts the updates, update moves time_ on and
 * handles loops and the end, and draw passes the time to the root part. current_ shares ownership
 * of its tree, so a later load does not take it away from an animation still playing.
 */
#include "engine/effects/EffectPlayer.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/effects/EffectPart.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kLongestSeconds = 3600;
constexpr int kMostPictures = 20000;

}  // namespace

bool EffectPlayer::load(const std::string& path) {
    path_ = path;
    animations_.clear();
    Redraw::note();
    std::string error = "It holds no animation.";
    const Variant file = parseJson(FileUtils::getStringFromFile(path), &error).value_or(Variant());
    // `file` has to outlive the loop, which walks a map inside it. A failed parse leaves a null,
    // which reads as an empty map.
    for (const auto& [name, source] : file.asMap()) {
        const auto root = std::make_shared<EffectPart>(source.asMap(), path);
        const float duration = std::clamp(getFloat(source.asMap(), "duration"), 0.0f, kLongestSeconds);
        // One animation over the limit is left out, and the others still load.
        if (verify(root->countPictures() <= kMostPictures, "An effect has too many copies")) {
            animations_[name] = {duration, root};
        }
    }
    if (animations_.empty()) logError("Cannot load the effect %s: %s", path.c_str(), error.c_str());
    return !animations_.empty();
}

std::vector<std::string> EffectPlayer::picturesOf(const std::string& path) {
    std::vector<std::string> pictures;
    if (!FileUtils::isFileExist(path)) return pictures;
    const Variant file = parseJson(FileUtils::getStringFromFile(path)).value_or(Variant());
    for (const auto& [name, source] : file.asMap()) EffectPart::listPictures(source.asMap(), path, pictures);
    return pictures;
}

void EffectPlayer::play(const std::string& animation, int loops) {
    const auto found = animations_.find(animation);
    // An unknown name gives an empty animation of length 0. It draws nothing and ends at the next
    // update, so the end callback still comes.
    current_ = found == animations_.end() ? Animation() : found->second;
    if (!current_.root && !animations_.empty()) logError("%s has no animation %s", path_.c_str(), animation.c_str());
    time_ = 0;
    loopsLeft_ = loops;
    Redraw::note();
    scheduleUpdate();
}

int EffectPlayer::getMaxFrame() const {
    // 1.5 seconds give 90 + 1 = 91 frames, numbered 0 to 90.
    return static_cast<int>(std::ceil(current_.duration * kFramesPerSecond)) + 1;
}

int EffectPlayer::getFrameNo() const {
    // The end is mapped to the last frame directly, since rounding could miss it: 0.505 seconds
    // are 30.3 sixtieths, which round to 30, but the last frame is 31.
    return time_ >= current_.duration ? getMaxFrame() - 1 : static_cast<int>(std::lround(time_ * kFramesPerSecond));
}

void EffectPlayer::setFrameNo(int frame) {
    time_ = std::clamp(frame / kFramesPerSecond, 0.0f, current_.duration);
    Redraw::note();
}

void EffectPlayer::update(float seconds) {
    time_ += seconds;
    // What does not show changes nothing drawn; it is noted as it shows.
    if (isVisibleInTree()) Redraw::note();
    if (time_ + Action::kTimeTolerance < current_.duration) return;
    if (current_.duration > 0 && loopsLeft_ != 1) {
        // With 3 loops the count goes 3, 2, 1, and the pass at 1 is the last. A count of 0 or less
        // is left alone and repeats for ever.
        if (loopsLeft_ > 1) --loopsLeft_;
        // The overshoot carries into the next pass: 2.25 of 2 seconds goes on at 0.25. Without
        // max, a time just short of the end but within the tolerance would stay there and use up
        // another loop.
        time_ = std::fmod(std::max(time_, current_.duration), current_.duration);
        return;
    }
    time_ = current_.duration;
    stop();
    // The copy keeps the function alive if the callback removes the player or sets another
    // callback. It comes last, after stop, so that a play started inside it is not cancelled.
    if (const auto onEnd = onEnd_) onEnd();
}

void EffectPlayer::draw(Renderer& renderer, const Transform& toWorld) {
    if (current_.root) current_.root->draw(renderer, toWorld, time_, getDisplayedOpacity() / 255.0f);
}

}  // namespace engine
