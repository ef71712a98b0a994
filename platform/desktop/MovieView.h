#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "platform/desktop/movie/MovieDecoder.h"

namespace platform {

/// A movie that fills the window, with a button to skip it. It tells the game when it has ended, and removes itself.
class MovieView final : public engine::Node {
public:
    explicit MovieView(std::unique_ptr<MovieDecoder> decoder) : decoder_(std::move(decoder)) {}
    bool init() override;

protected:
    /// Pictures are decoded only when they are drawn, so a headless run passes over the movie in no time.
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void startSound();
    void finish(const std::string& result);

    std::unique_ptr<MovieDecoder> decoder_;
    engine::Image picture_;
    engine::RefPtr<engine::Texture> texture_;
    bool hasSound_ = false;
    double seconds_ = 0;
};

}  // namespace platform
