/*
 * Decodes a movie file with FFmpeg into RGBA pictures and 16-bit sound. Track opens the file and
 * yields the frames of one stream; FfmpegDecoder keeps one for the pictures, always a frame ahead
 * of what it has handed out, and opens another for the sound when asked. Pictures are read
 * forwards only, by rising times. openMovie makes the decoder, and gives it out only if a first
 * picture could be decoded.
 */
#include <limits>
#include <memory>
#include <string>

#include "platform/desktop/movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

/// Decodes the best stream of one kind in a file, frame by frame.
class Track {
public:
    // Each early return leaves isOpen_ false, and the destructor frees whatever was made by then;
    // FFmpeg's free functions accept null. Only an open track may be asked for its codec or
    // frames.
    Track(const std::string& path, AVMediaType type) {
        if (avformat_open_input(&file_, path.c_str(), nullptr, nullptr) < 0) return;
        if (avformat_find_stream_info(file_, nullptr) < 0) return;
        const AVCodec* decoder = nullptr;
        index_ = av_find_best_stream(file_, type, -1, -1, &decoder, 0);
        if (index_ < 0) return;
        codec_ = avcodec_alloc_context3(decoder);
        isOpen_ = avcodec_parameters_to_context(codec_, file_->streams[index_]->codecpar) >= 0 &&
                  avcodec_open2(codec_, decoder, nullptr) >= 0;
    }
    ~Track() {
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&codec_);
        avformat_close_input(&file_);
    }
    // A copy would free the same FFmpeg objects a second time.
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    bool isOpen() const { return isOpen_; }
    AVCodecContext& codec() const { return *codec_; }
    double duration() const { return static_cast<double>(file_->duration) / AV_TIME_BASE; }
    double timeOf(const AVFrame& frame) const {
        // Timestamps count in units of the stream's time base: 45000 at 1/90000 is 0.5 s.
        return frame.best_effort_timestamp * av_q2d(file_->streams[index_]->time_base);
    }

    /// Valid until the next call; null at the end.
    const AVFrame* next() {
        int result = 0;
        // EAGAIN means that the decoder needs more packets before it can give a frame, so packets
        // are read until one comes out. Those of other streams are dropped.
        while ((result = avcodec_receive_frame(codec_, frame_)) == AVERROR(EAGAIN)) {
            if (av_read_frame(file_, packet_) < 0) {
                // A null packet at the end of the file makes the decoder give up the frames it
                // still holds; after them it reports the end, which stops the loop.
                avcodec_send_packet(codec_, nullptr);
            } else if (packet_->stream_index == index_) {
                avcodec_send_packet(codec_, packet_);
            }
            av_packet_unref(packet_);
        }
        return result == 0 ? frame_ : nullptr;
    }

private:
    AVFormatContext* file_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = av_frame_alloc();
    AVPacket* packet_ = av_packet_alloc();
    int index_ = -1;
    bool isOpen_ = false;
};

class FfmpegDecoder final : public MovieDecoder {
public:
    explicit FfmpegDecoder(const std::string& path) : path_(path), video_(path, AVMEDIA_TYPE_VIDEO) {
        // The first frame is decoded at once, for its size is the size of the pictures given out.
        // If there is none, the width stays 0, which openMovie takes as failure.
        if (video_.isOpen()) upcoming_ = video_.next();
        if (!upcoming_) return;
        width_ = upcoming_->width;
        height_ = upcoming_->height;
    }
    ~FfmpegDecoder() override {
        sws_freeContext(scaler_);
        av_frame_free(&due_);
    }

    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    double getDuration() const override { return video_.duration(); }

    bool readPicture(double seconds, void* pixels) override {
        av_frame_unref(due_);
        // Passes over pictures that are already late and keeps the last one due. With pictures at
        // 0, 0.04, 0.08 and 0.12, a first call for 0.1 gives the one at 0.08, and a call for 0.11
        // after it returns false.
        for (; upcoming_ && video_.timeOf(*upcoming_) <= seconds; upcoming_ = video_.next()) {
            av_frame_unref(due_);
            // The track reuses its frame on the next call, so due_ takes its own reference before
            // the loop moves on.
            av_frame_ref(due_, upcoming_);
        }
        if (!due_->data[0]) return false;
        // The scaler is kept while the frames stay alike and replaced when their size or format
        // changes; the output keeps the first frame's size.
        scaler_ = sws_getCachedContext(scaler_, due_->width, due_->height, static_cast<AVPixelFormat>(due_->format),
                                       width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::uint8_t* const planes[4] = {static_cast<std::uint8_t*>(pixels)};
        // Rows are packed without gaps, so the caller's buffer must hold width * height * 4 bytes.
        const int strides[4] = {width_ * 4};
        return scaler_ && sws_scale(scaler_, due_->data, due_->linesize, 0, due_->height, planes, strides) > 0;
    }

    double getNextPictureTime() const override {
        return upcoming_ ? video_.timeOf(*upcoming_) : std::numeric_limits<double>::infinity();
    }

    std::vector<std::int16_t> readSound() override {
        std::vector<std::int16_t> samples;
        // A separate track reads the file from its start and leaves the position of the pictures
        // alone.
        Track sound(path_, AVMEDIA_TYPE_AUDIO);
        if (!sound.isOpen()) return samples;

        AVChannelLayout layout;
        av_channel_layout_default(&layout, kChannels);
        SwrContext* resampler = nullptr;
        swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_S16, kSampleRate, &sound.codec().ch_layout,
                            sound.codec().sample_fmt, sound.codec().sample_rate, 0, nullptr);
        if (resampler && swr_init(resampler) >= 0) {
            while (const AVFrame* frame = sound.next()) append(*frame, resampler, samples);
        }
        swr_free(&resampler);
        return samples;
    }

private:
    static void append(const AVFrame& frame, SwrContext* resampler, std::vector<std::int16_t>& samples) {
        const std::size_t start = samples.size();
        // An upper bound, as the resampler cannot tell the exact number beforehand. With room for
        // 1100 and 1024 converted, the vector grows by 1100 * kChannels and is then cut back to
        // 1024 * kChannels; an error adds nothing.
        const int room = std::max(0, swr_get_out_samples(resampler, frame.nb_samples));
        samples.resize(start + room * kChannels);
        // Taken after the resize, which may have moved the samples.
        auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        const int count = swr_convert(resampler, &output, room, const_cast<const std::uint8_t**>(frame.extended_data),
                                      frame.nb_samples);
        samples.resize(start + std::max(0, count) * kChannels);
    }

    std::string path_;
    Track video_;
    // Points at the frame inside video_, and changes with each call of its next(); null once no
    // pictures are left.
    const AVFrame* upcoming_ = nullptr;
    AVFrame* due_ = av_frame_alloc();
    SwsContext* scaler_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace
}  // namespace platform

platform::MovieDecoder* openMovie(const char* path) {
    av_log_set_level(AV_LOG_FATAL);
    auto decoder = std::make_unique<platform::FfmpegDecoder>(path);
    // The caller owns the decoder it gets; one without a picture is destroyed here.
    return decoder->getWidth() > 0 ? decoder.release() : nullptr;
}
