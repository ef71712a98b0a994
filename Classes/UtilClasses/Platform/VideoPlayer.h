#pragma once

#include "UtilClasses/Platform/VideoPlayerDelegate.h"
#include "UtilClasses/Prelude.h"
#include "engine/scene/Node.h"

/// Plays one movie over the whole screen while the game stands still. Its screen holds it as a child.
class VideoPlayer : public engine::Node {
public:
    static VideoPlayer* create(const std::string& path, VideoPlayerDelegate* delegate);

    VideoPlayer(std::string path, VideoPlayerDelegate* delegate) : path_(std::move(path)), delegate_(delegate) {}

    /// Readies the device's player while the screen is on its way, so that the first `play` starts at once.
    static void prepare();
    /// The delegate hears of the end on a later frame, also when the movie cannot start.
    void play();
    /// True from `play` to the device's report of the end, while the game must stay paused.
    static bool isPlaying();
    /// The device's report: lets the game run again and tells the player that played last, if it still exists.
    static void videoFinished(const std::string& result);

private:
    void onFinishMovie(VideoPlayerStatus::PlayedStatus status);

    std::string path_;
    WeakPtr<VideoPlayerDelegate> delegate_;
};
