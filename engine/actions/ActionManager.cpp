/*
 * Runs actions on nodes frame by frame. The list running_ owns the runs in the order they were
 * added, and byNode_ indexes the live ones by node. Stopping a run only marks it and drops it from
 * the index; update sweeps marked runs out after all steps, so a callback may stop any run, even
 * its own, while it is being stepped.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/SlowStep.h"
#include "engine/actions/Sweep.h"
#include "engine/scene/Node.h"

namespace engine {

// Each is allocated on its own, so the pointers in byNode_ hold when running_ grows.
struct ActionManager::Running {
    RefPtr<Action> action;
    Action::Run run;
    Action::Seek seek;
    double elapsed = 0;
    bool isPaused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Actions may own nodes, which call back here as they go.
    byNode_.clear();
    // The member is already empty while the old runs are destroyed, so calls back from dying nodes
    // do not touch a list in mid-destruction.
    std::exchange(running_, {});
}

void ActionManager::add(Action* action, Node* node, bool paused) {
    if (!action) return;
    Running& running = *running_.emplace_back(std::make_unique<Running>());
    running.action = action;
    // If the action before ended 0.01 s ago within this frame, the new one starts 0.01 s in, and
    // chained actions do not drift.
    running.elapsed = Action::Lateness::now();
    running.run.node = node;
    running.isPaused = paused;
    byNode_[node].push_back(&running);
}

void ActionManager::remove(const Node* node, const Action* action) {
    const auto entry = byNode_.find(node);
    if (entry == byNode_.end()) return;
    const auto found = std::ranges::find_if(entry->second, [&](Running* running) { return running->action == action; });
    if (found != entry->second.end()) stop(**found);
}

void ActionManager::removeByTag(const Node* node, int tag) {
    // An unknown tag gives null, which matches no run, since add refuses null actions.
    remove(node, getByTag(node, tag));
}

void ActionManager::removeAll(const Node* node) {
    if (auto entry = byNode_.extract(node)) {
        for (Running* running : entry.mapped()) running->run.isStopped = true;
    }
}

Action* ActionManager::getByTag(const Node* node, int tag) const {
    const auto entry = byNode_.find(node);
    // Untagged actions all carry kNoTag, so it cannot single one out.
    if (entry == byNode_.end() || tag == Action::kNoTag) return nullptr;
    for (const Running* running : entry->second) {
        if (running->action->getTag() == tag) return running->action;
    }
    return nullptr;
}

int ActionManager::getRunningCount(const Node* node) const {
    const auto entry = byNode_.find(node);
    return entry == byNode_.end() ? 0 : static_cast<int>(entry->second.size());
}

void ActionManager::setPaused(const Node* node, bool paused) {
    if (const auto entry = byNode_.find(node); entry != byNode_.end()) {
        for (Running* running : entry->second) running->isPaused = paused;
    }
}

void ActionManager::update(float seconds) {
    // Actions added by a callback wait for the next frame.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) step(*running_[i], seconds);
    sweep(running_, [](const Running& running) { return running.run.isStopped; });
}

void ActionManager::step(Running& running, float seconds) {
    if (running.run.isStopped || running.isPaused) return;
    // The step's callbacks may release the last other reference to the node.
    const RefPtr<Node> keepAlive = running.run.node;
    // Starting this late lets the caller go on placing the node after running the action.
    if (!running.seek) running.seek = running.action->start(running.run);

    running.elapsed += seconds;
    const double duration = running.action->getDuration();
    // At 0.29995 s of 0.3 s the step already counts as the last. An infinite duration never gets
    // there.
    const bool isLast = running.elapsed + Action::kTimeTolerance >= duration;
    {
        // The last step lands where the action ends, which is then drawn at once.
        const SlowStep step(keepAlive.get(), !isLast);
        // Ending at 0.31 s of 0.3 s gives 0.01 s to whatever this step adds.
        const Action::Lateness late(isLast ? running.elapsed - duration : 0);
        running.seek(isLast ? duration : running.elapsed);
    }
    // A callback may have stopped the run already, and then the index no longer holds it.
    if (isLast && !running.run.isStopped) stop(running);
}

void ActionManager::stop(Running& running) {
    running.run.isStopped = true;
    auto& siblings = byNode_[running.run.node];
    std::erase(siblings, &running);
    // Dropping the empty list keeps no entry for a node that may soon be gone.
    if (siblings.empty()) byNode_.erase(running.run.node);
}

}  // namespace engine
