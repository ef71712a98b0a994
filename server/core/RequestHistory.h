#pragma once

#include <deque>

#include "server/core/Json.h"

namespace server {

/// The requests that tests read back, newest last. It keeps at most a number of them and of bytes, so that a
/// stream of large requests cannot fill the memory.
class RequestHistory {
public:
    RequestHistory(std::size_t count, std::size_t bytes) : mostCount_(count), mostBytes_(bytes) {}

    /// Keeps `record`, which prints as `size` bytes, and forgets the oldest ones beyond the bounds.
    void add(Json record, std::size_t size);
    /// The newest record, for what is learnt after it was kept.
    Json& newest() { return records_.back().json; }
    /// Returns and forgets all that is kept.
    Json take();

private:
    struct Record {
        Json json;
        std::size_t size;
    };

    std::size_t mostCount_, mostBytes_;
    std::deque<Record> records_;
    std::size_t bytes_ = 0;
};

}  // namespace server
