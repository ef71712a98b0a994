#include "engine/app/Runtime.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "engine/actions/Scheduler.h"
#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Random.h"
#include "engine/base/Redraw.h"
#include "engine/base/Settings.h"
#include "engine/console/EngineCommands.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Damage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sharpness.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Phase = EventDispatcher::TouchPhase;

constexpr std::size_t kFramesTimed = 1000;
constexpr double kLongestWaitSeconds = 60;

Director& director() {
    return *Director::getInstance();
}

float frameScale() {
    return director().getPixelScale();
}

int framesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / Runtime::kFrameSeconds)));
}

/// The processor time that the calling thread has taken, in milliseconds: its work, however busy the machine is.
double threadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Adds the main thread's work while it lives to a total.
class Stopwatch {
public:
    explicit Stopwatch(float& milliseconds) : milliseconds_(milliseconds) {}
    ~Stopwatch() { milliseconds_ += static_cast<float>(threadMilliseconds() - start_); }

private:
    float& milliseconds_;
    double start_ = threadMilliseconds();
};

}  // namespace

Runtime::Runtime(Application& application, const RunOptions& options)
    : application_(application), headless_(options.headless), frameMilliseconds_(1) {
    if (!options.assetsPath.empty()) FileUtils::setAssetsPath(options.assetsPath);
    if (!options.dataPath.empty()) {
        FileUtils::setDataPath(options.dataPath);
        Settings::getInstance()->open(FileUtils::getDataPath() + "settings.json");
    }
    if (options.seed) Random::fixSeed(*options.seed);
    if (headless_) Clock::freeze();
    if (options.clock) Clock::set(*options.clock);
    director().setFrameSize(options.frameSize);
    installEngineCommands(this);
}

Runtime::~Runtime() {
    installEngineCommands(nullptr);
    PendingWork::waitUntilNone(headless_ ? kLongestWaitSeconds : 1);
    director().reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    Settings::getInstance()->flush();
}

bool Runtime::launch() {
    if (!application_.applicationDidFinishLaunching()) return false;
    director().tick(0);
    return true;
}

void Runtime::tick(double seconds) {
    // The last frame is whole by now: a window records it after its tick.
    if (meter_.isOn()) {
        meter_.add(frameName_, frameMilliseconds_[frameCount_ % kFramesTimed], drawCalls_,
                   static_cast<float>(memory_.takeMegabytes()), frameBuilt_);
    }
    if (headless_) Clock::advance(seconds);
    playQueuedTouch();
    if (frameMilliseconds_.size() < kFramesTimed) frameMilliseconds_.emplace_back();
    float& time = frameMilliseconds_[++frameCount_ % kFramesTimed] = std::exchange(inputMilliseconds_, 0);
    {
        const Stopwatch stopwatch(time);
        // Away, the loop goes on only for the console and for answers; nothing that runs on frame time, such as a
        // movie, may move on meanwhile.
        director().tick(inBackground_ ? 0 : static_cast<float>(seconds));
        Settings::getInstance()->flushInTurn();
    }
    if (!meter_.isOn()) return;
    if (headless_) {
        // A window leaves a still frame unrecorded, and so does the meter; the check costs the frame nothing.
        const bool isStillFrame = isStill(frameScale()) && Redraw::pacedCount() == recordedPaced_;
        if (record(frameScale())) markShown();
        if (isStillFrame) checkStill(frameScale());
    }
    frameName_ = FrameMeter::nameNow();
    frameBuilt_ = FrameMeter::builtNow();
}

VariantList Runtime::takeFrameFigures() {
    if (headless_ && !meter_.isOn()) graphics::ensureContext();
    return meter_.take();
}

void Runtime::step(double seconds, bool wait) {
    for (int frame = framesIn(seconds); frame > 0 && !director().hasEnded(); --frame) {
        if (wait) PendingWork::waitUntilNone(kLongestWaitSeconds);
        tick(kFrameSeconds);
    }
    // A window's next frame comes a sixtieth of a second later, by when the last frame's settings are written; a step
    // lets them be written before it returns, since the game may be ended then.
    Settings::getInstance()->flush();
}

