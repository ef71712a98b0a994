#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// A movie file being read. It is implemented by a module that is loaded on demand.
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
    /// The whole sound track, interleaved; empty when there is none.
    virtual std::vector<std::int16_t> readSound() = 0;
};

}  // namespace platform

/// The module's one export. The caller owns the result, which is null when the file is not a movie.
extern "C" platform::MovieDecoder* openMovie(const char* path);
