#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> isFrozen = false;
/// The time itself when frozen; otherwise what is added to the system's time.
std::atomic<double> offset = 0;

double systemNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() {
    if (isFrozen) return offset;
    return offset + systemNow();
}

void Clock::set(double secondsSince1970) {
    offset = isFrozen ? secondsSince1970 : secondsSince1970 - systemNow();
}

void Clock::freeze() {
    freezeAt(now());
}

void Clock::freezeAt(double secondsSince1970) {
    offset = secondsSince1970;
    isFrozen = true;
}

void Clock::advance(double seconds) {
    offset += seconds;
}

}  // namespace engine
