#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/FrameMeter.h"
#include "engine/app/ResidentMemory.h"
#include "engine/app/Run.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/HiddenQuads.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// One run of an application, moved from outside: by the window's loop, by the console, or by a test in the same
/// process. There is one at a time. Points are in the world.
class Runtime {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Sets up the files, the clock, the director and the engine's console commands.
    Runtime(Application& application, const RunOptions& options);
    /// Drops the scene and empties the caches.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Calls the application's launch hook and presents its first scene.
    bool launch();
    bool isHeadless() const { return headless_; }

    /// Runs one frame, without drawing it. In the background the frame takes no time.
    void tick(double seconds);
    /// Runs frames of 1/60 s, at least one. With `wait`, work in flight on other threads finishes before each.
    void step(double seconds, bool wait = true);

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel();
    /// A touch that lasts one frame. Headless it runs that frame at once, after the work in flight if `wait`, as `step`
    /// does; in a window it comes with the window's next frames instead, as a person's does, and the call returns at
    /// once.
    void tap(Vec2 point, bool wait = false);
    /// A touch that moves evenly, a frame at a time: headless at once, in a window with its next frames.
    void drag(Vec2 from, Vec2 to, double seconds, bool wait = false);
    void pressBack();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Records what the screen shows now. False when that looks as what was shown last, and need not be drawn again;
    /// also, unless `always`, when nothing drawn has changed since the last recording (`Redraw`), which is then not
    /// recorded again. A part that drifted by less than it takes to show, as the end of an ease does, is drawn where it
    /// rests once nothing drifts any more (`isSettling`), whatever else moves: otherwise it would stay apart.
    bool record(float pixelScale, bool always = false);
    const DrawList& getDrawList() const { return drawList_; }
    /// Whether parts that drifted by less than a pixel, and were left where they were shown, have come to rest: the
    /// shown list no longer says where the window has them, so their pixels are drawn again (`getDriftedApart`).
    bool isSettling() const { return isSettling_; }
    /// The pixels of the parts that drifted since they were last drawn where they are, at the scale recorded.
    const std::vector<PixelRect>& getDriftedApart() const { return driftedApart_; }
    /// What was shown last; the recorded list takes its place.
    const DrawList& getShownList() const { return shownList_; }
    void markShown() {
        std::swap(drawList_, shownList_);
        isUnshown_ = false;
        if (std::exchange(isSettling_, false)) driftedApart_.clear();
    }
    int countDrawCalls() const;
    /// What the screen draws larger than its pixels at the frame size (`findScaledUpPictures`).
    std::vector<std::string> findScaledUpPictures() const;
    /// Draws the screen at the frame size into a picture of the frame that is kept for it, as a window draws into its
    /// own each frame. Headless, nothing else draws: this is what uploads the pictures that a frame shows.
    void draw();
    /// Draws the screen as above, and reads it back.
    RefPtr<Image> capture();
    /// The time that 99 in 100 recent frames stayed within on the main thread, the graphics card's work aside. It is
    /// the thread's processor time, so that a busy machine does not count; a frame's includes the input before it.
    double getFrameMillisecondsP99() const;
    /// Once on, every frame is counted there, and a headless one is recorded as a window's would be.
    FrameMeter& getFrameMeter() { return meter_; }
    /// Switches the meter on, or takes what it has counted since (`FrameMeter::take`). A headless run then opens its
    /// graphics context, which a window has from its launch, so that the first screen to draw into a texture is not
    /// charged for opening it.
    VariantList takeFrameFigures();

    /// Between the world and pixels of the frame, which are counted from the top left.
    Vec2 toWorld(Vec2 pixel) const;
    Rect toPixels(const Rect& world) const;

private:
    /// One step of a touch asked for in a window, which waits for a frame of the window's own.
    struct QueuedTouch {
        EventDispatcher::TouchPhase phase;
        Vec2 point;
    };

    void dispatchTouch(EventDispatcher::TouchPhase phase, Vec2 point);
    /// Plays the next step of a touch asked for in a window, as the input before the frame.
    void playQueuedTouch();
    /// Whether nothing drawn has changed since the last recording.
    bool isStill(float pixelScale) const;
    /// Of a still frame: whether a drift that was left apart is to be drawn now.
    bool settle();
    static std::size_t countQuads(const DrawList& list);
    /// The whole view in pixels.
    PixelRect pixelsOf(float pixelScale) const;
    /// Of a frame left unrecorded: logs an error if recording it would have drawn anything, as when a change that a
    /// drawing reads went unnoted.
    void checkStill(float pixelScale);

    Application& application_;
    bool headless_;
    bool inBackground_ = false;
    std::optional<Vec2> finger_;
    std::deque<QueuedTouch> queuedTouches_;
    DrawList drawList_;
    DrawList shownList_;
    HiddenQuads hiddenQuads_;
    /// What `Redraw` had counted, and the pixel scale, when the list was last recorded.
    std::uint64_t recordedChanges_ = 0;
    /// The slow motions' changes by then (`Redraw::notePaced`).
    std::uint64_t recordedPaced_ = 0;
    float recordedScale_ = 0;
    /// Whether the list recorded last was left undrawn as looking as what was shown.
    bool isUnshown_ = false;
    /// Where parts drifted since they were drawn where they are, as the window may show them apart from that.
    std::vector<PixelRect> driftedApart_;
    bool isSettling_ = false;
    /// The recording before the last, when that was not shown.
    DrawList recordedBefore_;
    /// For `checkStill`, which must not disturb what `hiddenQuads_` remembers.
    DrawList checkedList_;
    HiddenQuads checkedHidden_;
    /// For `draw`, which leaves out what a window's frame leaves out.
    HiddenQuads drawnHidden_;
    std::vector<float> frameMilliseconds_;
    std::size_t frameCount_ = 0;
    /// Spent on input since the last frame, which counts for the next.
    float inputMilliseconds_ = 0;
    FrameMeter meter_;
    ResidentMemory memory_;
    std::string frameName_;
    /// What the last frame built, if anything, as the meter names it.
    std::string frameBuilt_;
    int drawCalls_ = 0;
    /// What `draw` draws into, made at the frame's size as it is first needed.
    RefPtr<Texture> frame_;
};

}  // namespace engine
