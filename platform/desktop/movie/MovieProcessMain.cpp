// The movie's decoding process. FFmpeg's libraries stay resident in a process once loaded, so they are loaded here and
// leave with the movie, instead of staying in the game for the rest of its run.

#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/movie/MovieChannel.h"
#include "platform/desktop/movie/MovieDecoder.h"

namespace channel = platform::movie_channel;
using channel::Ask;

namespace {

std::unique_ptr<platform::MovieDecoder> openAsked(int socket) {
    Ask ask{};
    std::uint32_t length = 0;
    if (!channel::receiveValue(socket, ask) || ask != Ask::Open || !channel::receiveValue(socket, length)) return {};
    std::string path(length, '\0');
    if (!channel::receiveAll(socket, path.data(), length)) return {};
    return std::unique_ptr<platform::MovieDecoder>(openMovie(path.c_str()));
}

/// Answers until the game closes its end. False when the game's end went away midway.
bool serve(int socket, platform::MovieDecoder& decoder, void* pixels) {
    for (Ask ask{}; channel::receiveValue(socket, ask);) {
        if (ask == Ask::Picture) {
            double seconds = 0;
            if (!channel::receiveValue(socket, seconds)) return false;
            const std::uint8_t isNew = decoder.readPicture(seconds, pixels) ? 1 : 0;
            if (!channel::sendValue(socket, isNew) || !channel::sendValue(socket, decoder.getNextPictureTime()))
                return false;
        } else if (ask == Ask::Sound) {
            const std::vector<std::int16_t> samples = decoder.readSound();
            const std::uint64_t count = samples.size();
            if (!channel::sendValue(socket, count) ||
                !channel::sendAll(socket, samples.data(), count * sizeof(std::int16_t)))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main() {
    const std::unique_ptr<platform::MovieDecoder> decoder = openAsked(channel::kSocket);
    channel::Header header;
    void* pixels = MAP_FAILED;
    std::size_t size = 0;
    if (decoder) {
        size = std::size_t(decoder->getWidth()) * std::size_t(decoder->getHeight()) * 4;
        if (ftruncate(channel::kPictureMemory, off_t(size)) == 0)
            pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, channel::kPictureMemory, 0);
    }
    if (pixels != MAP_FAILED) header = {decoder->getWidth(), decoder->getHeight(), decoder->getDuration()};
    if (!channel::sendValue(channel::kSocket, header) || pixels == MAP_FAILED) return 1;
    const bool isWhole = serve(channel::kSocket, *decoder, pixels);
    munmap(pixels, size);
    return isWhole ? 0 : 1;
}
