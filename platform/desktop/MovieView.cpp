#include "platform/desktop/MovieView.h"

#include "engine/audio/AudioEngine.h"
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
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
        return text;
    };
    constexpr int kPcm = 1, kBits = 16, kBlockBytes = MovieDecoder::kChannels * kBits / 8;
    const std::string format =
        number(kPcm, 2) + number(MovieDecoder::kChannels, 2) + number(MovieDecoder::kSampleRate, 4) +
        number(MovieDecoder::kSampleRate * kBlockBytes, 4) + number(kBlockBytes, 2) + number(kBits, 2);
    const auto chunk = [&](const char* name, const std::string& body) { return name + number(body.size(), 4) + body; };
    const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof samples[0]);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

bool MovieView::init() {
    const Size window = Director::getInstance()->getVisibleSize();
    setContentSize(window);
    addChild(LayerColor::create(color::kBlack, window.width, window.height));

    picture_.reset(decoder_->getWidth(), decoder_->getHeight(), color::kBlack);
    texture_ = Texture::create(picture_);
    auto* screen = Sprite::createWithTexture(texture_);
    screen->setScale(std::min(window.width / picture_.getWidth(), window.height / picture_.getHeight()));
    screen->setPosition(window.center());
    addChild(screen);

    const auto skip = [this] { finish("skipped"); };
    look::makeModal(this, skip);
    auto* button = look::button("スキップ", kSkipButtonSize, false, skip);
    button->setPosition(Vec2(window.width, window.height) - kSkipButtonInset);
    addChild(button);

    startSound();
    // The game is paused meanwhile, and its timers with it.
    Director::getInstance()->addFrameListener(this, [this](float seconds) {
        seconds_ += seconds;
        if (seconds_ >= decoder_->getDuration()) finish(Video::kSuccess);
    });
    return true;
}

void MovieView::draw(Renderer&, const Transform&) {
    if (decoder_->readPicture(seconds_, picture_.getPixels().data())) texture_->update(picture_);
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
    if (!getParent()) return;
    removeFromParent();
    if (hasSound_) AudioEngine::getInstance()->unloadEffects();
    AudioEngine::getInstance()->resumeMusic();
    if (auto* listener = Host::listener()) listener->videoFinished(result);
}

}  // namespace platform
