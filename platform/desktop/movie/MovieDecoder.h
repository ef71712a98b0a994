#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A movie file being read. FFmpeg implements it in the movie's own process (`openMovie`), and `MovieProcess` speaks
/// for that process in the game.
class MovieDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    virtual ~MovieDecoder() = default;

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual double getDuration() const = 0;
    /// Moves forward to the picture shown at `seconds` and writes it as RGBA. False when that is the same as before.
    virtual bool readPicture(double seconds, void* pixels) = 0;
    /// When the picture after the one that `readPicture` reached is shown; infinity after the last.
    virtual double getNextPictureTime() const = 0;
    /// The whole sound track, interleaved; empty when there is none.
    virtual std::vector<std::int16_t> readSound() = 0;
};

}  // namespace platform

/// The decoding process's way in. The caller owns the result, which is null when the file is not a movie.
platform::MovieDecoder* openMovie(const char* path);
