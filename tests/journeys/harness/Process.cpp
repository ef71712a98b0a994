/*
 * Forks a program from the build folder, keeps the read end of a pipe on its standard output, and
 * takes its time and memory figures from /proc. An empty `status_` means that the child has not
 * been waited for yet. `exitStatus` fills it once, and from then on no signal is sent, because the
 * system may give the id to another process.
 */
#include "tests/journeys/harness/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/Paths.h"

namespace journey {

Process::Process(const std::string& program, const std::vector<std::string>& arguments, const std::string& errorFile) {
    std::string path = test::buildFolder() / "bin" / program;
    std::vector<char*> argv{path.data()};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Close-on-exec keeps both ends out of the started program, where only the copy made by dup2
    // stays open.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + program);
    if (id_ == 0) {
        // This setting outlasts the exec, so the program dies with the test even when no
        // destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        if (!errorFile.empty()) {
            const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            if (errors >= 0) dup2(errors, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied
        // from the test.
        _exit(127);
    }
    // While the parent held a write end, reading would never report the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    // The kill must come first, or the wait would last until the program ended by itself.
    if (!status_) kill(id_, SIGKILL);
    exitStatus();
    close(output_);
}

std::string Process::waitForLine(const std::string& prefix) {
    for (std::string buffer;;) {
        const std::string line = readLine(output_, buffer);
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
}

int Process::exitStatus() {
    if (!status_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

void Process::signal(int number) const {
    if (!status_) kill(id_, number);
}

double Process::busyMilliseconds() const {
    double nanoseconds = 0;
    std::ifstream("/proc/" + std::to_string(id_) + "/schedstat") >> nanoseconds;
    return nanoseconds / 1e6;
}

double Process::cpuMilliseconds() const {
    std::ifstream file("/proc/" + std::to_string(id_) + "/stat");
    std::string line;
    std::getline(file, line);
    // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // Both counts are in clock ticks: at 100 ticks a second, 150 and 50 make 2000 milliseconds.
    return (user + system) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Process::forgetPeak() const {
    // The kernel's own command for this.
    constexpr char kResetPeak[] = "5";
    std::ofstream("/proc/" + std::to_string(id_) + "/clear_refs") << kResetPeak;
}

double Process::statusField(const std::string& name) const {
    std::ifstream file("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(file, line);) {
        // stod skips the blanks before the number and stops at the unit, so "VmRSS:  20480 kB"
        // gives 20480.
        if (line.starts_with(name)) return std::stod(line.substr(name.size()));
    }
    return 0;
}

std::string readLine(int descriptor, std::string& buffer) {
    // One read may bring several lines or part of one. With "ab\ncd" the call returns "ab" and
    // leaves "cd" in the caller's buffer for the next call.
    while (buffer.find('\n') == std::string::npos) {
        char chunk[1 << 16];
        const ssize_t length = read(descriptor, chunk, sizeof chunk);
        if (length <= 0) throw std::runtime_error("the program has ended");
        buffer.append(chunk, length);
    }
    const std::string line = buffer.substr(0, buffer.find('\n'));
    buffer.erase(0, line.size() + 1);
    return line;
}

}  // namespace journey
