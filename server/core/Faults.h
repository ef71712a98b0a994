#pragma once

#include <optional>
#include <random>

#include "server/core/Json.h"

namespace server {

/// A failure that a test has asked for.
struct Fault {
    /// "http" (status 500), "garbage", "refuse" (a game error with `status`): the request is not performed.
    /// "lose" (status 504), "cut" (the connection drops halfway), "late": it is performed first.
    std::string kind;
    /// Strikes only requests whose path or list of actions contains this text.
    std::string match;
    /// How often it strikes; -1 is for ever.
    int count = 1;
    /// The share of matching requests that it strikes.
    double rate = 1;
    int status = 500;
    double seconds = 0.2;
    JSON_FIELDS(Fault, kind, match, count, rate, status, seconds)
};

/// The failures waiting to strike.
class Faults {
public:
    explicit Faults(unsigned seed) : random_(seed) {}

    void add(Fault fault) { faults_.push_back(std::move(fault)); }
    void clear() { faults_.clear(); }

    /// The fault, if any, that strikes the request described by `subject`.
    std::optional<Fault> draw(const std::string& subject) {
        for (Fault& fault : faults_) {
            if (fault.count == 0 || subject.find(fault.match) == std::string::npos) continue;
            if (!std::bernoulli_distribution(std::clamp(fault.rate, 0.0, 1.0))(random_)) continue;
            if (fault.count > 0) --fault.count;
            return fault;
        }
        return std::nullopt;
    }

private:
    std::vector<Fault> faults_;
    std::mt19937 random_;
};

}  // namespace server
