/*
 * Makes slide-show movies out of pictures that the catalogue already holds. addMovies reads one
 * movie from each source line and registers two products under the same path, one for the usual
 * set and one for the dense set. Registering only stores a function from movieOf; when that runs,
 * encode draws each frame with its fades and passes it to an Encoder, which compresses it into an
 * MP4 file. The pictures must be in the catalogue before addMovies runs.
 */
#include "tools/content/Movie.h"

#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "tools/content/Expression.h"
#include "tools/content/Raster.h"

namespace content {
namespace {

/// The size of the usual set's movie; the dense set's has `kDensity` times the pixels each way.
constexpr int kWidth = 480, kHeight = 852, kFramesPerSecond = 24;
// How long a slide takes to fade in, and how long it stays under its successor after its own time
// is over.
constexpr double kFadeSeconds = 0.7;
constexpr double kDrift = 0.07;

// The libav calls report failure as a negative number; zero and above are success.
void expect(int result) {
    if (result < 0) throw std::runtime_error("cannot encode the movie");
}

/// Writes MPEG-4 video to a file.
class Encoder {
public:
    Encoder(const fs::path& file, int density)
        : width_(kWidth * density),
          height_(kHeight * density),
          scaler_(sws_getContext(width_, height_, AV_PIX_FMT_BGRA, width_, height_, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr)) {
        // The format is named outright, as the scratch file's name has no extension to tell it by.
        expect(avformat_alloc_output_context2(&muxer_, nullptr, "mp4", nullptr));
        codec_->width = frame_->width = width_;
        codec_->height = frame_->height = height_;
        frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
        codec_->time_base = {1, kFramesPerSecond};
        // MP4 keeps the codec's setup in the file's header and not in the packets. The flag must
        // be set before the codec is opened.
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        codec_->qmax = 4;
        // Grows with the number of pixels: density 2 has four times as many and gets 8,000,000.
        codec_->bit_rate = 2'000'000 * density * density;
        expect(avcodec_open2(codec_, nullptr, nullptr));
        expect(av_frame_get_buffer(frame_, 0));
        // Comes after avcodec_open2, which fills in the setup data that the stream's parameters
        // must carry into the header.
        expect(avcodec_parameters_from_context(avformat_new_stream(muxer_, nullptr)->codecpar, codec_));
        expect(avio_open(&muxer_->pb, file.c_str(), AVIO_FLAG_WRITE));
        expect(avformat_write_header(muxer_, nullptr));
    }

    ~Encoder() {
        avio_closep(&muxer_->pb);
        avformat_free_context(muxer_);
        avcodec_free_context(&codec_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        sws_freeContext(scaler_);
    }

    // The picture must measure exactly `width_` by `height_`, as the stride and the row count are
    // taken from those.
    void add(const Raster& picture) {
        const std::uint8_t* planes[4] = {picture.bgra().data()};
        const int strides[4] = {4 * width_};
        // The encoder may still hold the last frame's buffer; this gives the frame a fresh one in
        // that case.
        expect(av_frame_make_writable(frame_));
        sws_scale(scaler_, planes, strides, 0, height_, frame_->data, frame_->linesize);
        // Counted in units of the codec's time base, so frame 48 is shown at two seconds.
        frame_->pts = frameCount_++;
        send(frame_);
    }

    // A null frame makes the encoder give out the packets it still holds, which must be written
    // before the trailer. Nothing can be added afterwards.
    void finish() {
        send(nullptr);
        expect(av_write_trailer(muxer_));
    }

private:
    void send(const AVFrame* frame) {
        expect(avcodec_send_frame(codec_, frame));
        // One frame may yield no packet or several, so the loop takes what is ready.
        while (avcodec_receive_packet(codec_, packet_) == 0) {
            // Writing the header may change the stream's time base, so the times are converted
            // from the codec's.
            av_packet_rescale_ts(packet_, codec_->time_base, muxer_->streams[0]->time_base);
            expect(av_interleaved_write_frame(muxer_, packet_));
        }
    }

    int width_;
    int height_;
    AVFormatContext* muxer_ = nullptr;
    AVCodecContext* codec_ = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame_ = av_frame_alloc();
    AVPacket* packet_ = av_packet_alloc();
    SwsContext* scaler_;
    int frameCount_ = 0;
};

void encode(const std::vector<Product>& pictures, double secondsEach, int density, const fs::path& file) {
    std::vector<Raster> slides;
    for (const Product& picture : pictures) slides.push_back(Raster::fromPng(picture.make()));

    Encoder encoder(file, density);
    // Three slides of 2.5 seconds make 180 frames. The last slide's extra fade time falls outside
    // the movie.
    for (int frame = 0; frame < slides.size() * secondsEach * kFramesPerSecond; ++frame) {
        Raster screen(kWidth * density, kHeight * density);
        for (std::size_t i = 0; i < slides.size(); ++i) {
            // The slide's age in seconds. With 3 seconds each, slide 1 starts at 3 and is drawn
            // until 6.7.
            const double age = static_cast<double>(frame) / kFramesPerSecond - i * secondsEach;
            if (age < 0 || age > secondsEach + kFadeSeconds) continue;
            // Later slides are drawn over earlier ones, so a new slide fades in on top of the old
            // one, which is still drawn in full. Meanwhile the factor sinks evenly from 1.07
            // towards 1.
            screen.cover(slides[i], 1 + kDrift * (1 - age / (secondsEach + kFadeSeconds)),
                         std::min(age / kFadeSeconds, 1.0));
        }
        encoder.add(screen);
    }
    encoder.finish();
}

/// Made on a worker's scratch file.
std::function<std::string()> movieOf(std::vector<Product> pictures, double secondsEach, int density) {
    return [pictures = std::move(pictures), secondsEach, density] {
        // The thread's id keeps workers that encode at the same time from writing to one file.
        const fs::path scratch = fs::temp_directory_path() / ("revuda-movie-" + std::to_string(gettid()));
        encode(pictures, secondsEach, density, scratch);
        return takeFile(scratch);
    };
}

}  // namespace

void addMovies(Catalogue& catalogue, const Source& source) {
    source.forEachLine(catalogue, [&](const std::string& line, const std::string& origin) {
        const std::vector<std::string> words = wordsOf(line);
        // Throws on a line of fewer than two words, which also keeps subspan(2) within bounds.
        const double secondsEach = toNumber(words.at(1));
        std::vector<Product> pictures, densePictures;
        std::string recipe = line;
        for (const std::string& path : std::span(words).subspan(2)) {
            if (!catalogue.products.contains(path)) throw std::runtime_error("Nothing makes " + path + ".");
            // The recipe takes in each picture's fingerprint, so it changes with the pictures even
            // when the line stays the same.
            recipe += pictures.emplace_back(catalogue.products.at(path)).fingerprint;
            const auto dense = catalogue.densePictures.find(path);
            // A picture without a dense version is used in its usual size.
            densePictures.push_back(dense == catalogue.densePictures.end() ? pictures.back() : dense->second);
        }
        catalogue.addCached(words[0], origin, recipe, movieOf(pictures, secondsEach, 1));
        // The same movie from the pictures drawn at twice the size, for screens of twice the pixels.
        Catalogue dense;
        // A catalogue of its own lets the dense movie have the same path as the usual one until it
        // is moved to the dense set.
        dense.addCached(words[0], origin, recipe + " at " + std::to_string(kDensity),
                        movieOf(densePictures, secondsEach, kDensity));
        catalogue.densePictures.insert(dense.products.begin(), dense.products.end());
    });
}

}  // namespace content
