/*
 * Sets up and tears down one engine for each test. The fixture is itself the Application that the
 * Runtime is given, and its launch callback hands the director an empty scene for the test to
 * fill. The other functions draw the screen to read one pixel, make files and fonts, and give
 * googletest readable text for the engine's value types.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"

using namespace engine;

// The logged errors, missing files and search paths outlive a runtime, so they are cleared before
// the new one starts, or a test would meet those of the test before it.
EngineTest::EngineTest(bool headless) {
    clearLoggedErrors();
    FileUtils::clearMissingFiles();
    FileUtils::clearSearchPaths();
    const RunOptions options{.assetsPath = test::buildFolder() / "content/assets",
                             .dataPath = data_.path(),
                             .headless = headless,
                             .seed = 1};
    runtime_ = std::make_unique<Runtime>(static_cast<Application&>(*this), options);
    runtime_->launch();
}

// Members go in reverse order, so the runtime is gone before `data_` removes the folder that it
// writes to.
EngineTest::~EngineTest() = default;

bool EngineTest::applicationDidFinishLaunching() {
    Director::getInstance()->runWithScene(Scene::create());
    return true;
}

// A point off the screen fails the test without ending it, and gives a default colour.
Color3B EngineTest::pixelAt(Vec2 point) {
    const RefPtr<Image> screen = runtime_->capture();
    const Vec2 pixel = runtime_->toPixels({point, {}}).origin;
    // Image rows count downwards, so the pixel above a bottom edge at y = 1136 is row 1135. A
    // fractional 9.3 gives row 9, and x = 10.4 gives column 10.
    const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::ceil(pixel.y)) - 1;
    if (x >= 0 && y >= 0 && x < screen->getWidth() && y < screen->getHeight()) return screen->at(x, y).rgb();
    ADD_FAILURE() << "No pixel at " << testing::PrintToString(point);
    return {};
}

std::string EngineTest::writeFile(const std::string& path, const std::string& content) {
    FileUtils::writeFile(path, content);
    return path;
}

std::string EngineTest::writePicture(const std::string& path, int width, int height, Color4B color) {
    Image(width, height, color).saveToFile(path);
    return path;
}

TTFConfig EngineTest::font(int size) {
    return Label::getSystemFontConfig(size);
}

namespace engine {

// Googletest finds these by the namespace of their argument, so they have to stay in `engine`.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << format("(%g, %g)", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << format("%g x %g", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << format("%g x %g at (%g, %g)", rect.size.width, rect.size.height, rect.minX(), rect.minY());
}

void PrintTo(Color3B color, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", color.r, color.g, color.b);
}

void PrintTo(Color4B color, std::ostream* out) {
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

}  // namespace engine
