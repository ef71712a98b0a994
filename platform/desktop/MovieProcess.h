#pragma once

#include <sys/types.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/desktop/movie/MovieDecoder.h"

namespace platform {

/// A movie decoded in a process of its own (the program `revuda-movie`, beside the game's), which hands its pictures
/// over through shared memory. FFmpeg's libraries would stay in the game once loaded; in that process they go with the
/// movie. The process ends with this object, and by itself when the game ends.
class MovieProcess final : public MovieDecoder {
public:
    /// Starts the process, which loads its libraries while the game goes on. Null, with `error` set, when it cannot.
    static std::unique_ptr<MovieProcess> start(std::string& error);
    ~MovieProcess() override;
    MovieProcess(const MovieProcess&) = delete;
    MovieProcess& operator=(const MovieProcess&) = delete;

    /// Waits for the process to read the file's start. False when it is not a movie, or the process has gone.
    bool open(const std::string& path);
    pid_t getProcessId() const { return process_; }

    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    double getDuration() const override { return duration_; }
    bool readPicture(double seconds, void* pixels) override;
    double getNextPictureTime() const override { return nextPictureTime_; }
    std::vector<std::int16_t> readSound() override;

private:
    MovieProcess(pid_t process, int socket, int pictureMemory)
        : process_(process), socket_(socket), pictureMemory_(pictureMemory) {}
    std::size_t pictureBytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }

    pid_t process_;
    int socket_;
    int pictureMemory_;
    const void* picture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0;
    /// Infinity also once the process has gone.
    double nextPictureTime_ = std::numeric_limits<double>::infinity();
};

}  // namespace platform
