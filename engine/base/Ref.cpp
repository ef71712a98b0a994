#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: at exit, what is still pooled may refer to singletons that are already gone.
std::vector<const Ref*>& pool() {
    thread_local auto* objects = new std::vector<const Ref*>();
    return *objects;
}

}  // namespace

Ref::~Ref() = default;

void Ref::release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    life_.reset();
    // A destructor that briefly retains its own object must not destroy it a second time.
    constexpr int kBeingDestroyed = 1 << 30;
    count_.store(kBeingDestroyed, std::memory_order_relaxed);
    delete this;
}

void Ref::autorelease() const {
    pool().push_back(this);
}

std::weak_ptr<void> Ref::lifeToken() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

void drainAutoreleasePool() {
    // A destructor may autorelease in turn.
    while (!pool().empty()) {
        for (const Ref* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace engine