void Runtime::dispatchTouch(Phase phase, Vec2 point) {
    const Stopwatch stopwatch(inputMilliseconds_);
    director().getEventDispatcher()->dispatchTouch(phase, 0, point, director().getVisibleSize().height);
}

void Runtime::touchDown(Vec2 point) {
    touchCancel();
    finger_ = point;
    dispatchTouch(Phase::Began, point);
}

void Runtime::touchMove(Vec2 point) {
    if (!finger_ || *finger_ == point) return;
    finger_ = point;
    dispatchTouch(Phase::Moved, point);
}

void Runtime::touchUp(Vec2 point) {
    if (std::exchange(finger_, std::nullopt)) dispatchTouch(Phase::Ended, point);
}

void Runtime::touchCancel() {
    if (const auto point = std::exchange(finger_, std::nullopt)) dispatchTouch(Phase::Cancelled, *point);
}

void Runtime::tap(Vec2 point, bool wait) {
    if (!headless_) {
        queuedTouches_.push_back({Phase::Began, point});
        queuedTouches_.push_back({Phase::Ended, point});
        return;
    }
    touchDown(point);
    if (wait) PendingWork::waitUntilNone(kLongestWaitSeconds);
    tick(kFrameSeconds);
    touchUp(point);
}

void Runtime::drag(Vec2 from, Vec2 to, double seconds, bool wait) {
    const int frames = framesIn(seconds);
    const auto along = [&](int frame) { return from + (to - from) * (static_cast<float>(frame) / frames); };
    if (!headless_) {
        queuedTouches_.push_back({Phase::Began, from});
        for (int frame = 1; frame <= frames; ++frame) queuedTouches_.push_back({Phase::Moved, along(frame)});
        queuedTouches_.push_back({Phase::Ended, to});
        return;
    }
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        if (wait) PendingWork::waitUntilNone(kLongestWaitSeconds);
        tick(kFrameSeconds);
        touchMove(along(frame));
    }
    touchUp(to);
}

void Runtime::playQueuedTouch() {
    if (queuedTouches_.empty()) return;
    const auto [phase, point] = queuedTouches_.front();
    queuedTouches_.pop_front();
    if (phase == Phase::Began) touchDown(point);
    if (phase == Phase::Moved) touchMove(point);
    if (phase == Phase::Ended) touchUp(point);
}

void Runtime::pressBack() {
    const Stopwatch stopwatch(inputMilliseconds_);
    director().getEventDispatcher()->dispatchKey(Key::Back, true);
    director().getEventDispatcher()->dispatchKey(Key::Back, false);
}

void Runtime::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    touchCancel();
    application_.applicationDidEnterBackground();
    Settings::getInstance()->flush();
}

void Runtime::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    application_.applicationWillEnterForeground();
    director().getEventDispatcher()->dispatchCustomEvent(Director::kForegroundEvent);
}

bool Runtime::isStill(float pixelScale) const {
    const bool isPacedDue = Redraw::pacedCount() != recordedPaced_ && frameCount_ % Redraw::kPacedFrames == 0;
    return Redraw::count() == recordedChanges_ && !isPacedDue && pixelScale == recordedScale_;
}

void Runtime::checkStill(float pixelScale) {
    {
        Renderer renderer(checkedList_, Rect({}, director().getVisibleSize()), pixelScale);
        director().visit(renderer);
    }
    checkedHidden_.dropFrom(checkedList_, pixelScale);
    if (Damage::isVisible(shownList_, checkedList_, pixelScale)) {
        logError("A frame was left undrawn that differs from the one shown: a change that it draws went unnoted");
    }
}

std::size_t Runtime::countQuads(const DrawList& list) {
    std::size_t count = 0;
    for (const DrawList::Batch& batch : list.getBatches()) count += batch.quads.size();
    return count;
}

