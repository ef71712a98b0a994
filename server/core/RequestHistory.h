#pragma once

#include <deque>

#include "server/core/Json.h"

namespace server {

/// The requests that tests read back, oldest first. It keeps them printed, and at most a number of them and of
/// bytes, so that a stream of large requests cannot fill the memory.
class RequestHistory {
public:
    RequestHistory(std::size_t count, std::size_t bytes) : mostCount_(count), mostBytes_(bytes) {}

    /// Keeps a printed record, and forgets the oldest ones beyond the bounds.
    void add(std::string record);
    /// Returns and forgets all that is kept.
    Json take();

private:
    std::size_t mostCount_, mostBytes_;
    std::deque<std::string> records_;
    std::size_t bytes_ = 0;
};

}  // namespace server
