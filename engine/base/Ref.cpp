#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

using Pool = std::vector<const Ref*>;

// Only draining frees it: at exit, what is still pooled may refer to singletons that are already gone.
thread_local Pool* pool = nullptr;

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
    if (!pool) pool = new Pool();
    pool->push_back(this);
}

std::weak_ptr<void> Ref::lifeToken() const {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

void drainAutoreleasePool() {
    // A destructor may autorelease in turn.
    while (const std::unique_ptr<Pool> objects{std::exchange(pool, nullptr)}) {
        for (const Ref* object : *objects) object->release();
    }
}

}  // namespace engine
