#include "engine/base/FreeAside.h"

#include "engine/base/BackgroundQueue.h"

namespace engine {

void freeAside(std::function<void()> job) {
    // Never destroyed, since pictures may outlive the other statics.
    static auto* queue = new BackgroundQueue;
    queue->add(std::move(job));
}

}  // namespace engine
