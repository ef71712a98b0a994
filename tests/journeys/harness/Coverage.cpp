#include "tests/journeys/harness/Coverage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace journey {

void Coverage::see(const std::string& line, const nlohmann::json& answer) {
    if (line.starts_with("open ") || line.starts_with("debug")) opened_ = true;
    if (opened_ || line != "state" || !answer.contains("stack")) return;
    for (const nlohmann::json& screen : answer["stack"]) seen_.insert("screen\t" + screen.dump());
    for (const nlohmann::json& popup : answer.value("popup_classes", nlohmann::json::array()))
        seen_.insert("popup\t" + popup.get<std::string>());
}

Coverage::~Coverage() {
    const char* file = std::getenv("REVUDA_COVERAGE");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!file || !test || seen_.empty()) return;
    const std::string journey = std::string(test->test_suite_name()) + "." + test->name();
    std::string lines;
    for (const std::string& item : seen_) lines += journey + "\t" + item + "\n";
    // Journeys run side by side; one write to a file opened for appending keeps their lines whole.
    const int out = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out < 0) return;
    [[maybe_unused]] const ssize_t written = write(out, lines.data(), lines.size());
    close(out);
}

}  // namespace journey
