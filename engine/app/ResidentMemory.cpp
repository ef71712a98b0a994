#include "engine/app/ResidentMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

constexpr double kKilobytesToMegabytes = 1.0 / 1024;

long residentKilobytesNow() {
    // The second number of the line is the resident pages.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    long size = 0, resident = 0;
    const bool isRead = std::fscanf(file, "%ld %ld", &size, &resident) == 2;
    std::fclose(file);
    return isRead ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

double ResidentMemory::takeMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The mark falls only when something outside asks the system to start it anew.
    if (usage.ru_maxrss > highest_) {
        highest_ = usage.ru_maxrss;
        return static_cast<double>(highest_) * kKilobytesToMegabytes;
    }
    highest_ = usage.ru_maxrss;
    return static_cast<double>(residentKilobytesNow()) * kKilobytesToMegabytes;
}

}  // namespace engine
