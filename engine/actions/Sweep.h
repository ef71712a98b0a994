#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Erases the finished entries, and destroys them only once the list is whole again: what their callbacks have captured
/// may come back to the list's owner as it goes.
template <class Entry, class Predicate>
void sweep(std::vector<std::unique_ptr<Entry>>& entries, Predicate isFinished) {
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries) {
        if (isFinished(*entry)) finished.push_back(std::move(entry));
    }
    std::erase(entries, nullptr);
}

}  // namespace engine
