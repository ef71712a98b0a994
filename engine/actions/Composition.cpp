// The actions that run other actions: sequences, spawns, repeats and easing.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/base/Redraw.h"

namespace engine::act {
namespace {

using Parts = std::vector<RefPtr<Action>>;

// Keeps the order and holds a reference to each part, because the composed action runs long after
// the caller's list is gone.
Parts withoutNulls(const std::vector<Action*>& actions) {
    Parts parts;
    for (Action* action : actions) {
        if (action) parts.emplace_back(action);
    }
    return parts;
}

/// A part inside another action: started when its turn comes, and brought to its end exactly once.
class Playback {
public:
    // Separate from `seek` so that `spawn` can start all of its parts before any of them moves.
    void start(const Action& action, const Action::Run& run) { seek_ = action.start(run); }

    /// True once the part has ended.
    bool seek(const Action& action, const Action::Run& run, double seconds) {
        // `spawn` goes on seeking its shorter parts after their end; this keeps them from running
        // again.
        if (hasEnded_) return true;
        const double duration = action.getDuration();
        // In a stopped run, parts that take time stand still while instant ones still run. That is
        // how calls placed after `removeSelf` get their turn.
        if (run.isStopped && duration > 0) return false;
        if (!seek_) start(action, run);
        hasEnded_ = seconds + Action::kTimeTolerance >= duration;
        // Must stay alive across the seek below, in which a callback may add an action. A part of
        // 0.3 seconds that is sought at 0.35 ended 0.05 seconds ago.
        const Action::Lateness late(hasEnded_ ? seconds - duration : 0);
        // The last seek is at exactly the duration, so the end state does not depend on where the
        // frame fell.
        seek_(hasEnded_ ? duration : std::max(seconds, 0.0));
        return hasEnded_;
    }

private:
    Action::Seek seek_;
    bool hasEnded_ = false;
};

Action* repeatFor(Action* action, double times) {
    if (!action) return nullptr;
    const double lap = action->getDuration();
    const bool isEndless = times == std::numeric_limits<double>::infinity();
    // Infinity times 0 is not a number, so an endless repeat of an instant action, or no repeat of
    // an endless one, takes `times` itself as its duration.
    const double duration = isEndless || times == 0 ? times : lap * times;
    return make<Action>(duration, [action = RefPtr<Action>(action), lap, times, isEndless](const Action::Run& run) {
        return [=, &run, done = 0.0, playback = Playback()](double seconds) mutable {
            // One long frame may finish several laps. With a lap of 0.5, a seek to 1.2 ends the
            // first, ends the second at 0.7 and leaves the third at 0.2.
            while (done < times && !run.isStopped) {
                // The first lap skips the product because `lap` may be infinite, and 0 times
                // infinity is not a number.
                if (!playback.seek(*action, run, done == 0 ? seconds : seconds - done * lap)) return;
                // A fresh playback starts the action again, from the state the last lap left.
                playback = {};
                ++done;
                // Laps that take no time are run one a frame.
                if (isEndless && lap == 0) return;
            }
        };
    });
}

Action* eased(Action* action, std::function<float(float)> curve) {
    if (!action) return nullptr;
    const double duration = action->getDuration();
    return make<Action>(duration, [action = RefPtr<Action>(action), curve, duration](const Action::Run& run) {
        return [seek = action->start(run), curve, duration](double seconds) {
            // Easing bends the time handed to the action: with `easeIn` at a rate of 2, second 1
            // of 2 becomes second 0.5. The end bypasses the curve, so it is met exactly and a
            // duration of 0 is never divided by. Curves that overshoot may ask for times outside
            // the action's duration.
            seek(seconds >= duration ? duration : curve(static_cast<float>(seconds / duration)) * duration);
        };
    });
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    const Parts parts = withoutNulls(steps);
    double duration = 0;
    for (const auto& part : parts) duration += part->getDuration();
    return make<Action>(duration, [parts](const Action::Run& run) {
        // `begin` is the time at which the current step starts, counted from the start of the
        // sequence.
        return [parts, &run, index = std::size_t{0}, begin = 0.0, playback = Playback()](double seconds) mutable {
            // Time left over passes to the next step in the same frame. With steps of 0.2 and 0.3,
            // a seek to 0.25 ends the first and takes the second to 0.05.
            while (index < parts.size() && playback.seek(*parts[index], run, seconds - begin)) {
                begin += parts[index++]->getDuration();
                // The next step starts only when it is first sought, so it reads what the earlier
                // ones left.
                playback = {};
            }
        };
    });
}

Action* spawn(const std::vector<Action*>& together) {
    const Parts parts = withoutNulls(together);
    double duration = 0;
    for (const auto& part : parts) duration = std::max(duration, part->getDuration());
    return make<Action>(duration, [parts](const Action::Run& run) {
        // All parts read the starting state before any of them changes it.
        std::vector<Playback> playbacks(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) playbacks[i].start(*parts[i], run);
        return [parts, &run, playbacks = std::move(playbacks)](double seconds) mutable {
            // Parts step in list order, so where two set the same property the later one wins.
            for (std::size_t i = 0; i < parts.size(); ++i) playbacks[i].seek(*parts[i], run, seconds);
        };
    });
}

Action* repeat(Action* action, std::uint32_t times) {
    return repeatFor(action, times);
}

Action* repeatForever(Action* action) {
    // The duration is infinite, so a step placed after this one never gets its turn.
    return repeatFor(action, std::numeric_limits<double>::infinity());
}

Action* paced(Action* action) {
    if (!action) return nullptr;
    const double duration = action->getDuration();
    return make<Action>(duration, [action = RefPtr<Action>(action), duration](const Action::Run& run) {
        return [seek = action->start(run), duration](double seconds) {
            // Taken before the step, so that only what the step itself brings about is paced.
            const std::uint64_t noted = Redraw::count();
            seek(seconds);
            // The last step is left out, so the end state is not held back. The tolerance matches
            // the one in `Playback::seek`.
            if (seconds + Action::kTimeTolerance < duration) Redraw::paceSince(noted);
        };
    });
}

Action* after(float seconds, std::function<void()> callback) {
    // The call runs in the same frame in which the delay ends.
    return sequence({delay(seconds), call(std::move(callback))});
}

Action* easeIn(Action* action, float rate) {
    return eased(action, [rate](float progress) { return easing::in(progress, rate); });
}

Action* easeOut(Action* action, float rate) {
    return eased(action, [rate](float progress) { return easing::out(progress, rate); });
}

Action* easeInOut(Action* action, float rate) {
    return eased(action, [rate](float progress) { return easing::inOut(progress, rate); });
}

Action* elasticOut(Action* action, float period) {
    // The period is a share of the progress: at 0.3, one swing lasts 0.3 of the action's duration.
    return eased(action, [period](float progress) { return easing::elasticOut(progress, period); });
}

Action* elasticInOut(Action* action, float period) {
    return eased(action, [period](float progress) { return easing::elasticInOut(progress, period); });
}

Action* bounceOut(Action* action) {
    return eased(action, easing::bounceOut);
}

}  // namespace engine::act
