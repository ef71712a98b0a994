/*
 * Plays a movie by its own clock, which the frame listener advances. One picture at a time is
 * decoded ahead on a worker; draw swaps it in once its time has come, then asks for the next. The
 * sound is written out as a wave file and played as an effect while the music pauses. The skip
 * button, the Back key and the end of the movie all lead to finish.
 */
#include "platform/desktop/MovieView.h"

#include <limits>

#include "engine/audio/AudioEngine.h"
#include "engine/base/BackgroundQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "platform/desktop/Look.h"

using namespace engine;

namespace platform {
namespace {

constexpr Size kSkipButtonSize{168, 56};
constexpr Vec2 kSkipButtonInset{104, 48};

std::string waveFileOf(const std::vector<std::int16_t>& samples) {
    const auto number = [](std::size_t value, int bytes) {
        std::string text;
        // Lowest byte first, as the format asks: 44100 in 4 bytes becomes 44 AC 00 00.
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    constexpr int kPcm = 1, kBits = 16, kBlockBytes = MovieDecoder::kChannels * kBits / 8;
    const std::string format =
        number(kPcm, 2) + number(MovieDecoder::kChannels, 2) + number(MovieDecoder::kSampleRate, 4) +
        number(MovieDecoder::kSampleRate * kBlockBytes, 4) + number(kBlockBytes, 2) + number(kBits, 2);
    // The size leaves out the 8 bytes of name and size: 1000 bytes of samples make an outer chunk
    // of 4 + 24 + 1008 = 1036.
    const auto chunk = [&](const char* name, const std::string& body) { return name + number(body.size(), 4) + body; };
    const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof samples[0]);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

bool MovieView::init() {
    const Size window = Director::getInstance()->getVisibleSize();
    setContentSize(window);
    addChild(LayerColor::create(color::kBlack, window.width, window.height));

    const Image black(decoder_->getWidth(), decoder_->getHeight(), color::kBlack);
    screen_ = Sprite::createWithTexture(Texture::create(black));
    // The smaller ratio shows the whole picture: 1280 by 720 in a window of 960 by 640 is scaled
    // by 0.75 to 960 by 540, with 50 points of black above and below.
    screen_->setScale(std::min(window.width / black.getWidth(), window.height / black.getHeight()));
    screen_->setPosition(window.center());
    addChild(screen_);

    const auto skip = [this] { finish("skipped"); };
    look::makeModal(this, skip);
    auto* button = look::button("スキップ", kSkipButtonSize, false, skip);
    button->setPosition(Vec2(window.width, window.height) - kSkipButtonInset);
    addChild(button);

    // Comes before the first prepare, since from then on the worker reads the decoder.
    startSound();
    duration_ = decoder_->getDuration();
    coming_ = prepare(0);
    // The game is paused meanwhile, and its timers with it.
    Director::getInstance()->addFrameListener(this, [this](float seconds) {
        seconds_ += seconds;
        // Its drawing shows the next picture once it is due.
        if (coming_.valid() && seconds_ >= comingAt_) Redraw::note();
        if (seconds_ >= duration_) finish(Video::kSuccess);
    });
    return true;
}

std::future<MovieView::Picture> MovieView::prepare(double seconds) {
    // One worker for all movies, so that the decoder is read by one thread at a time.
    static BackgroundQueue worker;
    auto promise = std::make_shared<std::promise<Picture>>();
    // The job holds the decoder rather than the view, so it can still end after a skip.
    worker.add([decoder = decoder_, seconds, promise] {
        Image picture(decoder->getWidth(), decoder->getHeight());
        const bool isNew = decoder->readPicture(seconds, picture.getPixels().data());
        promise->set_value({isNew ? Texture::createOwned(std::move(picture)) : nullptr, decoder->getNextPictureTime()});
    });
    return promise->get_future();
}

void MovieView::draw(Renderer&, const Transform&) {
    if (!coming_.valid() || seconds_ < comingAt_) return;
    Picture picture = coming_.get();
    // Drawn late, past the picture after it: the one due now is read at once.
    if (seconds_ >= picture.nextTime) {
        // With a picture every 0.04 seconds and a draw at 0.5, the one for 0.04 names 0.08 as
        // next, so the decoder is asked for 0.5 directly.
        Picture due = prepare(seconds_).get();
        if (due.texture) picture.texture = std::move(due.texture);
        picture.nextTime = due.nextTime;
    }
    if (picture.texture) screen_->setTexture(picture.texture);
    // No picture follows: coming_ stays invalid, and the last one shows until the duration is
    // over.
    if (picture.nextTime == std::numeric_limits<double>::infinity()) return;
    comingAt_ = picture.nextTime;
    coming_ = prepare(comingAt_);
}

void MovieView::startSound() {
    AudioEngine::getInstance()->pauseMusic();
    const auto samples = decoder_->readSound();
    const std::string path = FileUtils::getCachePath() + "movie.wav";
    if (samples.empty() || !FileUtils::writeFile(path, waveFileOf(samples))) return;
    AudioEngine::getInstance()->playEffect(path, false);
    hasSound_ = true;
}

void MovieView::finish(const std::string& result) {
    // Only the first call gets through, so the game hears of the end once.
    if (!getParent()) return;
    removeFromParent();
    if (hasSound_) AudioEngine::getInstance()->unloadEffects();
    AudioEngine::getInstance()->resumeMusic();
    if (auto* listener = Host::listener()) listener->videoFinished(result);
}

}  // namespace platform
