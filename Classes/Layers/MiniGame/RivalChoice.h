#pragma once

#include "Models/Store/Record.h"

/// The rival that a mini game shows among those that the server offered, which the change of rival turns through.
/// Each answer brings a new list, which may be shorter than the last or empty.
template <class Rival>
class RivalChoice {
public:
    /// Keeps the place while the new list still reaches it, else starts again at the first.
    void reset(RefList<Rival> rivals) {
        rivals_ = std::move(rivals);
        if (index_ >= std::ssize(rivals_)) index_ = 0;
    }
    /// The next rival, the last followed by the first; null without rivals.
    Rival* next() {
        if (rivals_.empty()) return nullptr;
        index_ = (index_ + 1) % static_cast<int>(rivals_.size());
        return current();
    }
    /// Null without rivals.
    Rival* current() const { return rivals_.empty() ? nullptr : rivals_[index_].get(); }

private:
    RefList<Rival> rivals_;
    int index_ = 0;
};
