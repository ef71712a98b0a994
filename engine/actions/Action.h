#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// A change to a node over time, made by the functions of Actions.h. An action only describes the change and keeps no
/// state, so one object can run on many nodes at once or stand twice in a sequence.
class Action final : public Ref {
public:
    static constexpr int kNoTag = -1;
    /// Times closer than this count as equal, so that eighteen frames of 1/60 s complete 0.3 s.
    static constexpr double kTimeTolerance = 1e-4;

    /// One running of an action.
    struct Run {
        Node* node = nullptr;
        bool isStopped = false;
    };
    /// Brings the node to where it should be that many seconds after the start.
    using Seek = std::function<void(double seconds)>;
    /// Reads the node's starting state. The run outlives the result.
    using Start = std::function<Seek(const Run&)>;

    Action(double duration, Start start) : duration_(duration), start_(std::move(start)) {}

    /// In seconds; infinite for an endless repeat.
    double getDuration() const { return duration_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Sets the tag and returns this action.
    Action* tagged(int tag) {
        tag_ = tag;
        return this;
    }
    /// An autoreleased copy, which can be tagged and stopped apart from this one.
    Action* clone() const { return make<Action>(duration_, start_)->tagged(tag_); }

    Seek start(const Run& run) const { return start_(run); }

    /// While an action takes its last step, how long ago it ended: a frame ends it late by up to its own length. What
    /// that step starts runs from then on (`ActionManager::add`). Main thread only.
    class Lateness {
    public:
        /// Adds to the lateness of what runs this step, as a part of a sequence that ended inside it.
        explicit Lateness(double seconds) : before_(std::exchange(now_, now_ + std::max(seconds, 0.0))) {}
        ~Lateness() { now_ = before_; }
        Lateness(const Lateness&) = delete;
        Lateness& operator=(const Lateness&) = delete;

        static double now() { return now_; }

    private:
        static inline double now_ = 0;
        double before_;
    };

private:
    double duration_;
    Start start_;
    int tag_ = kNoTag;
};

}  // namespace engine