bool Runtime::record(float pixelScale, bool always) {
    const Stopwatch stopwatch(frameMilliseconds_[frameCount_ % kFramesTimed]);
    if (!always && isStill(pixelScale)) return settle();
    // The recording before: what drifted from it still moves.
    const bool wasShown = !isUnshown_;
    if (!wasShown) std::swap(drawList_, recordedBefore_);
    // Taken before, so that what a drawing changes as it records is recorded again in the next frame.
    recordedChanges_ = Redraw::count();
    recordedPaced_ = Redraw::pacedCount();
    recordedScale_ = pixelScale;
    Renderer renderer(drawList_, Rect({}, director().getVisibleSize()), pixelScale);
    director().visit(renderer);
    hiddenQuads_.dropFrom(drawList_, pixelScale);
    drawCalls_ = static_cast<int>(drawList_.getBatches().size());
    const bool isVisible = Damage::isVisible(shownList_, drawList_, pixelScale);
    isUnshown_ = !isVisible;
    isSettling_ = false;
    if (always) {
        // A window draws all of it.
        driftedApart_.clear();
        return isVisible;
    }
    // Drawn or not, a part that drifts from what was shown keeps its pixels there, until nothing drifts any more: as
    // long as quads come and go, something may.
    if (Damage::drifts(shownList_, drawList_, pixelScale, &driftedApart_)) {
        driftedApart_ = Damage::joined(driftedApart_, 0, pixelsOf(pixelScale));
    }
    const DrawList& before = wasShown ? shownList_ : recordedBefore_;
    isSettling_ = !driftedApart_.empty() && countQuads(before) == countQuads(drawList_) &&
                  !Damage::drifts(before, drawList_, pixelScale);
    return isVisible || isSettling_;
}

bool Runtime::settle() {
    // A slow motion's change that waits for its paced frame is no rest: the list recorded is not its last.
    isSettling_ = !driftedApart_.empty() && Redraw::pacedCount() == recordedPaced_;
    return isSettling_;
}

PixelRect Runtime::pixelsOf(float pixelScale) const {
    const Size view = director().getVisibleSize() * pixelScale;
    return {0, 0, static_cast<int>(std::ceil(view.width)), static_cast<int>(std::ceil(view.height))};
}

int Runtime::countDrawCalls() const {
    DrawList list;
    Renderer renderer(list, Rect({}, director().getVisibleSize()), frameScale());
    director().visit(renderer);
    return static_cast<int>(list.getBatches().size());
}

std::vector<std::string> Runtime::findScaledUpPictures() const {
    DrawList list;
    Renderer renderer(list, Rect({}, director().getVisibleSize()), frameScale());
    director().visit(renderer);
    return engine::findScaledUpPictures(list, frameScale());
}

void Runtime::draw() {
    DrawList list;
    Renderer renderer(list, Rect({}, director().getVisibleSize()), frameScale());
    director().visit(renderer);
    // As a window's frame does: a picture that others hide is neither uploaded nor drawn.
    drawnHidden_.dropFrom(list, frameScale());
    const Size frame = director().getFrameSize();
    if (!frame_ || frame_->getPixelsWide() != static_cast<int>(frame.width) ||
        frame_->getPixelsHigh() != static_cast<int>(frame.height))
        frame_ = RefPtr<Texture>::adopt(new Texture(frame.width, frame.height));
    graphics::drawFrameToTexture(list, *frame_);
}

RefPtr<Image> Runtime::capture() {
    draw();
    return graphics::readDrawnTexture(*frame_);
}

double Runtime::getFrameMillisecondsP99() const {
    std::vector<float> times = frameMilliseconds_;
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

Vec2 Runtime::toWorld(Vec2 pixel) const {
    return Vec2(pixel.x, director().getFrameSize().height - pixel.y) / frameScale();
}

Rect Runtime::toPixels(const Rect& world) const {
    const float scale = frameScale();
    return {{world.minX() * scale, director().getFrameSize().height - world.maxY() * scale}, world.size * scale};
}

}  // namespace engine
