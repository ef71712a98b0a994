#pragma once

/// How a movie ended.
struct VideoPlayerStatus {
    /// A skipped movie counts as failed.
    enum class PlayedStatus { Failed = -1, Success = 1 };
};

/// Hears of the end of a `VideoPlayer`'s movie.
class VideoPlayerDelegate {
public:
    virtual ~VideoPlayerDelegate() = default;
    virtual void didFinishVideo(VideoPlayerStatus::PlayedStatus /*status*/) {}
};
