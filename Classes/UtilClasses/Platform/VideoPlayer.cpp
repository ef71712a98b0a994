/*
 * Halts the director for a movie and restarts it when the device reports the end. `play` and
 * `videoFinished` share one flag and one weak pointer for all players, since the report names no
 * player.
 */
#include "UtilClasses/Platform/VideoPlayer.h"

#include "UtilClasses/Print.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Director.h"
#include "platform/Host.h"

using engine::Director;
using PlayedStatus = VideoPlayerStatus::PlayedStatus;

namespace {

bool isMovieShowing = false;
WeakPtr<VideoPlayer> lastPlayer;

}  // namespace

VideoPlayer* VideoPlayer::create(const std::string& path, VideoPlayerDelegate* delegate) {
    return engine::make<VideoPlayer>(path, delegate);
}

void VideoPlayer::prepare() {
    platform::Host::current().video().prepare();
}

void VideoPlayer::play() {
    Director::getInstance()->pause();
    Director::getInstance()->stopAnimation();
    isMovieShowing = true;
    lastPlayer = this;
    // The flag and `lastPlayer` are set before this call, because `videoFinished` ignores a report
    // that finds the flag down.
    if (!platform::Host::current().video().play(path_)) {
        Director::getInstance()->getScheduler()->post([] { videoFinished("error"); });
    }
}

bool VideoPlayer::isPlaying() {
    return isMovieShowing;
}

void VideoPlayer::videoFinished(const std::string& result) {
    // Lowering the flag while testing it makes a second report for the same movie do nothing.
    if (!std::exchange(isMovieShowing, false)) return;
    LOG("%s", result.c_str());
    Director::getInstance()->resume();
    Director::getInstance()->startAnimation();
    // The strong reference keeps the player alive while its delegate reacts, even if that removes
    // the screen.
    if (const RefPtr<VideoPlayer> player = lastPlayer.get()) {
        player->onFinishMovie(result == platform::Video::kSuccess ? PlayedStatus::Success : PlayedStatus::Failed);
    }
}

void VideoPlayer::onFinishMovie(PlayedStatus status) {
    if (delegate_) delegate_->didFinishVideo(status);
}
