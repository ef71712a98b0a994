#pragma once

#include <future>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/movie/MovieDecoder.h"

namespace platform {

/// A movie that fills the window, with a button to skip it. It tells the game when it has ended, and removes itself.
class MovieView final : public engine::Node {
public:
    explicit MovieView(std::unique_ptr<MovieDecoder> decoder) : decoder_(std::move(decoder)) {}
    bool init() override;

protected:
    /// Pictures are decoded only when they are drawn, so a headless run passes over the movie in no time. Each is
    /// decoded on a worker while the one before it shows, so the main thread only puts it on the screen.
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    /// A picture that the worker has made ready: no texture when it is the same as the one before.
    struct Picture {
        engine::RefPtr<engine::Texture> texture;
        double nextTime = 0;
    };

    /// Decodes, on the worker, the picture shown at `seconds`.
    std::future<Picture> prepare(double seconds);
    void startSound();
    void finish(const std::string& result);

    /// Only the worker reads it once the movie plays.
    std::shared_ptr<MovieDecoder> decoder_;
    double duration_ = 0;
    engine::Sprite* screen_ = nullptr;
    std::future<Picture> coming_;
    /// When the picture that is coming is shown.
    double comingAt_ = 0;
    bool hasSound_ = false;
    double seconds_ = 0;
};

}  // namespace platform
