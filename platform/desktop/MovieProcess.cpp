/*
 * Runs the movie program as a child and talks to it over a socket pair, while the pictures
 * themselves pass through a memory file that both hold. After start, open must succeed before a
 * picture is read, since it sets the size and the mapping that readPicture copies from. Each
 * request is written and its answer read before the next, so calls must not overlap.
 */
#include "platform/desktop/MovieProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/desktop/movie/MovieChannel.h"

extern char** environ;

namespace platform {

namespace channel = movie_channel;
using channel::Ask;

std::unique_ptr<MovieProcess> MovieProcess::start(std::string& error) {
    std::error_code ignored;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("revuda-movie");
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return error = std::strerror(errno), nullptr;
    const int memory = memfd_create("revuda-movie-picture", MFD_CLOEXEC);
    // Its own descriptors lose close-on-exec as they are moved to the numbers it expects; nothing else is passed on.
    posix_spawn_file_actions_t passed;
    posix_spawn_file_actions_init(&passed);
    posix_spawn_file_actions_adddup2(&passed, ends[1], channel::kSocket);
    posix_spawn_file_actions_adddup2(&passed, memory, channel::kPictureMemory);
    char* const arguments[] = {program.data(), nullptr};
    pid_t process = 0;
    // A failed memory file counts as a failed start, so one path below cleans up for both.
    const int failure =
        memory < 0 ? errno : posix_spawn(&process, program.c_str(), &passed, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&passed);
    // With this copy closed, a read on the other end fails once the process has gone, rather than
    // waiting for ever.
    close(ends[1]);
    if (failure != 0) {
        error = program + ": " + std::strerror(failure);
        close(ends[0]);
        if (memory >= 0) close(memory);
        return nullptr;
    }
    return std::unique_ptr<MovieProcess>(new MovieProcess(process, ends[0], memory));
}

MovieProcess::~MovieProcess() {
    if (picture_) munmap(const_cast<void*>(picture_), pictureBytes());
    close(pictureMemory_);
    close(socket_);
    // It may be in the middle of a picture, and has nothing to save.
    kill(process_, SIGKILL);
    // Collects the ended process, so that it does not stay as a zombie; a signal may cut the wait
    // short.
    while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool MovieProcess::open(const std::string& path) {
    const auto length = static_cast<std::uint32_t>(path.size());
    channel::Header header;
    if (!channel::sendValue(socket_, Ask::Open) || !channel::sendValue(socket_, length) ||
        !channel::sendAll(socket_, path.data(), length) || !channel::receiveValue(socket_, header) ||
        header.width <= 0 || header.height <= 0)
        return false;
    width_ = header.width;
    height_ = header.height;
    struct stat memory {};
    // Reading a mapping past the end of its file would raise SIGBUS. A picture of 1280 by 720
    // needs 3,686,400 bytes.
    if (fstat(pictureMemory_, &memory) != 0 || std::size_t(memory.st_size) < pictureBytes()) return false;
    void* mapped = mmap(nullptr, pictureBytes(), PROT_READ, MAP_SHARED, pictureMemory_, 0);
    if (mapped == MAP_FAILED) return false;
    picture_ = mapped;
    duration_ = header.duration;
    return true;
}

bool MovieProcess::readPicture(double seconds, void* pixels) {
    std::uint8_t isNew = 0;
    // The next time is sent also when there is no new picture, and must be read to keep the socket
    // in step.
    if (!channel::sendValue(socket_, Ask::Picture) || !channel::sendValue(socket_, seconds) ||
        !channel::receiveValue(socket_, isNew) || !channel::receiveValue(socket_, nextPictureTime_)) {
        nextPictureTime_ = std::numeric_limits<double>::infinity();
        return false;
    }
    if (!isNew) return false;
    // The mapping holds a single picture, so it is copied out before the next request.
    std::memcpy(pixels, picture_, pictureBytes());
    return true;
}

std::vector<std::int16_t> MovieProcess::readSound() {
    std::uint64_t count = 0;
    if (!channel::sendValue(socket_, Ask::Sound) || !channel::receiveValue(socket_, count)) return {};
    std::vector<std::int16_t> samples(count);
    if (!channel::receiveAll(socket_, samples.data(), count * sizeof(std::int16_t))) return {};
    return samples;
}

}  // namespace platform
