/*
 * Names the test that GoogleTest is running and appends text to a file through plain POSIX calls,
 * for the reports that journeys leave when they end.
 */
#include "tests/journeys/harness/JourneyLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace journey {

std::string currentJourney() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string();
}

void appendLines(const char* file, const std::string& lines) {
    // One write to a file opened for appending.
    const int out = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // A report that cannot be opened is dropped silently; the journey does not fail for it.
    if (out < 0) return;
    [[maybe_unused]] const ssize_t written = write(out, lines.data(), lines.size());
    close(out);
}

}  // namespace journey
