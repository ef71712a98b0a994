#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace journey {

/// One of the project's programs, running until this object goes or the test's own process ends.
class Process {
public:
    /// With `errorFile`, what the program writes to standard error is added to that file.
    Process(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Reads standard output up to a line that starts with `prefix`, and returns the rest of that line.
    std::string waitForLine(const std::string& prefix);
    /// Waits for the program to end by itself. A signal gives 128 and its number.
    int exitStatus();
    /// Sends it that signal.
    void signal(int number) const;
    /// Resident memory, now and at its highest.
    double megabytes() const { return statusField("VmRSS:") / 1024; }
    double peakMegabytes() const { return statusField("VmHWM:") / 1024; }
    /// Starts the highest anew from what is resident now.
    void forgetPeak() const;
    /// How long the main thread has run so far, which other work on the machine does not change.
    double busyMilliseconds() const;
    /// How long all of its threads together have run so far, to a hundredth of a second.
    double cpuMilliseconds() const;

private:
    double statusField(const std::string& name) const;

    pid_t id_;
    int output_;
    std::optional<int> status_;
};

/// The next line from a pipe or socket, without its line break. Throws when that closes first.
std::string readLine(int descriptor, std::string& buffer);

}  // namespace journey
