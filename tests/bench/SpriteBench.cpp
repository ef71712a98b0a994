#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

/// A scene of sprites of one texture, spread over the screen.
class Crowd : public Application {
public:
    explicit Crowd(int count) : count_(count) {}

    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        Texture* texture = Texture::create(Image(16, 16, color::kRed));
        for (int i = 0; i < count_; ++i) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(20 + i * 37 % 600, 20 + i * 53 % 1100);
            scene->addChild(sprite);
        }
        Director::getInstance()->runWithScene(scene);
        return true;
    }

private:
    int count_;
};

/// The main thread's work in a frame, the graphics card's aside. "drawn" is the share of frames that need drawing.
void measureFrames(benchmark::State& state, float sway) {
    Crowd crowd(state.range(0));
    Runtime runtime(crowd, {.headless = true});
    runtime.launch();
    runtime.record(1);
    int drawn = 0;
    for (auto _ : state) {
        sway = -sway;
        for (Node* sprite : Director::getInstance()->getRunningScene()->getChildren()) {
            if (sway != 0) sprite->setPositionX(sprite->getPositionX() + sway);
        }
        runtime.tick(Runtime::kFrameSeconds);
        drawn += runtime.record(1);
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = runtime.countDrawCalls();
    state.SetComplexityN(state.range(0));
}

void movingSprites(benchmark::State& state) {
    measureFrames(state, 1);
}

void stillSprites(benchmark::State& state) {
    measureFrames(state, 0);
}

// The budget: 2,000 moving sprites in 1 ms and one draw call, at a cost linear in their number; none drawn when still.
BENCHMARK(movingSprites)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(stillSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
