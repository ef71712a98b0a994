/*
 * Queues printed records within two bounds and parses them only when taken; callers do the
 * locking.
 */
#include "server/core/RequestHistory.h"

namespace server {

void RequestHistory::add(std::string record) {
    bytes_ += record.size();
    records_.push_back(std::move(record));
    // A record larger than `mostBytes_` pushes out everything, itself included, hence the check
    // for empty.
    while (!records_.empty() && (records_.size() > mostCount_ || bytes_ > mostBytes_)) {
        bytes_ -= records_.front().size();
        records_.pop_front();
    }
}

Json RequestHistory::take() {
    std::string list = "[";
    for (const std::string& record : records_) {
        if (list.size() > 1) list += ',';
        list += record;
    }
    records_.clear();
    bytes_ = 0;
    return Json::parse(list + "]");
}

}  // namespace server
