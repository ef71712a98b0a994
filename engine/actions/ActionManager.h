#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Runs the actions of all nodes, in the order in which they were added. It does not own the nodes: a node calls
/// `removeAll` when it is cleaned up or destroyed. Anything may be added or removed from inside an action.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    /// The action takes its first step in the next `update`. `paused` is the state of the node as a whole. One added by
    /// the end of another, as a step of a chain that a callback starts, runs from the moment that one ended, which a
    /// frame may have passed by, rather than from the start of the frame that saw it end: a chain of them then takes
    /// what its steps add up to, as a sequence does, and not a frame more a step.
    void add(Action* action, Node* node, bool paused);
    void remove(const Node* node, const Action* action);
    /// Stops the first action with this tag.
    void removeByTag(const Node* node, int tag);
    void removeAll(const Node* node);

    Action* getByTag(const Node* node, int tag) const;
    int getRunningCount(const Node* node) const;
    void setPaused(const Node* node, bool paused);

    void update(float seconds);

private:
    struct Running;

    void step(Running& running, float seconds);
    void stop(Running& running);

    /// Stopped entries stay here until the next update ends.
    std::vector<std::unique_ptr<Running>> running_;
    std::unordered_map<const Node*, std::vector<Running*>> byNode_;
};

}  // namespace engine
