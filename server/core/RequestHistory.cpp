#include "server/core/RequestHistory.h"

namespace server {

void RequestHistory::add(Json record, std::size_t size) {
    records_.push_back({std::move(record), size});
    bytes_ += size;
    // The newest stays, so that what is learnt after it has somewhere to go.
    while (records_.size() > 1 && (records_.size() > mostCount_ || bytes_ > mostBytes_)) {
        bytes_ -= records_.front().size;
        records_.pop_front();
    }
}

Json RequestHistory::take() {
    Json taken = Json::array();
    for (Record& record : records_) taken.push_back(std::move(record.json));
    records_.clear();
    bytes_ = 0;
    return taken;
}

}  // namespace server
