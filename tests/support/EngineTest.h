#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/text/TTFConfig.h"
#include "tests/support/Paths.h"

/// A headless engine with an empty running scene of 640 x 1136 points, a data folder of its own and the built game's
/// shipped files. Points are in the world, from the bottom left.
class EngineTest : public ::testing::Test, private engine::Application {
protected:
    static constexpr double kFrame = engine::Runtime::kFrameSeconds;

    /// `headless` false gives the engine as a window's loop runs it, without opening one.
    explicit EngineTest(bool headless = true);
    ~EngineTest() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    /// Adds the node to the scene and returns it.
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }
    template <class T>
    T* show(T* node, engine::Vec2 position) {
        node->setPosition(position);
        return show(node);
    }

    /// Runs frames, each after the work in flight on other threads. Each frame drains the autorelease pool.
    void step(double seconds = kFrame) { runtime_->step(seconds); }
    void stepFrames(int count) { step(count * kFrame); }

    void tap(engine::Vec2 point) { runtime_->tap(point); }
    /// Taps its middle.
    void tap(const engine::Node* node) { tap(node->getWorldBoundingBox().center()); }
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.2) { runtime_->drag(from, to, seconds); }
    void touchDown(engine::Vec2 point) { runtime_->touchDown(point); }
    void touchMove(engine::Vec2 point) { runtime_->touchMove(point); }
    void touchUp(engine::Vec2 point) { runtime_->touchUp(point); }
    void touchCancel() { runtime_->touchCancel(); }
    void pressBack() { runtime_->pressBack(); }

    /// Draws the screen, black where there is nothing, and reads the pixel whose bottom left corner is `point`.
    engine::Color3B pixelAt(engine::Vec2 point);

    /// Write into the writable folder, which hides shipped files of the same path. Both return `path`.
    static std::string writeFile(const std::string& path, const std::string& content);
    static std::string writePicture(const std::string& path, int width, int height,
                                    engine::Color4B color = engine::color::kWhite);
    /// A Japanese font that needs no shipped files.
    static engine::TTFConfig font(int size = 24);

private:
    bool applicationDidFinishLaunching() override;

    test::TempFolder data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color3B color, std::ostream* out);
void PrintTo(Color4B color, std::ostream* out);
}  // namespace engine
